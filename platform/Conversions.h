#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

// Reads a 32-bit signed integer from text. Accepted, after any number of
// leading spaces (only ' '; no tab or other blank):
//   - decimal: an optional '+' or '-', then digits, within -2147483648..2147483647;
//   - hexadecimal: a prefix "$", "x", "X", "0x" or "0X", then hex digits in either
//     case, at most 8 of them significant, read as a 32-bit two's-complement pattern.
// Leading zeros are allowed in both. Nothing may follow the digits, and no sign
// may stand before a hex prefix. Anything else (empty text, blanks only, a sign
// or prefix without digits, a trailing blank, an out-of-range value, any other
// character) throws EConvertError with "'<text>' is not a valid integer value",
// where <text> is the whole text as given.
std::int32_t TextToInteger(std::string_view text);

// The value in decimal digits, with no sign, padding or leading zeros.
std::string DecimalText(unsigned value);

// The low 8 bits of a value (its value modulo 256 in two's complement):
// 300 gives 44, 256 gives 0, -1 gives 255.
inline std::uint8_t LowByte(std::int32_t value) { return static_cast<std::uint8_t>(value); }

}  // namespace forms
