#include <array>

#include "window/DeroulementU.h"

namespace {

using forms::ControlKind;
using forms::NoTabStop;

constexpr std::array<forms::ControlDescription, 14> kControls{{
    // kind, name, parent, {left, top, width, height}, caption, tab order, labels
    {ControlKind::Text, "LEtat", "", {16, 8, 860, 20}, "Saisissez des nombres puis appuyez sur Cherche."},
    {ControlKind::Text, "LPhrase", "", {16, 32, 860, 40}, ""},
    {ControlKind::Label, "LListe", "", {16, 80, 40, 16}, "Liste", NoTabStop, "GListe"},
    {ControlKind::Grid, "GListe", "", {16, 100, 430, 412}, "", 4},
    {ControlKind::Label, "LAlgo", "", {460, 80, 80, 16}, "Algorithme", NoTabStop, "GAlgo"},
    {ControlKind::Grid, "GAlgo", "", {460, 100, 416, 236}, "", 6},
    {ControlKind::Label, "LEtapes", "", {460, 344, 60, 16}, "Étapes", NoTabStop, "GEtapes"},
    {ControlKind::Grid, "GEtapes", "", {460, 364, 416, 148}, "", 5},
    {ControlKind::Text, "LCompte", "", {16, 520, 860, 20}, ""},
    {ControlKind::Text, "LAvertissement", "", {16, 544, 860, 40}, ""},
    {ControlKind::Button, "BPremiere", "", {16, 592, 150, 28}, "Première étape", 2},
    {ControlKind::Button, "BPrecedente", "", {176, 592, 150, 28}, "Étape précédente", 1},
    {ControlKind::Button, "BSuivante", "", {336, 592, 150, 28}, "Étape suivante", 0},
    {ControlKind::Button, "BDerniere", "", {496, 592, 150, 28}, "Dernière étape", 3},
}};

constexpr forms::FormDescription kDeroulement{
    .Name = "FDeroulement",
    .Caption = "Déroulement — Recherche dichotomique",
    .Bounds = {0, 0, 900, 670},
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
