#pragma once

#include <vector>

#include "platform/FormDescription.h"

namespace forms {

// What laying out asks of the window being laid out: a designed length at its
// DPI and zoom, a designed space at its DPI alone (margins and gaps do not grow
// with the text: a window zoomed on a projector keeps its room for the
// text), a label's width (its text's) and a wrapping text's height at a width
// (none when it is empty), each in the window's font now.
class FlowMeasures {
public:
    virtual int Scale(int designed) const = 0;
    virtual int Space(int designed) const = 0;
    virtual int TextWidth(const ControlDescription& row) const = 0;
    virtual int TextHeight(const ControlDescription& row, int width) const = 0;
    // A grid's height with every row it has shown, and with only `rows` of
    // them (frame and title row included); 0 where it cannot tell.
    virtual int ContentHeight(const ControlDescription&) const { return 0; }
    virtual int RowsHeight(const ControlDescription&, int /*rows*/) const { return 0; }
    // A grid's width with every column as it is now, its frame and room for a
    // vertical scroll bar included; 0 where it cannot tell.
    virtual int ContentWidth(const ControlDescription&) const { return 0; }
    // Whether the control is hidden now: it then takes no room.
    virtual bool Hidden(const ControlDescription&) const { return false; }

protected:
    ~FlowMeasures() = default;
};

struct Laid {
    std::vector<Bounds> Controls;  // one per row of the description, in its order
    int Width = 0;                 // the extent of the controls, margins included
    int Height = 0;
};

// The designed margin around a flowing form's controls, and the gap between them.
inline constexpr int FlowMargin = 12;
inline constexpr int FlowGap = 6;

// Lays a form out. A form with no flow keeps its controls where designed,
// scaled (a label as wide as its text). A flowing form places its controls in
// the order of its flow within `width` (the inside of the window): each as
// wide as designed unless it stretches, and never wider than the window (a
// label then wrapped, as tall as its lines); each
// row's controls centred on the row; a wrapping text as tall as its text at
// its width, and no row at all when empty; columns on one line share its width
// in proportion to their designed widths, but a column whose grids need less
// than its share (their ContentWidth) gives what they leave to the columns
// whose grids need more, as far as they need it; a grid that Fits no taller than its
// rows need, where that is less than designed; a hidden control takes no room
// (no width, no height, no gap). Where the controls with a Least or
// InView, and all above them, are taller than `height`, those with a Least
// shrink towards it, all in the same proportion, so that they show (a grid
// whose rows are measured by whole rows, its least rows showing, though what
// must show below it then does not); what comes after them goes below. When
// the whole is taller than `height`, it is laid out again `scrollBar`
// narrower, leaving room for the window's vertical scroll bar. Controls inside a group box keep their designed place within it.
Laid LayOut(const FormDescription& form, const FlowMeasures& measures, int width, int height, int scrollBar);

}  // namespace forms
