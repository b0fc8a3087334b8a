#pragma once

// The program's own algorithm as the step window shows it, written out line
// by line in both languages: what the variants' lines must give for the
// program's own choices, and what a student reads and copies.

#include <array>
#include <string_view>

namespace written {

inline constexpr std::array<std::string_view, 16> kPseudocode{{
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

inline constexpr std::array<std::string_view, 16> kPython{{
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

}  // namespace written
