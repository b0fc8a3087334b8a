#include <array>

#include "window/DeroulementU.h"

namespace {

using forms::ControlKind;
using forms::NoTabStop;

constexpr std::array<forms::ControlDescription, 19> kControls{{
    // kind, name, parent, {left, top, width, height}, caption, tab order, labels
    {ControlKind::Text, "LEtat", "", {16, 8, 860, 40}, "Saisissez des nombres puis appuyez sur Cherche."},
    {ControlKind::Text, "LPhrase", "", {16, 52, 860, 40}, ""},
    {ControlKind::Label, "LListe", "", {16, 100, 40, 20}, "Liste", NoTabStop, "GListe"},
    {ControlKind::Grid, "GListe", "", {16, 122, 860, 130}, "", 6},
    {ControlKind::Text, "LLegende", "", {16, 256, 860, 40}, ""},
    {ControlKind::Label, "LAlgo", "", {16, 300, 80, 20}, "Algorithme", NoTabStop, "GAlgo"},
    {ControlKind::Grid, "GAlgo", "", {16, 322, 374, 244}, "", 9},
    {ControlKind::Label, "LEtapes", "", {400, 300, 60, 20}, "Étapes", NoTabStop, "GEtapes"},
    {ControlKind::Button, "BCopier", "", {736, 296, 140, 24}, "Copier les étapes", 8},
    {ControlKind::Grid, "GEtapes", "", {400, 322, 476, 244}, "", 7},
    {ControlKind::Text, "LCompte", "", {16, 572, 860, 40}, ""},
    {ControlKind::Text, "LAvertissement", "", {16, 614, 860, 60}, ""},
    {ControlKind::Button, "BPremiere", "", {16, 680, 130, 28}, "Première étape", 2},
    {ControlKind::Button, "BPrecedente", "", {150, 680, 130, 28}, "Étape précédente", 1},
    {ControlKind::Button, "BSuivante", "", {284, 680, 130, 28}, "Étape suivante", 0},
    {ControlKind::Button, "BDerniere", "", {418, 680, 130, 28}, "Dernière étape", 3},
    {ControlKind::Button, "BLecture", "", {560, 680, 90, 28}, "Lecture", 4},
    {ControlKind::Label, "LVitesse", "", {662, 686, 60, 20}, "Une étape\u00A0:", NoTabStop, "CVitesse"},
    {ControlKind::Choice, "CVitesse", "", {746, 680, 90, 28}, "", 5},
}};

constexpr forms::FormDescription kDeroulement{
    .Name = "FDeroulement",
    .Caption = "Déroulement — Recherche dichotomique",
    .Bounds = {0, 0, 900, 720},
    .Color = forms::SystemColor::BtnFace,
    .Font = {"MS Sans Serif", -13},
    .PixelsPerInch = 120,
    .TextHeight = 16,
    .Controls = kControls,
    .ScalesOuterSize = true,
};

static_assert(forms::DescriptionFault(kDeroulement).empty(), "the step window's description is not sound");

}  // namespace

const forms::FormDescription& DeroulementForm() { return kDeroulement; }
