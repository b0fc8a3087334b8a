#include "window/model/Texte.h"

#include <algorithm>
#include <array>

#include "platform/ErrorText.h"

namespace vesk {

std::string N(std::int64_t value) {
    const auto size = static_cast<std::uint64_t>(value < 0 ? -(value + 1) : value) + (value < 0 ? 1 : 0);
    std::string text = value < 0 ? "-" : "";  // appended: MinGW's GCC warns wrongly of "-" + a temporary
    text += std::to_string(size);
    return text;
}

std::string Pluriel(int count, std::string_view word) {
    std::string text = N(count) + "\u00A0";
    text += word;
    if (count > 1) text += 's';
    return text;
}

std::string Typographie(std::string_view text) {
    static constexpr std::string_view kInsecable = "\u00A0";
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::string_view rest = text.substr(k);
        if (text[k] == ' ') {
            // Before ; : ! ?, before a closing guillemet, and after an opening
            // one; on both sides of ":=", which keeps a name with its value,
            // and of an operator, which keeps a sum or a halving whole.
            const std::string_view next = rest.substr(1);
            const bool avant = next.starts_with(";") || next.starts_with("!") || next.starts_with("?") ||
                               next.starts_with(":") || next.starts_with("»");
            static constexpr std::array<std::string_view, 4> kOperateurs{"+", "−", "div", "//"};
            const bool calcul = std::any_of(kOperateurs.begin(), kOperateurs.end(), [&](std::string_view op) {
                const bool apres = out.ends_with(op) && (out.size() == op.size() || out[out.size() - op.size() - 1] == ' ' ||
                                                         out.ends_with(std::string(kInsecable) + std::string(op)));
                return apres || (next.starts_with(op) && next.substr(op.size()).starts_with(" "));
            });
            if (avant || calcul || out.ends_with("«") || out.ends_with(":=")) {
                out += kInsecable;
                continue;
            }
        }
        out += text[k];
    }
    return out;
}

std::string CommentaireEntier(std::string_view ligne) {
    std::size_t from = ligne.find("//");
    if (from == std::string_view::npos) from = ligne.find("# ");
    // The spaces before it but the first go with it: one place to break.
    while (from != std::string_view::npos && from >= 2 && ligne[from - 1] == ' ' && ligne[from - 2] == ' ') --from;
    std::string out(ligne.substr(0, from));
    for (std::size_t k = from; k < ligne.size(); ++k) {
        if (ligne[k] == ' ') {
            out += "\u00A0";
        } else {
            out += ligne[k];
        }
    }
    return out;
}

std::string Cite(std::string_view tape) {
    constexpr std::size_t kCaracteres = 12;
    std::size_t fin = 0;
    std::size_t caracteres = 0;
    while (fin < tape.size() && caracteres < kCaracteres) {
        ++fin;
        while (fin < tape.size() && (static_cast<unsigned char>(tape[fin]) & 0xC0) == 0x80) ++fin;
        ++caracteres;
    }
    return "«\u00A0" + forms::Isolated(forms::Visible(tape.substr(0, fin)) + (fin < tape.size() ? "…" : "")) + "\u00A0»";
}

}  // namespace vesk
