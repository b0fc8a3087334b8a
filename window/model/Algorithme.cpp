/*
 * Rewrites pseudocode operators as Python ones by plain text substitution, so "m := n div 2"
 * becomes "m = n // 2".
 */
#include "window/model/Algorithme.h"

#include <utility>

namespace vesk {

std::string EnNotation(std::string_view text, bool python) {
    std::string out(text);
    if (!python) return out;
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kPython{{
        {":=", "="}, {" div ", " // "}, {"\u00A0div\u00A0", "\u00A0//\u00A0"}, {"≠", "!="}}};
    for (const auto& [pseudocode, enPython] : kPython) {
        // The search resumes after the inserted text, so a replacement is not scanned again for
        // the same operator.
        for (std::size_t at = out.find(pseudocode); at != std::string::npos; at = out.find(pseudocode, at + enPython.size())) {
            out.replace(at, pseudocode.size(), enPython);
        }
    }
    return out;
}

}  // namespace vesk
