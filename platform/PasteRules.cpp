/*
 * Decides whether a text may be pasted, and prepares it. The refusal functions return nothing to
 * accept, or the message to show. For a memo, what is kept before the paste, the paste and what is
 * kept after it run through one ListLineCounter, which stops reading once over its limit. For a
 * single-line edit, WithoutLastLineBreak goes first, then EditPasteRefusal checks what it leaves.
 */
#include "platform/PasteRules.h"

#include <algorithm>

#include "platform/Messages.h"

namespace forms {

namespace {

bool EndsLine(char16_t c) { return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029'; }

}  // namespace

// U+2028 and U+2029 pass through unchanged here, although EndsLine counts them as line ends.
std::u16string WithLineBreaks(std::u16string_view text, std::u16string_view lineBreak) {
    std::u16string made;
    made.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            made += lineBreak;
        } else if (text[i] == u'\n') {
            made += lineBreak;
        } else {
            made += text[i];
        }
    }
    return made;
}

// Rounds up: 21 characters at 10 per line give (21 + 9) / 10 = 3 lines. An empty line still takes
// one.
int ListLineCounter::LinesOf(std::size_t length) const {
    const auto perLine = static_cast<std::size_t>(charsPerLine_ > 0 ? charsPerLine_ : 0);
    return perLine > 0 && length > 0 ? static_cast<int>((length + perLine - 1) / perLine) : 1;
}

void ListLineCounter::EndLine() {
    lines_ += LinesOf(length_);
    length_ = 0;
}

void ListLineCounter::Add(std::u16string_view piece) {
    // Once the count is past the limit, this condition also makes later pieces cost nothing.
    for (std::size_t i = 0; i < piece.size() && lines_ <= stopAfter_; ++i) {
        ++read_;
        const char16_t c = piece[i];
        // Kept in a member because a CR may end one piece and its LF begin the next; a local would
        // count that break twice.
        const bool secondOfCRLF = afterCR_ && c == u'\n';
        afterCR_ = c == u'\r';
        if (secondOfCRLF) continue;
        if (EndsLine(c)) {
            EndLine();
        } else if (c < 0xDC00 || c > 0xDFFF) {  // the second half of a pair adds no character
            ++length_;
            // A line that has wrapped past the limit already need not be read on.
            if (lines_ + LinesOf(length_) > stopAfter_) {
                // With 10 characters per line, a limit of 3 and 2 lines counted, the 11th
                // character makes 2 + 2 = 4. Ending the line stores that 4, so Lines() reports too
                // many and further calls to Add read nothing.
                EndLine();
                return;
            }
        }
    }
}

int ListLineCounter::Lines() const {
    if (lines_ > stopAfter_ || length_ == 0) return lines_;  // a last line that is empty is not counted
    return lines_ + LinesOf(length_);
}

int FewestListLines(std::u16string_view text, int charsPerLine, int stopAfter) {
    ListLineCounter counter(charsPerLine, stopAfter);
    counter.Add(text);
    return counter.Lines();
}

std::optional<std::string> MemoPasteRefusal(std::u16string_view before, std::u16string_view pasted,
                                            std::u16string_view after, int charsPerLine, int mostLines) {
    ListLineCounter counter(charsPerLine, mostLines);
    for (const std::u16string_view piece : {before, pasted, after}) counter.Add(piece);
    if (counter.Lines() <= mostLines) return std::nullopt;
    return messages::ListWouldBeTooLong(mostLines);
}

std::optional<std::string> MemoPasteRefusal(std::u16string_view held, std::size_t start, std::size_t end,
                                            std::u16string_view pasted, int charsPerLine, int mostLines) {
    // Here 0 or less means no limit; the overload above has no such case and would compare with it
    // as with any other limit.
    if (mostLines <= 0) return std::nullopt;
    // The start is bounded first, because std::clamp needs a low bound that is not above its high
    // one.
    start = std::min(start, held.size());
    end = std::clamp(end, start, held.size());
    return MemoPasteRefusal(held.substr(0, start), pasted, held.substr(end), charsPerLine, mostLines);
}

