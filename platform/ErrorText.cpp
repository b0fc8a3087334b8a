#include "platform/ErrorText.h"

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

    // The sentence set left to right, its quote kept to itself, for display only.
    const auto sentence = [&](std::string_view quote) {
        std::string isolated = Isolated(quote);
        const bool marked = isolated.size() != quote.size();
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
