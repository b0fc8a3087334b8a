#include "platform/Title.h"

#include "platform/Utf8.h"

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

}  // namespace

std::string TitleFromExecutable(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    std::string title;
    bool first = true;
    for (std::size_t k = 0; k < name.size();) {
        const std::size_t from = k;
        const char32_t c = NextCharacter(name, k);
        if (c >= 0x80 && k == from + 1) {  // a byte that is no character is kept as it is
            title += name[from];
        } else {
            AppendUtf8(title, first ? c : Lower(c));
        }
        first = false;
    }
    return title;
}

}  // namespace forms
