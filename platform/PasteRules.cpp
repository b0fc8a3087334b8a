#include "platform/PasteRules.h"

#include <algorithm>

#include "platform/Messages.h"

namespace forms {

namespace {

bool EndsLine(char16_t c) { return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029'; }

}  // namespace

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

int ListLineCounter::LinesOf(std::size_t length) const {
    const auto perLine = static_cast<std::size_t>(charsPerLine_ > 0 ? charsPerLine_ : 0);
    return perLine > 0 && length > 0 ? static_cast<int>((length + perLine - 1) / perLine) : 1;
}

void ListLineCounter::EndLine() {
    lines_ += LinesOf(length_);
    length_ = 0;
}

void ListLineCounter::Add(std::u16string_view piece) {
    for (std::size_t i = 0; i < piece.size() && lines_ <= stopAfter_; ++i) {
        ++read_;
        const char16_t c = piece[i];
        const bool secondOfCRLF = afterCR_ && c == u'\n';
        afterCR_ = c == u'\r';
        if (secondOfCRLF) continue;
        if (EndsLine(c)) {
            EndLine();
        } else if (c < 0xDC00 || c > 0xDFFF) {  // the second half of a pair adds no character
            ++length_;
            // A line that has wrapped past the limit already need not be read on.
            if (lines_ + LinesOf(length_) > stopAfter_) {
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
    if (mostLines <= 0) return std::nullopt;
    start = std::min(start, held.size());
    end = std::clamp(end, start, held.size());
    return MemoPasteRefusal(held.substr(0, start), pasted, held.substr(end), charsPerLine, mostLines);
}

int CharactersPerLine(double width, const std::function<double(char16_t)>& widthOf) {
    if (width <= 0) return 0;
    double narrowest = width;
    for (const char16_t c : NumberCharacters) {
        const double w = widthOf(c);
        if (w > 0) narrowest = std::min(narrowest, w);
    }
    return static_cast<int>(width / narrowest) + 1;
}

std::u16string_view WithoutLastLineBreak(std::u16string_view pasted) {
    if (pasted.ends_with(u"\r\n")) return pasted.substr(0, pasted.size() - 2);
    if (!pasted.empty() && EndsLine(pasted.back())) return pasted.substr(0, pasted.size() - 1);
    return pasted;
}

std::optional<std::string> EditPasteRefusal(std::u16string_view pasted, std::size_t resultLength,
                                            bool keepsLineBreaks) {
    if (!keepsLineBreaks && pasted.find_first_of(u"\r\n\u2028\u2029") != std::u16string_view::npos) {
        return std::string(messages::PasteOfSeveralLines);
    }
    return EditLengthRefusal(resultLength);
}

std::optional<std::string> EditLengthRefusal(std::size_t length) {
    if (length <= MostEditCharacters) return std::nullopt;
    return messages::FieldWouldBeTooLong(length, MostEditCharacters);
}

std::optional<std::string> ClipboardRefusal(std::u16string_view whole) {
    const std::size_t nul = whole.find(u'\0');
    if (nul == std::u16string_view::npos || whole.find_first_not_of(u'\0', nul) == std::u16string_view::npos) {
        return std::nullopt;
    }
    return std::string(messages::PasteWithNul);
}

}  // namespace forms
