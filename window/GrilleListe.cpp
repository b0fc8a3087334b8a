#include "window/GrilleListe.h"

// Its columns are measured on one group of a single position first: wider
// than the grid, a group would give it scroll bars that some toolkits keep
// once it is narrower (each bar leaving too little room for the other).
int DisposeGrille(forms::TStringGrid& grille, std::size_t n, const std::vector<std::string>& plusLarges) {
    const auto dispose = [&](std::size_t entrees, int parLigne) {
        const int lignes = vesk::LignesGrille(entrees, parLigne);
        grille.SetSize(lignes, entrees == 0 ? 0 : parLigne + 1);
        for (int ligne = 0; ligne < lignes; ligne += 2) {
            grille.SetCell(ligne, 0, "position");
            grille.SetCell(ligne + 1, 0, "valeur");
        }
        grille.SelectRow(-1);  // nothing to select there
        grille.FitColumns({"position", "valeur"});  // measured in the grid's font, bold
        grille.FitColumns(plusLarges, 1);
    };
    if (n == 0) {
        dispose(0, vesk::ParLigne);
        return vesk::ParLigne;
    }
    dispose(1, 1);
    const int sansBarre = vesk::ParLigneQuiTient(grille.ColumnsFitting(1, false));
    const int parLigne = vesk::LignesGrille(n, sansBarre) <= LignesAuMoins ? sansBarre
                                                                           : vesk::ParLigneQuiTient(grille.ColumnsFitting(1));
    dispose(n, parLigne);
    return parLigne;
}

// The value's row first, then its positions' row: scrolled down, the value's
// row comes in at the bottom with its positions above it; scrolled up, the
// positions' row goes to the top with the value under it.
void MontreCase(forms::TStringGrid& grille, search::Position p, int parLigne) {
    const vesk::Case at = vesk::CaseDe(p, parLigne);
    grille.ShowCell(at.Ligne + 1, at.Colonne);
    grille.ShowCell(at.Ligne, at.Colonne);
}

forms::CellStyle StyleCellule(const vesk::Marque& m) {
    return {.Background = m.Milieu ? forms::Shade::Strong : m.DansLaZone ? forms::Shade::Highlighted : forms::Shade::Dimmed,
            .Frame = m.Comparee ? forms::Border::Thick : m.DansLaZone ? forms::Border::Thin : forms::Border::None,
            .Bold = m.Milieu || m.Comparee};
}

void AfficheListe(forms::TStringGrid& grille, const vesk::Deroulement& d, const vesk::Etape* etape, int parLigne,
                  bool commeTapee) {
    for (const vesk::Cellule& c : d.Cellules) {
        const vesk::Case at = vesk::CaseDe(c.Position, parLigne);
        const vesk::ContenuCase contenu = vesk::Contenu(d, etape, c.Position, commeTapee);
        grille.SetCell(at.Ligne, at.Colonne, contenu.Position);
        grille.SetCell(at.Ligne + 1, at.Colonne, contenu.Valeur);
        const forms::CellStyle style = etape ? StyleCellule(contenu.Marques) : forms::CellStyle{};
        for (const int r : {at.Ligne, at.Ligne + 1}) {
            grille.SetCellStyle(r, at.Colonne, style);
            grille.SetCellDescription(r, at.Colonne, contenu.Description);
        }
    }
    // The cell the step is about stays in view in a long list.
    const search::Position vue = !etape ? 0 : etape->ValeurLue ? etape->Lue : etape->Milieu;
    if (vue != 0) MontreCase(grille, vue, parLigne);
}
