/*
 * Lays a search's list out as a grid and words what its cells show. CaseDe, PositionDe and
 * LignesGrille share one layout, two rows to a group, so they must change together. Contenu builds
 * a cell's texts from TexteMarque and TexteValeur and the step's marks.
 */
#include "window/model/Grille.h"

#include "window/model/Texte.h"

namespace vesk {

using search::Position;

// With ten to a group, position 14 gives row 13 / 10 * 2 = 2 and column 13 % 10 + 1 = 4.
Case CaseDe(search::Position p, int parLigne) { return {(p - 1) / parLigne * 2, (p - 1) % parLigne + 1}; }

// Rounds up to whole groups: 23 entries make three groups, so 6 rows; an empty list has none.
int LignesGrille(std::size_t n, int parLigne) { return 2 * ((static_cast<int>(n) + parLigne - 1) / parLigne); }

// Halving the row makes rows 2 and 3 the same group. A cell after the last entry of a short group
// still gives a number, greater than the list's length.
int PositionDe(int ligne, int colonne, int parLigne) {
    return colonne < 1 || colonne > parLigne ? 0 : ligne / 2 * parLigne + colonne;
}

int ParLigneQuiTient(int colonnes) {
    for (const int n : {ParLigne, 5, 2}) {
        if (colonnes >= n) return n;
    }
    return 1;
}

std::string TexteMarque(Position p, const Marque& m) {
    std::string text = N(p);
    if (m.Milieu) text += " M";
    if (m.I) text += " i";
    if (m.J) text += " j";
    return text;
}
std::string TexteValeur(const Cellule& c) { return N(c.Valeur) + (c.TexteDiffere ? "*" : ""); }

std::vector<std::string> TextesLesPlusLarges(const Deroulement& d) {
    const auto n = static_cast<Position>(d.Cellules.size());
    return {TexteMarque(n, {.Milieu = true, .I = true}), TexteMarque(n, {.Milieu = true, .J = true}), "255*"};
}

std::string Legende(const Deroulement& d) {
    std::string text =
        "M : Milieu, sur fond foncé. Cadre épais : la case comparée à X à cette étape. i et j : la case que lit le "
        "parcours vers la gauche ou vers la droite. Cadre fin : la zone, de Debut à Fin ; hors de la zone, fond gris.";
    for (const Cellule& c : d.Cellules) {
        if (c.TexteDiffere) {
            text += " * : valeur tapée sous une autre forme ; la case montre l’octet gardé.";
            break;
        }
    }
    return Typographie(text);
}

ContenuCase Contenu(const Deroulement& d, const Etape* etape, Position p, bool commeTapee) {
    // Positions count from 1. at() throws for one past the list, and for 0, whose index wraps
    // round.
    const Cellule& c = d.Cellules.at(p - 1u);
    ContenuCase contenu;
    if (etape) contenu.Marques = d.MarqueDe(*etape, p);
    const Marque& m = contenu.Marques;
    contenu.Position = TexteMarque(p, m);
    contenu.Valeur = commeTapee ? c.Texte : TexteValeur(c);
    std::string& text = contenu.Description;
    text = "position " + N(p) + ", valeur " + (commeTapee ? c.Texte : N(c.Valeur));
    if (c.TexteDiffere && !commeTapee) text += Typographie(", lue de « " + c.Texte + " »");
    if (!etape) return contenu;
    text += m.DansLaZone ? ", dans la zone" : ", hors de la zone";
    if (m.Milieu) text += ", milieu";
    if (m.I) text += ", i";
    if (m.J) text += ", j";
    if (m.Comparee) text += ", comparée à X";
    return contenu;
}

}  // namespace vesk
