#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Exception.h"

namespace forms {

// A text of the user's as it is shown inside one of the program's sentences:
// when it holds right-to-left letters or direction controls, it is set apart
// (U+2068 ... U+2069, balanced so that nothing in it reaches past it), so that
// it cannot turn the sentence around it backwards. Any other text is unchanged.
std::string Isolated(std::string_view text);

// A text of the user's as it is quoted: every character that shows nothing
// (a format character, such as a direction mark, a zero-width space or a soft
// hyphen, a grapheme joiner or a variation selector) written as its code,
// "<U+200F>", where it stands, so that a quote never looks like a text it is
// not ('12' for U+200F then 12). Any other text is unchanged.
std::string Visible(std::string_view text);

// A quoted text longer than this many characters, or of more lines than
// MostQuotedLines, is shortened in an error's display, so that the box fits the
// screen.
inline constexpr std::size_t MostQuotedCharacters = 40;
inline constexpr std::size_t MostQuotedLines = 3;
inline constexpr std::size_t ShortenedQuoteCharacters = 20;

// An error as the display shows it.
struct ShownError {
    // The message with the full stop the display adds (where its last character
    // sorts after '.'), its quoted text isolated and then the whole sentence
    // marked left to right (U+200E first), and the quote shortened to its first
    // characters and "…" when it is too long.
    std::string Text;
    // Empty, or, for a shortened text, a line that says how long it is and how
    // to copy the message whole.
    std::string Note;
    // The message whole with its full stop, as Ctrl+C copies it from the box:
    // the user's text exactly, with no mark added.
    std::string Full;
};
ShownError ShowError(const Exception& error);

}  // namespace forms
