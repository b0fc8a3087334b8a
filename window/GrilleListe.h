#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/CellStyle.h"
#include "platform/Controls.h"
#include "window/model/Grille.h"

// The list's grid of the step window and of the exercise, filled and shaded
// alike in both (vesk::CaseDe lays it out).

// The rows of a list's grid that show however short its window: two groups,
// each its positions over their values.
inline constexpr int LignesAuMoins = 4;

// Sizes a list's grid for n entries, empty but for its row headers, with its
// columns fitted to these texts: as many positions to a group as it shows
// whole (vesk::ParLigneQuiTient), which it returns. Where its rows then all
// show, no room is kept for a scroll bar.
int DisposeGrille(forms::TStringGrid& grille, std::size_t n, const std::vector<std::string>& plusLarges);

// Brings position p into view, with both its rows: a value is never seen
// under another value's positions.
void MontreCase(forms::TStringGrid& grille, search::Position p, int parLigne);

// How a step shades a position's cells: the middle strongly, the range lightly
// within a thin border, the rest dimmed; the cell compared with X framed thick.
forms::CellStyle StyleCellule(const vesk::Marque& m);

// Writes every position of d at a step (none: before the first, unshaded), as
// vesk::Contenu says, and brings the cell the step reads, or its middle, into view.
void AfficheListe(forms::TStringGrid& grille, const vesk::Deroulement& d, const vesk::Etape* etape, int parLigne,
                  bool commeTapee);
