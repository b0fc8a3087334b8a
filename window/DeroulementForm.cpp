#include <array>

#include "window/DeroulementU.h"
#include "window/FenetreDeLecon.h"
#include "window/GrilleListe.h"

namespace {

using forms::ControlKind;
using forms::NoTabStop;

constexpr std::array<forms::ControlDescription, 23> kControls{{
    // kind, name, parent, {left, top, width, height}, caption, tab order (as
    // the controls are seen, from the list down), labels
    {ControlKind::Text, "LEtat", "", {16, 8, 860, 40}, "Saisissez des nombres puis appuyez sur Cherche."},
    {ControlKind::Text, "LPhrase", "", {16, 52, 860, 40}, ""},
    {ControlKind::Label, "LListe", "", {16, 96, 40, 20}, "Liste", NoTabStop, "GListe"},
    {ControlKind::Grid, "GListe", "", {16, 118, 860, 114}, "", 0},
    {ControlKind::Text, "LLegende", "", {16, 236, 860, 40}, ""},
    {ControlKind::Label, "LAlgo", "", {16, 284, 80, 20}, "Algorithme", NoTabStop, "GAlgo"},
    {ControlKind::Label, "LLangage", "", {100, 284, 50, 20}, "écrit en", NoTabStop, "CLangage"},
    {ControlKind::Choice, "CLangage", "", {156, 278, 130, 28}, "", 1},
    {ControlKind::Button, "BCopierCode", "", {292, 280, 70, 26}, "Copier", 2, {}, "Copier le code de l’algorithme"},
    {ControlKind::Grid, "GAlgo", "", {16, 310, 410, 298}, "", 3},
    {ControlKind::Label, "LEtapes", "", {436, 284, 60, 20}, "Étapes", NoTabStop, "GEtapes"},
    {ControlKind::Button, "BCopier", "", {736, 280, 140, 26}, "Copier les étapes", 4},
    {ControlKind::Grid, "GEtapes", "", {436, 310, 440, 298}, "", 5},
    {ControlKind::Text, "LCompte", "", {16, 612, 860, 40}, ""},
    {ControlKind::Text, "LAvertissement", "", {16, 654, 860, 40}, ""},
    {ControlKind::Text, "LNote", "", {16, 694, 860, 20}, ""},
    {ControlKind::Button, "BPremiere", "", {16, 716, 130, 28}, "Première étape", 6},
    {ControlKind::Button, "BPrecedente", "", {150, 716, 130, 28}, "Étape précédente", 7},
    {ControlKind::Button, "BSuivante", "", {284, 716, 130, 28}, "Étape suivante", 8},
    {ControlKind::Button, "BDerniere", "", {418, 716, 130, 28}, "Dernière étape", 9},
    {ControlKind::Button, "BJoue", "", {560, 716, 90, 28}, "Lecture", 10},
    {ControlKind::Label, "LVitesse", "", {662, 722, 60, 20}, "Durée d’une étape\u00A0:", NoTabStop, "CVitesse"},
    {ControlKind::Choice, "CVitesse", "", {746, 716, 90, 28}, "", 11},
}};

using forms::Place;

// At any size, the search, what is wrong with its list, the sentence, the list
// and the algorithm come first, with the table of steps beside the algorithm
// where there is room, then the buttons that step (a finger needs them in
// view); the grids give up height, down to a few rows, for them all to show in
// a short window.
constexpr std::array<forms::FlowItem, 23> kFlow{{
    {"LEtat", Place::Line, true},
    {"LAvertissement", Place::Line, true},
    {"LPhrase", Place::Line, true},
    {"LListe", Place::Line},
    {"GListe", Place::Line, true, 70, false, true, LignesAuMoins, 2},
    {"LAlgo", Place::Column},
    {"LLangage", Place::Next},
    {"CLangage", Place::Next},
    {"BCopierCode", Place::Next},
    {"GAlgo", Place::Below, true, 56, false, false, 3},
    {"LEtapes", Place::Column},
    {"BCopier", Place::Next},
    {"GEtapes", Place::Below, true, 70, false, false, 2},
    {"BPremiere", Place::Line, false, 0, true},
    {"BPrecedente", Place::Next, false, 0, true},
    {"BSuivante", Place::Next, false, 0, true},
    {"BDerniere", Place::Next, false, 0, true},
    {"BJoue", Place::Next, false, 0, true},
    {"LVitesse", Place::Next},
    {"CVitesse", Place::Next},
    {"LLegende", Place::Line, true},
    {"LNote", Place::Line, true},
    {"LCompte", Place::Line, true},
}};

constexpr forms::FormDescription kDeroulement =
    FenetreDeLecon("FDeroulement", "Déroulement — Recherche dichotomique", {0, 0, 900, 756}, kControls, kFlow);

// Checked while compiling: a fault that DescriptionFault finds stops the build instead of showing
// up when the window opens.
static_assert(forms::DescriptionFault(kDeroulement).empty(), "the step window's description is not sound");

}  // namespace

const forms::FormDescription& DeroulementForm() { return kDeroulement; }
