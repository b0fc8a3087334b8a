/*
 * Derives a title from an executable's path: it cuts out the file's name, then decodes its UTF-8
 * one sequence at a time, lowers each character after the first and encodes it again. Lower and
 * Append work on single code points; bytes that do not decode bypass both and are copied.
 */
#include "platform/Title.h"

namespace forms {

namespace {

char32_t Lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;                     // À to Þ, not ×
    // Capitals are even here and each small letter follows its capital: Ā, U+0100, gives ā,
    // U+0101.
    if (c >= 0x100 && c <= 0x137 && c % 2 == 0) return c + 1;                      // Ā to Ķ
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;                   // Α to Ϋ
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;                                 // А to Я
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;                                 // Ѐ to Џ
    return c;
}

// Writes c as one to four UTF-8 bytes, six bits in each byte after the lead: é, U+00E9, gives C3
// A9.
void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string TitleFromExecutable(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // With no full stop, find returns npos and the whole name is kept; a name that begins with one
    // gives an empty title.
    name = name.substr(0, name.find('.'));
    std::string title;
    bool first = true;
    for (std::size_t k = 0; k < name.size();) {
        // One UTF-8 sequence; bytes that are not one are kept as they are.
        const auto lead = static_cast<unsigned char>(name[k]);
        // The lead byte's high bits give the length; a continuation byte or a lead of 0xF8 and
        // above gives 0, which makes `whole` false below.
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
        bool whole = length > 0 && k + length <= name.size();
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        for (std::size_t m = 1; whole && m < length; ++m) {
            const auto next = static_cast<unsigned char>(name[k + m]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3Fu);
        }
        // Only one byte is copied, so decoding resumes at the very next one and a valid character
        // after a broken sequence is not swallowed. The byte still counts as the first character,
        // so what follows is lowered.
        if (!whole) {
            title += name[k];
            ++k;
            first = false;
            continue;
        }
        Append(title, first ? c : Lower(c));
        first = false;
        k += length;
    }
    return title;
}

}  // namespace forms
