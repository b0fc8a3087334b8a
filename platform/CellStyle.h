#pragma once

namespace forms {

// How a cell of a grid (TStringGrid) stands out. Each shade has its own colour
// from the desktop's palette, with the palette's text colour on it, readable
// (Colours.h); a border, thin or thick, is drawn in the text's colour, so that
// colour is never the only cue.
enum class Shade { Plain, Dimmed, Highlighted, Strong };
enum class Border { None, Thin, Thick };

struct CellStyle {
    Shade Background = Shade::Plain;
    Border Frame = Border::None;
    bool Bold = false;
};

}  // namespace forms
