#include "platform/PasteRules.h"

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

int FewestListLines(std::u16string_view text, int charsPerLine, int stopAfter) {
    int lines = 0;
    std::size_t length = 0;  // of the line being read, in characters
    const auto endLine = [&] {
        const auto perLine = static_cast<std::size_t>(charsPerLine > 0 ? charsPerLine : 0);
        lines += perLine > 0 && length > 0 ? static_cast<int>((length + perLine - 1) / perLine) : 1;
        length = 0;
    };
    for (std::size_t i = 0; i < text.size() && lines <= stopAfter; ++i) {
        const char16_t c = text[i];
        if (EndsLine(c)) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            endLine();
        } else if (c < 0xDC00 || c > 0xDFFF) {  // the second half of a pair adds no character
            ++length;
        }
    }
    if (lines > stopAfter) return lines;
    if (length > 0) endLine();  // a last line that is empty is not counted
    return lines;
}

std::optional<std::string> MemoPasteRefusal(std::u16string_view after, int charsPerLine, int mostLines) {
    if (FewestListLines(after, charsPerLine, mostLines) <= mostLines) return std::nullopt;
    return "Collage refusé : la liste compterait plus de " + std::to_string(mostLines) + " lignes ; elle en accepte " +
           std::to_string(mostLines) + " au plus";
}

std::optional<std::string> EditPasteRefusal(std::u16string_view pasted, std::size_t resultLength,
                                            bool keepsLineBreaks) {
    if (!keepsLineBreaks && pasted.find_first_of(u"\r\n\u2028\u2029") != std::u16string_view::npos) {
        return "Collage refusé : le texte compte plusieurs lignes ; ce champ n'en prend qu'une";
    }
    return EditLengthRefusal(resultLength);
}

std::optional<std::string> EditLengthRefusal(std::size_t length) {
    if (length <= MostEditCharacters) return std::nullopt;
    return "Texte refusé : le champ compterait " + std::to_string(length) + " caractères ; il en accepte " +
           std::to_string(MostEditCharacters) + " au plus";
}

std::optional<std::string> ClipboardRefusal(std::u16string_view whole) {
    const std::size_t nul = whole.find(u'\0');
    if (nul == std::u16string_view::npos || whole.find_first_not_of(u'\0', nul) == std::u16string_view::npos) {
        return std::nullopt;
    }
    return "Collage refusé : le texte contient un caractère nul, que ce champ ne peut pas garder";
}

}  // namespace forms
