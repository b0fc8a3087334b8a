#include <array>

#include "window/CorrigeU.h"
#include "window/FenetreDeLecon.h"

namespace {

using forms::ControlKind;
using forms::NoTabStop;

constexpr std::array<forms::ControlDescription, 4> kControls{{
    // kind, name, parent, {left, top, width, height}, caption, tab order, labels
    {ControlKind::Text, "LIntro", "", {16, 8, 960, 40}, ""},
    {ControlKind::Label, "LVariantes", "", {16, 52, 80, 20}, "Variantes", NoTabStop, "GVariantes"},
    {ControlKind::Grid, "GVariantes", "", {16, 74, 960, 480}, "", 0},
    {ControlKind::Button, "BCopier", "", {16, 562, 160, 28}, "Copier le tableau", 1},
}};

using forms::Place;

// The grid gives up height, down to a few rows, for its button to show.
constexpr std::array<forms::FlowItem, 4> kFlow{{
    {"LIntro", Place::Line, true},
    {"LVariantes", Place::Line},
    {"GVariantes", Place::Line, true, 90, false, false, 3},
    {"BCopier", Place::Line, false, 0, true},
}};

constexpr forms::FormDescription kCorrige =
    FenetreDeLecon("FCorrige", "Toutes les variantes — Recherche dichotomique", {0, 0, 1000, 640}, kControls, kFlow);

static_assert(forms::DescriptionFault(kCorrige).empty(), "the answer key's description is not sound");

}  // namespace

const forms::FormDescription& CorrigeForm() { return kCorrige; }
