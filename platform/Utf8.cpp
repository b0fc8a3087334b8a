/*
 * Converts between UTF-8 bytes, code points and UTF-16. Utf16 walks the text through
 * NextCharacter, whose advance of at least one byte per call ends the loop even on malformed
 * input.
 */
#include "platform/Utf8.h"

namespace forms {

char32_t NextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
    if (length == 1 || at + length > text.size()) return byte(at++);
    // The mask drops the length bits of the lead byte: C3 A9 gives 3, then 3 << 6 | 0x29, which is
    // E9.
    char32_t c = lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        // Until the whole sequence is checked, `at` stays on the lead, so the bytes after a broken
        // lead are read again on their own.
        if ((byte(at + k) & 0xC0) != 0x80) return byte(at++);
        c = c << 6 | (byte(at + k) & 0x3F);
    }
    at += length;
    return c;
}

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u16string Utf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = NextCharacter(text, at);
        if (c >= 0x10000) {
            // A surrogate pair carries 20 bits, ten in each half: 1F600 becomes F600, then D83D
            // and DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace forms
