#include "platform/ErrorText.h"

#include <utility>

#include "platform/EventHandlers.h"
#include "platform/Messages.h"
#include "platform/Utf8.h"

namespace forms {

namespace {

constexpr std::string_view FirstStrongIsolate = "\u2068";
constexpr std::string_view PopDirectionalIsolate = "\u2069";
// Sets the direction of the sentence it opens: an isolated quote at its start
// would otherwise leave it to engines that do not skip isolates, and a Hebrew
// word there would turn the whole sentence right to left.
constexpr std::string_view LeftToRightMark = "\u200E";

bool RightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
           (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

bool DirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool OpensIsolate(char32_t c) { return c >= 0x2066 && c <= 0x2068; }

// The format characters (Unicode's category Cf), and the joiners and selectors
// that show nothing by themselves.
bool ShowsNothing(char32_t c) {
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
        {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180B, 0x180F},   {0x200B, 0x200F},
        {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF}};
    for (const auto& [first, last] : kRanges) {
        if (c >= first && c <= last) return true;
    }
    return false;
}

// The first `count` characters of text, or fewer: up to its first line break.
std::string_view Start(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t k = 0; k < count && at < text.size(); ++k) {
        const char32_t c = NextCharacter(text, at);
        if (c == U'\n' || c == U'\r') return text.substr(0, at - 1);
    }
    return text.substr(0, at);
}

}  // namespace

std::string Visible(std::string_view text) {
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t from = at;
        const char32_t c = NextCharacter(text, at);
        if (!ShowsNothing(c)) {
            shown += text.substr(from, at - from);
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string code;
        for (char32_t v = c; v != 0 || code.size() < 4; v >>= 4) code.insert(code.begin(), kHex[v & 0xF]);
        shown += "<U+" + code + ">";
    }
    return shown;
}

std::string Isolated(std::string_view text) {
    bool needed = false;
    int open = 0;      // isolates the text opens and leaves open
    int unopened = 0;  // isolates it closes that it never opened
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCharacter(text, at);
        needed = needed || RightToLeft(c) || DirectionControl(c);
        if (OpensIsolate(c)) {
            ++open;
        } else if (c == 0x2069) {
            open > 0 ? --open : ++unopened;
        }
    }
    if (!needed) return std::string(text);
    std::string shown;
    for (int k = 0; k <= unopened; ++k) shown += FirstStrongIsolate;
    shown += text;
    for (int k = 0; k <= open; ++k) shown += PopDirectionalIsolate;
    return shown;
}

ShownError ShowError(const Exception& error) {
    const std::string message = ShownMessage(error.Message());
    const std::string_view quoted = error.Quoted();
    const std::size_t at = error.QuoteAt();
    const std::string before = message.substr(0, at);
    const std::string after = message.substr(at + quoted.size());

    // The sentence set left to right, its quote kept to itself and what it
    // holds that shows nothing written out, for display only.
    const auto sentence = [&](std::string_view quote) {
        const std::string visible = Visible(quote);
        std::string isolated = Isolated(visible);
        const bool marked = isolated.size() != visible.size();
        return (marked ? std::string(LeftToRightMark) : std::string()) + before + isolated + after;
    };
    ShownError shown;
    shown.Full = before + std::string(quoted) + after;
    std::size_t characters = 0;
    std::size_t lines = 1;
    for (std::size_t k = 0; k < quoted.size();) {
        const char32_t c = NextCharacter(quoted, k);
        if (c == U'\n' || (c == U'\r' && (k == quoted.size() || quoted[k] != '\n'))) ++lines;
        ++characters;
    }
    if (characters <= MostQuotedCharacters && lines <= MostQuotedLines) {
        shown.Text = sentence(quoted);
        return shown;
    }
    shown.Text = sentence(std::string(Start(quoted, ShortenedQuoteCharacters)) + "…");
    shown.Note = messages::QuoteAbridged(characters);
    return shown;
}

}  // namespace forms
