/*
 * Describes the exercise window as constant data: one table gives each control's kind, designed
 * rectangle, caption and tab order, the other the order in which the controls flow when the window
 * is laid out. FenetreDeLecon joins the two into kExercice, which is checked while compiling and
 * handed out by ExerciceForm(). The tables refer to controls by name, so a control added, renamed
 * or removed must change in both.
 */
#include <array>

#include "window/ExerciceU.h"
#include "window/FenetreDeLecon.h"
#include "window/GrilleListe.h"

namespace {

using forms::ControlKind;
using forms::NoTabStop;

// The size is written out: a row too many fails to compile, while one too few leaves an empty row
// at the end. Tab orders run from 0 to 12 down the table, so a control inserted midway renumbers
// those after it. Rectangles are left, top, width, height: BChoix3 starts at 682 and is 194 wide,
// so it ends at 876, the same right edge as the grids (16 + 860).
constexpr std::array<forms::ControlDescription, 23> kControls{{
    // kind, name, parent, {left, top, width, height}, caption, tab order, labels
    {ControlKind::Label, "LNumero", "", {16, 14, 90, 20}, "Exercice n°", NoTabStop, "ENumero"},
    {ControlKind::Edit, "ENumero", "", {108, 8, 70, 28}, "", 0},
    {ControlKind::Button, "BOuvrir", "", {184, 8, 90, 28}, "Ouvrir", 1},
    {ControlKind::Label, "LNiveau", "", {290, 14, 60, 20}, "Niveau\u00A0:", NoTabStop, "CNiveau"},
    {ControlKind::Choice, "CNiveau", "", {356, 8, 364, 28}, "", 2},
    {ControlKind::Button, "BNouvel", "", {726, 8, 150, 28}, "Nouvel exercice", 3},
    {ControlKind::Text, "LEnonce", "", {16, 44, 860, 40}, ""},
    {ControlKind::Label, "LListe", "", {16, 88, 40, 20}, "Liste", NoTabStop, "GListe"},
    {ControlKind::Grid, "GListe", "", {16, 110, 860, 114}, "", 4},
    {ControlKind::Text, "LPhrase", "", {16, 228, 860, 40}, ""},
    {ControlKind::Text, "LQuestion", "", {16, 272, 860, 40}, ""},
    {ControlKind::Label, "LReponse", "", {16, 322, 110, 20}, "Votre réponse\u00A0:", NoTabStop, "EReponse"},
    {ControlKind::Edit, "EReponse", "", {130, 316, 70, 28}, "", 5},
    {ControlKind::Button, "BValider", "", {206, 316, 90, 28}, "Valider", 6},
    {ControlKind::Button, "BChoix1", "", {310, 316, 180, 28}, "", 7},
    {ControlKind::Button, "BChoix2", "", {496, 316, 180, 28}, "", 8},
    {ControlKind::Button, "BChoix3", "", {682, 316, 194, 28}, "", 9},
    {ControlKind::Text, "LRetour", "", {16, 352, 860, 40}, ""},
    {ControlKind::Label, "LReponses", "", {16, 396, 100, 20}, "Vos réponses", NoTabStop, "GReponses"},
    {ControlKind::Grid, "GReponses", "", {16, 418, 860, 198}, "", 10},
    {ControlKind::Text, "LScore", "", {16, 626, 420, 24}, ""},
    {ControlKind::Button, "BRecommencer", "", {586, 622, 140, 28}, "Recommencer", 11},
    {ControlKind::Button, "BCopier", "", {736, 622, 140, 28}, "Copier l’exercice", 12},
}};

using forms::Place;

// At any size, the question and the list come first; the grids give up
// height, down to a few rows, for the question and its answer to show.
constexpr std::array<forms::FlowItem, 23> kFlow{{
    {"LNumero", Place::Line},
    {"ENumero", Place::Next},
    {"BOuvrir", Place::Next},
    {"LNiveau", Place::Next},
    {"CNiveau", Place::Next},
    {"BNouvel", Place::Next},
    {"LEnonce", Place::Line, true},
    {"LListe", Place::Line},
    {"GListe", Place::Line, true, 70, false, true, LignesAuMoins, 2},
    {"LPhrase", Place::Line, true},
    {"LQuestion", Place::Line, true},
    {"LReponse", Place::Line},
    {"EReponse", Place::Next},
    {"BValider", Place::Next},
    {"BChoix1", Place::Next},
    {"BChoix2", Place::Next},
    {"BChoix3", Place::Next},
    {"LRetour", Place::Line, true},
    {"LReponses", Place::Line},
    {"GReponses", Place::Line, true, 70, false, false, 2},
    {"LScore", Place::Line},
    {"BRecommencer", Place::Next},
    {"BCopier", Place::Next},
}};

// At the designed 900 by 700, the bottom row of buttons ends at 622 + 28 = 650.
constexpr forms::FormDescription kExercice =
    FenetreDeLecon("FExercice", "Exercice — Recherche dichotomique", {0, 0, 900, 700}, kControls, kFlow);

// An empty answer means no fault was found; any other stops the build, so a bad table never
// reaches a running window.
static_assert(forms::DescriptionFault(kExercice).empty(), "the exercise window's description is not sound");

}  // namespace

// The reference stays valid for the whole run, as kExercice has static storage.
const forms::FormDescription& ExerciceForm() { return kExercice; }
