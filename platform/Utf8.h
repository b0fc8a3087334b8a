#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace forms {

// Reads the character at `at` in a UTF-8 text and moves past it. A byte that
// does not start a whole sequence (a stray continuation byte, a sequence cut
// short) reads as the character of that byte's value, and moves past it alone.
// Precondition: at < text.size().
char32_t NextCharacter(std::string_view text, std::size_t& at);

// Appends c in UTF-8.
void AppendUtf8(std::string& text, char32_t c);

// The text in UTF-16, read as NextCharacter reads it.
std::u16string Utf16(std::string_view text);

}  // namespace forms
