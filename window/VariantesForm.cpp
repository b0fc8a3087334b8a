/*
 * Describes the variants window as constant data: one table gives each control its kind, name,
 * size and tab order, and a second gives the order in which they flow down the window. Many rows
 * leave left or top at 0, because Place::Line and Place::Next decide where such a control lands.
 * The two tables are tied by name alone, so a control added, renamed or removed has to change in
 * both. The constructor in VariantesU.cpp looks the controls up by the same names, building
 * "LLigne" and "LSuite" names from a line's number, so those numbers must match the algorithm's
 * lines.
 */
#include <array>

#include "window/VariantesU.h"
#include "window/FenetreDeLecon.h"

namespace {

using forms::ControlKind;
using forms::NoTabStop;

// The algorithm's lines are labels; where a line holds a choice, its label
// names the drop-down beside it, and the text after the choice follows it.
constexpr std::array<forms::ControlDescription, 43> kControls{{
    // kind, name, parent, {left, top, width, height}, caption, tab order (as
    // the choices are seen, from the top), labels
    {ControlKind::Text, "LIntro", "", {16, 8, 700, 40}, ""},
    {ControlKind::Label, "LAlgo", "", {16, 52, 80, 20}, "Algorithme"},
    {ControlKind::Label, "LLangage", "", {100, 52, 50, 20}, "écrit en", NoTabStop, "CLangage"},
    {ControlKind::Choice, "CLangage", "", {156, 46, 130, 28}, "", 0},
    {ControlKind::Label, "LLigne1", "", {16, 0, 300, 20}, ""},
    {ControlKind::Label, "LLigne2", "", {16, 0, 300, 20}, ""},
    {ControlKind::Label, "LLigne3", "", {16, 0, 200, 20}, "", NoTabStop, "CMilieu"},
    {ControlKind::Choice, "CMilieu", "", {0, 0, 220, 28}, "", 1},
    {ControlKind::Label, "LLigne4", "", {16, 0, 200, 20}, "", NoTabStop, "CBoucle"},
    {ControlKind::Choice, "CBoucle", "", {0, 0, 170, 28}, "", 2},
    {ControlKind::Label, "LSuite4", "", {0, 0, 120, 20}, ""},
    {ControlKind::Label, "LLigne5", "", {16, 0, 200, 20}, "", NoTabStop, "CFin"},
    {ControlKind::Choice, "CFin", "", {0, 0, 190, 28}, "", 3},
    {ControlKind::Label, "LLigne6", "", {16, 0, 200, 20}, "", NoTabStop, "CDebut"},
    {ControlKind::Choice, "CDebut", "", {0, 0, 200, 28}, "", 4},
    {ControlKind::Label, "LLigne7", "", {16, 0, 300, 20}, ""},
    {ControlKind::Label, "LLigne8", "", {16, 0, 200, 20}, "", NoTabStop, "CTrouve"},
    {ControlKind::Choice, "CTrouve", "", {0, 0, 250, 28}, "", 5},
    {ControlKind::Label, "LSuite8", "", {0, 0, 20, 20}, ""},
    {ControlKind::Label, "LLigne9", "", {16, 0, 300, 20}, ""},
    {ControlKind::Label, "LLigne10", "", {16, 0, 300, 20}, ""},
    {ControlKind::Label, "LLigne11", "", {16, 0, 200, 20}, "", NoTabStop, "CGauche"},
    {ControlKind::Choice, "CGauche", "", {0, 0, 210, 28}, "", 6},
    {ControlKind::Label, "LSuite11", "", {0, 0, 120, 20}, ""},
    {ControlKind::Label, "LLigne12", "", {16, 0, 300, 20}, ""},
    {ControlKind::Label, "LLigne13", "", {16, 0, 300, 20}, ""},
    {ControlKind::Label, "LLigne14", "", {16, 0, 200, 20}, "", NoTabStop, "CDroite"},
    {ControlKind::Choice, "CDroite", "", {0, 0, 210, 28}, "", 7},
    {ControlKind::Label, "LSuite14", "", {0, 0, 120, 20}, ""},
    {ControlKind::Label, "LLigne15", "", {16, 0, 300, 20}, ""},
    {ControlKind::Label, "LLigne16", "", {16, 0, 300, 20}, ""},
    {ControlKind::Button, "BVerifier", "", {16, 0, 110, 28}, "Vérifier", 8},
    {ControlKind::Button, "BPasAPas", "", {0, 0, 140, 28}, "Voir pas à pas", 9},
    {ControlKind::Button, "BProgramme", "", {0, 0, 280, 28}, "Revenir à l’algorithme du programme", 10},
    {ControlKind::Text, "LVerdict", "", {16, 0, 700, 40}, ""},
    {ControlKind::Text, "LCas", "", {16, 0, 700, 40}, ""},
    {ControlKind::Label, "LDefi", "", {16, 0, 60, 20}, "Défi n°", NoTabStop, "EDefi"},
    {ControlKind::Edit, "EDefi", "", {0, 0, 70, 28}, "", 11},
    {ControlKind::Button, "BDefi", "", {0, 0, 150, 28}, "Relever ce défi", 12},
    {ControlKind::Button, "BAutreDefi", "", {0, 0, 130, 28}, "Un autre défi", 13},
    {ControlKind::Button, "BCorrige", "", {0, 0, 180, 28}, "Toutes les variantes…", 14},
    {ControlKind::Text, "LDefiEnonce", "", {16, 0, 700, 40}, ""},
    {ControlKind::Text, "LEssai", "", {16, 0, 700, 40}, ""},
}};

using forms::Place;

// The algorithm a line each, as it reads; what the check says under it.
constexpr std::array<forms::FlowItem, 43> kFlow{{
    {"LIntro", Place::Line, true},
    {"LAlgo", Place::Line},
    {"LLangage", Place::Next},
    {"CLangage", Place::Next},
    {"LLigne1", Place::Line},
    {"LLigne2", Place::Line},
    {"LLigne3", Place::Line},
    {"CMilieu", Place::Next},
    {"LLigne4", Place::Line},
    {"CBoucle", Place::Next},
    {"LSuite4", Place::Next},
    {"LLigne5", Place::Line},
    {"CFin", Place::Next},
    {"LLigne6", Place::Line},
    {"CDebut", Place::Next},
    {"LLigne7", Place::Line},
    {"LLigne8", Place::Line},
    {"CTrouve", Place::Next},
    {"LSuite8", Place::Next},
    {"LLigne9", Place::Line},
    {"LLigne10", Place::Line},
    {"LLigne11", Place::Line},
    {"CGauche", Place::Next},
    {"LSuite11", Place::Next},
    {"LLigne12", Place::Line},
    {"LLigne13", Place::Line},
    {"LLigne14", Place::Line},
    {"CDroite", Place::Next},
    {"LSuite14", Place::Next},
    {"LLigne15", Place::Line},
    {"LLigne16", Place::Line},
    {"BVerifier", Place::Line},
    {"BPasAPas", Place::Next},
    {"BProgramme", Place::Next},
    {"LVerdict", Place::Line, true},
    {"LCas", Place::Line, true},
    {"LDefi", Place::Line},
    {"EDefi", Place::Next},
    {"BDefi", Place::Next},
    {"BAutreDefi", Place::Next},
    {"BCorrige", Place::Next},
    {"LDefiEnonce", Place::Line, true},
    {"LEssai", Place::Line, true},
}};

// The description refers to the two tables through spans and does not hold them, so both must be
// constants that last as long as it does, as they do at namespace scope. Of the width of 740, the
// long texts take 700 from a left edge of 16, which leaves 24 on their right. These sizes are for
// 120 pixels per inch, the value FenetreDeLecon sets for the lesson windows.
constexpr forms::FormDescription kVariantes =
    FenetreDeLecon("FVariantes", "Variantes — Recherche dichotomique", {0, 0, 740, 800}, kControls, kFlow);

// Checked while compiling, so a description that DescriptionFault objects to stops the build and
// does not wait for the window to open. This needs kVariantes and both tables to stay constexpr.
// The check is given the description alone: it cannot tell whether the names the constructor asks
// for are in it.
static_assert(forms::DescriptionFault(kVariantes).empty(), "the variants window's description is not sound");

}  // namespace

// Gives out the one constant by reference, valid for the whole run, so a caller may keep it
// without copying. TFVariantes passes it to its base class first, before its own members look
// their controls up by name.
const forms::FormDescription& VariantesForm() { return kVariantes; }
