#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "search/Table.h"
#include "window/model/Deroulement.h"

namespace vesk {

// The list's grid, as both windows that show it lay it out: each group of
// `parLigne` positions (ten where the grid is wide enough) is two rows (the
// positions with the step's marks, and below them the values) after a row
// header. A position's cell in the row of positions, its value's just below;
// the grid's rows for n entries; and the position of a cell of either row (0
// for the row header).
inline constexpr int ParLigne = 10;
struct Case {
    int Ligne;
    int Colonne;
};
Case CaseDe(search::Position p, int parLigne = ParLigne);
int LignesGrille(std::size_t n, int parLigne = ParLigne);
int PositionDe(int ligne, int colonne, int parLigne = ParLigne);
// The positions to a group for a grid that shows `colonnes` of their columns
// whole: ten, or where fewer fit five, two or one, so that groups start at
// round positions (1, 6, 11 …).
int ParLigneQuiTient(int colonnes);

// What the list's grid shows of a position: its number with the step's marks
// ("5 M", "3 i", "5 M j"), and its byte, with a star when the line was typed
// otherwise ("44*" for "300").
std::string TexteMarque(search::Position p, const Marque& m);
std::string TexteValeur(const Cellule& c);
// The widest texts a cell of the list's grid may show in any step of this search.
std::vector<std::string> TextesLesPlusLarges(const Deroulement& d);
// What the grid's shades, borders and marks mean; the star only when shown.
std::string Legende(const Deroulement& d);

// What the list's grid shows of position p at a step (none before the first):
// its number with the step's marks, its value, and what a screen reader says
// of both cells. The value is the byte the search read, with a star where its
// line was typed otherwise; or, where the student is to convert it (commeTapee),
// the number as the list writes it, which the description keeps to too.
struct ContenuCase {
    std::string Position;
    std::string Valeur;
    Marque Marques;
    std::string Description;  // "position 4, valeur 5, dans la zone, milieu"
};
ContenuCase Contenu(const Deroulement& d, const Etape* etape, search::Position p, bool commeTapee = false);

}  // namespace vesk
