#pragma once

#include <span>
#include <string_view>

#include "platform/FormDescription.h"

// A lesson window as the program designs them all: on the dialog colour, in
// the main window's font at 120 pixels per inch, its outer size scaled with
// its controls, and flowing to its width.
constexpr forms::FormDescription FenetreDeLecon(std::string_view name, std::string_view caption, forms::Bounds bounds,
                                                std::span<const forms::ControlDescription> controls,
                                                std::span<const forms::FlowItem> flow) {
    return {
        .Name = name,
        .Caption = caption,
        .Bounds = bounds,
        .Color = forms::SystemColor::BtnFace,
        .Font = {"MS Sans Serif", -13},
        .PixelsPerInch = 120,
        .TextHeight = 16,
        .Controls = controls,
        .ScalesOuterSize = true,
        .Flow = flow,
    };
}
