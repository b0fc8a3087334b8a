#pragma once

namespace forms {

// How a cell of a grid (TStringGrid) stands out. Each shade has its own colour
// from the desktop's palette, and Framed draws a border, so that colour is
// never the only cue.
enum class Shade { Plain, Dimmed, Highlighted, Strong };

struct CellStyle {
    Shade Background = Shade::Plain;
    bool Framed = false;
    bool Bold = false;
};

}  // namespace forms
