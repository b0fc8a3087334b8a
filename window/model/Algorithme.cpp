#include "window/model/Algorithme.h"

#include <utility>

namespace vesk {

namespace {

constexpr std::array<std::string_view, 16> kPseudocode{{
    "fonction Recherche(T, N, X)  // lit T[1] à T[N]",
    "    Debut := 1 ; Fin := N",
    "    Milieu := (Debut + Fin) div 2",
    "    tant que Fin > Debut et T[Milieu] ≠ X :",
    "        si X < T[Milieu] alors Fin := Milieu − 1",
    "        sinon Debut := Milieu + 1",
    "        Milieu := (Debut + Fin) div 2",
    "    si Milieu = 0 ou T[Milieu] ≠ X :",
    "        renvoyer 0, 0  // X est absent",
    "    i := Milieu  // parcours vers la gauche",
    "    tant que T[i] = X et i ≠ Debut : i := i − 1",
    "    De := i si T[i] = X, sinon i + 1",
    "    j := Milieu  // parcours vers la droite",
    "    tant que T[j] = X et j ≠ Fin : j := j + 1",
    "    A := j si T[j] = X, sinon j − 1",
    "    renvoyer De, A",
}};

// The same algorithm, line for line, in Python: a function a student can copy
// and run, on a list whose T[0] is not read.
constexpr std::array<std::string_view, 16> kPython{{
    "def recherche(T, N, X):  # lit T[1] à T[N]",
    "    Debut, Fin = 1, N",
    "    Milieu = (Debut + Fin) // 2",
    "    while Fin > Debut and T[Milieu] != X:",
    "        if X < T[Milieu]: Fin = Milieu - 1",
    "        else: Debut = Milieu + 1",
    "        Milieu = (Debut + Fin) // 2",
    "    if Milieu == 0 or T[Milieu] != X:",
    "        return 0, 0  # X est absent",
    "    i = Milieu  # parcours vers la gauche",
    "    while T[i] == X and i != Debut: i = i - 1",
    "    De = i if T[i] == X else i + 1",
    "    j = Milieu  # parcours vers la droite",
    "    while T[j] == X and j != Fin: j = j + 1",
    "    A = j if T[j] == X else j - 1",
    "    return De, A",
}};

}  // namespace

std::string EnNotation(std::string_view text, bool python) {
    std::string out(text);
    if (!python) return out;
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPython{{
        {":=", "="}, {" div ", " // "}, {"≠", "!="}}};
    for (const auto& [pseudocode, enPython] : kPython) {
        for (std::size_t at = out.find(pseudocode); at != std::string::npos; at = out.find(pseudocode, at + enPython.size())) {
            out.replace(at, pseudocode.size(), enPython);
        }
    }
    return out;
}

std::string CodeACopier(bool python) {
    std::string text;
    for (const std::string_view line : python ? kPython : kPseudocode) {
        text += line;
        text += '\n';
    }
    return text;
}

const std::array<std::string_view, 16>& Pseudocode() { return kPseudocode; }
const std::array<std::string_view, 16>& Python() { return kPython; }

}  // namespace vesk