int CharactersPerLine(double width, const std::function<double(char16_t)>& widthOf) {
    if (width <= 0) return 0;
    double narrowest = width;
    for (const char16_t c : NumberCharacters) {
        const double w = widthOf(c);
        // A character reported with no width is passed over, which also keeps the division below
        // from dividing by zero.
        if (w > 0) narrowest = std::min(narrowest, w);
    }
    // One more than the whole characters that fit: 100 pixels at 8 each give 12 + 1 = 13. Erring
    // high makes the line count err low, towards accepting a paste.
    return static_cast<int>(width / narrowest) + 1;
}

std::u16string_view WithoutLastLineBreak(std::u16string_view pasted) {
    // CR LF is tested before a single break; otherwise the LF alone would go, and the CR left
    // behind would have the paste refused as several lines. Just one break is removed: "12\n\n"
    // becomes "12\n".
    if (pasted.ends_with(u"\r\n")) return pasted.substr(0, pasted.size() - 2);
    if (!pasted.empty() && EndsLine(pasted.back())) return pasted.substr(0, pasted.size() - 1);
    return pasted;
}

std::optional<std::string> EditPasteRefusal(std::u16string_view pasted, std::size_t resultLength,
                                            bool keepsLineBreaks) {
    // Checked before the length, so a paste that is both broken into lines and too long gets the
    // message about lines.
    if (!keepsLineBreaks && pasted.find_first_of(u"\r\n\u2028\u2029") != std::u16string_view::npos) {
        return std::string(messages::PasteOfSeveralLines);
    }
    return EditLengthRefusal(resultLength);
}

std::optional<std::string> EditLengthRefusal(std::size_t length) {
    // The limit itself is allowed: 1000 characters pass, 1001 do not.
    if (length <= MostEditCharacters) return std::nullopt;
    return messages::FieldWouldBeTooLong(length, MostEditCharacters);
}

namespace {

bool RightToLeftLetter(char16_t c) { return (c >= 0x05D0 && c <= 0x05EA) || (c >= 0x0620 && c <= 0x064A) ||
                                            (c >= 0x0671 && c <= 0x06D3) || (c >= 0x0710 && c <= 0x072F) ||
                                            (c >= 0x0780 && c <= 0x07A5) || (c >= 0x07CA && c <= 0x07EA) ||
                                            (c >= 0x0800 && c <= 0x0815) || (c >= 0x0840 && c <= 0x0858) ||
                                            (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC); }

// The marks of the right-to-left scripts, set on the letter before them.
bool RightToLeftMark(char16_t c) { return (c >= 0x0591 && c <= 0x05C7) || (c >= 0x0610 && c <= 0x061A) ||
                                          (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED) ||
                                          c == 0x0711 || (c >= 0x0730 && c <= 0x074A) || (c >= 0x07A6 && c <= 0x07B0) ||
                                          (c >= 0x07EB && c <= 0x07F3) || (c >= 0x0816 && c <= 0x082D) ||
                                          (c >= 0x0859 && c <= 0x085B) || (c >= 0x08D3 && c <= 0x08FF); }

}  // namespace

std::optional<std::string> UnshowableRefusal(std::u16string_view pasted) {
    bool rightToLeftBefore = false;
    for (std::size_t k = 0; k < pasted.size(); ++k) {
        const char16_t c = pasted[k];
        if (k > 0 && rightToLeftBefore && RightToLeftMark(c)) {
            const char16_t on = pasted[k - 1];
            // A mark may follow another mark, as several can stack on one letter, and the first of
            // them has already been checked against what it stands on. A space or a tab is
            // accepted too.
            if (!RightToLeftLetter(on) && !RightToLeftMark(on) && on != u' ' && on != u'\t') {
                return std::string(messages::PasteUnshowable);
            }
        }
        // Set after the test and never cleared, so one right-to-left letter counts for the rest of
        // the text, across line breaks too.
        rightToLeftBefore = rightToLeftBefore || RightToLeftLetter(c);
    }
    return std::nullopt;
}

std::optional<std::string> ClipboardRefusal(std::u16string_view whole) {
    const std::size_t nul = whole.find(u'\0');
    // NULs that run to the end are mere terminators: "12" followed by two NULs is accepted, while
    // "12", a NUL and "3" is refused.
    if (nul == std::u16string_view::npos || whole.find_first_not_of(u'\0', nul) == std::u16string_view::npos) {
        return std::nullopt;
    }
    return std::string(messages::PasteWithNul);
}

}  // namespace forms
