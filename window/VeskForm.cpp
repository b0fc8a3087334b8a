/*
 * Holds the main window as constant data, a table of controls and the form settings around it,
 * checked while compiling. VeskForm gives the TFVesk constructor a reference to it, and that
 * constructor fetches the controls by the names in the table, so both must change together.
 */
#include <array>

#include "window/VeskU.h"

namespace {

using forms::ControlKind;
using forms::NoTabStop;

// Controls with a parent are placed from that box's corner and have their own tab order: EDe and
// MNombres are both 0, each in its box. BCherche comes before ECherche in tab order although it
// stands to its right.
constexpr std::array<forms::ControlDescription, 10> kControls{{
    // kind, name, parent, {left, top, width, height}, caption, tab order, labels
    {ControlKind::Label, "LX", "", {16, 32, 15, 16}, "X=", NoTabStop, "ECherche"},
    {ControlKind::Button, "BCherche", "", {176, 24, 75, 25}, "Cherche", 0, "",
     "Entrée ou Espace : chercher — F2 : déroulement pas à pas"},
    {ControlKind::Edit, "ECherche", "", {40, 24, 121, 24}, "", 1},
    {ControlKind::GroupBox, "GBTrouve", "", {24, 328, 225, 81}, "X trouvé", 2},
    {ControlKind::Label, "LDe", "GBTrouve", {8, 32, 16, 16}, "de", NoTabStop, "EDe"},
    {ControlKind::Label, "LA", "GBTrouve", {112, 32, 8, 16}, "à", NoTabStop, "EA"},
    {ControlKind::Edit, "EDe", "GBTrouve", {32, 32, 73, 24}, "", 0},
    {ControlKind::Edit, "EA", "GBTrouve", {136, 32, 73, 24}, "", 1},
    {ControlKind::GroupBox, "GBNombres", "", {24, 80, 225, 201}, "Nombres", 3},
    {ControlKind::Memo, "MNombres", "GBNombres", {16, 32, 185, 153}, "", 0},
}};

constexpr forms::FormDescription kVesk{
    .Name = "FVesk",
    .Caption = "Recherche dichotomique",
    .Bounds = {192, 125, 283, 480},
    .Color = forms::SystemColor::BtnFace,
    .Font = {"MS Sans Serif", -13},
    .PixelsPerInch = 120,
    .TextHeight = 16,
    .Controls = kControls,
};

static_assert(forms::DescriptionFault(kVesk).empty(), "the window's description is not sound");

}  // namespace

const forms::FormDescription& VeskForm() { return kVesk; }
