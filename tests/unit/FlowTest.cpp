#include "platform/Flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using forms::Bounds;
using forms::ControlDescription;
using forms::ControlKind;
using forms::FlowItem;
using forms::Place;

// Characters 7 pixels wide, lines 16 high, a margin of 12 and gaps of 6 at
// scale 1 (FlowMargin, FlowGap).
class Measures final : public forms::FlowMeasures {
public:
    explicit Measures(int scale = 1, int content = 0) : scale_(scale), content_(content) {}
    int ContentHeight(const ControlDescription&) const override { return content_; }
    int RowsHeight(const ControlDescription&, int rows) const override { return rowHeight > 0 ? frame + rows * rowHeight : 0; }
    int ContentWidth(const ControlDescription& row) const override {
        for (const auto& [name, width] : widths) {
            if (name == row.Name) return width;
        }
        return 0;
    }
    std::vector<std::pair<std::string_view, int>> widths;  // grids' widths with their columns, where known
    int rowHeight = 0;  // every grid's rows' height, when measured
    int frame = 0;
    bool Hidden(const ControlDescription& row) const override {
        return std::find(hidden.begin(), hidden.end(), row.Name) != hidden.end();
    }
    std::vector<std::string_view> hidden;
    int Scale(int designed) const override { return designed * scale_; }
    int Space(int designed) const override { return designed; }  // as at a zoom of 100 %
    int TextWidth(const ControlDescription& row) const override { return static_cast<int>(row.Caption.size()) * 7; }
    int TextHeight(const ControlDescription& row, int width) const override {
        const int perLine = std::max(1, width / 7);
        const int chars = static_cast<int>(row.Caption.size());
        return (chars + perLine - 1) / perLine * 16;
    }

private:
    int scale_;
    int content_;  // every grid's, with all its rows
};

struct Window {
    std::vector<ControlDescription> controls;
    std::vector<FlowItem> flow;
    forms::FormDescription Form() const {
        return {.Name = "F", .Caption = "", .Bounds = {}, .Color = forms::SystemColor::BtnFace, .Font = {"", -13},
                .PixelsPerInch = 96, .TextHeight = 16, .Controls = controls, .Flow = flow};
    }
    Bounds At(const forms::Laid& laid, std::string_view name) const {
        for (std::size_t k = 0; k < controls.size(); ++k) {
            if (controls[k].Name == name) return laid.Controls[k];
        }
        ADD_FAILURE() << "no control " << name;
        return {};
    }
};

void ExpectBounds(const Bounds& b, int left, int top, int width, int height) {
    EXPECT_EQ(b.Left, left);
    EXPECT_EQ(b.Top, top);
    EXPECT_EQ(b.Width, width);
    EXPECT_EQ(b.Height, height);
}

TEST(Flow, AFormWithNoFlowKeepsItsDesignedPlacesScaled) {
    const Window w{{{ControlKind::Label, "L", "", {10, 20, 99, 99}, "abc"}, {ControlKind::Button, "B", "", {5, 40, 50, 20}, "b", 0}}, {}};
    const forms::Laid laid = forms::LayOut(w.Form(), Measures(2), 100, 100, 17);
    ExpectBounds(w.At(laid, "L"), 20, 40, 21, 198);  // a label as wide as its text
    ExpectBounds(w.At(laid, "B"), 10, 80, 100, 40);
    EXPECT_EQ(laid.Width, 110);
    EXPECT_EQ(laid.Height, 238);
}

// Buttons beside each other while they fit, then on a row below; a label
// centred on its row; a stretched text as wide as the rest and as tall as its
// lines there; an empty text takes no row.
TEST(Flow, RowsWrapAndStretchedTextsTakeTheirLines) {
    const Window w{{{ControlKind::Button, "B1", "", {0, 0, 100, 30}, "1", 0},
                    {ControlKind::Label, "L", "", {0, 0, 0, 10}, "four"},
                    {ControlKind::Button, "B2", "", {0, 0, 100, 30}, "2", 1},
                    {ControlKind::Text, "T", "", {0, 0, 500, 40}, std::string_view("0123456789012345678901234567890123456789")},
                    {ControlKind::Text, "E", "", {0, 0, 500, 40}, ""},
                    {ControlKind::Button, "B3", "", {0, 0, 100, 30}, "3", 2}},
                   {{"B1"}, {"L", Place::Next}, {"B2", Place::Next}, {"T", Place::Line, true}, {"E", Place::Line, true},
                    {"B3", Place::Line}}};
    const forms::Laid laid = forms::LayOut(w.Form(), Measures(), 200, 1000, 17);
    ExpectBounds(w.At(laid, "B1"), 12, 12, 100, 30);
    ExpectBounds(w.At(laid, "L"), 118, 22, 28, 10);
    ExpectBounds(w.At(laid, "B2"), 12, 48, 100, 30);  // 152 + 100 > 188: a row of its own
    ExpectBounds(w.At(laid, "T"), 12, 84, 176, 32);   // 25 characters to a line: two lines
    ExpectBounds(w.At(laid, "B3"), 12, 122, 100, 30);
    EXPECT_EQ(w.At(laid, "E").Height, 0);
    EXPECT_EQ(laid.Width, 200);
    EXPECT_EQ(laid.Height, 164);
}

// A hidden control takes no room: what follows it on its line moves up to
// its place, and a line it started still starts with the next one shown.
TEST(Flow, AHiddenControlTakesNoRoom) {
    const Window w{{{ControlKind::Button, "B1", "", {0, 0, 100, 30}, "1", 0},
                    {ControlKind::Button, "B2", "", {0, 0, 100, 30}, "2", 1},
                    {ControlKind::Button, "B3", "", {0, 0, 100, 30}, "3", 2},
                    {ControlKind::Button, "B4", "", {0, 0, 100, 40}, "4", 3}},
                   {{"B1"}, {"B2", Place::Next}, {"B3", Place::Line}, {"B4", Place::Next}}};
    const struct {
        std::vector<std::string_view> hidden;
        std::vector<std::pair<std::string_view, Bounds>> shown;
        int height;
    } cases[] = {
        {{}, {{"B1", {12, 12, 100, 30}}, {"B2", {118, 12, 100, 30}}, {"B3", {12, 53, 100, 30}}, {"B4", {118, 48, 100, 40}}}, 100},
        {{"B1"}, {{"B2", {12, 12, 100, 30}}, {"B3", {12, 53, 100, 30}}}, 100},
        {{"B3"}, {{"B1", {12, 12, 100, 30}}, {"B4", {12, 48, 100, 40}}}, 100},
        {{"B3", "B4"}, {{"B1", {12, 12, 100, 30}}, {"B2", {118, 12, 100, 30}}}, 54},
    };
    for (const auto& c : cases) {
        Measures measures;
        measures.hidden = c.hidden;
        const forms::Laid laid = forms::LayOut(w.Form(), measures, 400, 1000, 17);
        SCOPED_TRACE(c.hidden.empty() ? "none hidden" : std::string(c.hidden.front()) + " hidden");
        for (const auto& [name, b] : c.shown) {
            SCOPED_TRACE(name);
            ExpectBounds(w.At(laid, name), b.Left, b.Top, b.Width, b.Height);
        }
        for (const std::string_view name : c.hidden) EXPECT_EQ(w.At(laid, name).Width, 0) << name;
        EXPECT_EQ(laid.Height, c.height);
    }
}

// Columns beside each other share the width in proportion to their designed
// widths; where they do not fit, the second goes below, as wide as the window.
TEST(Flow, ColumnsGoBesideWhileTheyFitAndBelowWhenNot) {
    const Window w{{{ControlKind::Label, "LA", "", {0, 0, 0, 10}, "a"},
                    {ControlKind::Grid, "GA", "", {0, 0, 100, 50}, "", 0},
                    {ControlKind::Label, "LB", "", {200, 0, 0, 10}, "b"},
                    {ControlKind::Grid, "GB", "", {200, 0, 200, 50}, "", 1}},
                   {{"LA", Place::Column}, {"GA", Place::Below, true}, {"LB", Place::Column}, {"GB", Place::Below, true}}};
    struct Row {
        int width;
        Bounds a, b;
    };
    const Row rows[] = {
        {330, {12, 28, 100, 50}, {118, 28, 200, 50}},   // 100 + 6 + 200 = 306 fits in 306
        {630, {12, 28, 200, 50}, {218, 28, 400, 50}},   // shared 1 : 2
        {300, {12, 28, 276, 50}, {12, 100, 276, 50}},   // one under the other
    };
    for (const Row& r : rows) {
        const forms::Laid laid = forms::LayOut(w.Form(), Measures(), r.width, 1000, 17);
        SCOPED_TRACE(r.width);
        ExpectBounds(w.At(laid, "GA"), r.a.Left, r.a.Top, r.a.Width, r.a.Height);
        ExpectBounds(w.At(laid, "GB"), r.b.Left, r.b.Top, r.b.Width, r.b.Height);
        EXPECT_LE(laid.Width, r.width);
    }
}

// Side by side, a column whose grid needs less than its share of the line
// gives what it leaves to a column whose grid needs more, as far as it needs;
// never less than the widest of what else it holds, and not where a grid's
// width is not known.
TEST(Flow, ColumnsGiveWhatTheirGridsLeaveToThoseThatNeedIt) {
    const Window w{{{ControlKind::Button, "BA", "", {0, 0, 120, 20}, "a", 2},
                    {ControlKind::Grid, "GA", "", {0, 0, 300, 50}, "", 0},
                    {ControlKind::Label, "LB", "", {300, 0, 0, 10}, "b"},
                    {ControlKind::Grid, "GB", "", {300, 0, 300, 50}, "", 1}},
                   {{"BA", Place::Column}, {"GA", Place::Below, true}, {"LB", Place::Column}, {"GB", Place::Below, true}}};
    struct Row {
        const char* name;
        int a, b;  // the grids' widths with their columns; 0 for not known
        int shownA, shownB;
    };
    const Row rows[] = {
        {"the_first_gives_what_the_second_needs", 200, 350, 256, 350},
        {"it_gives_no_more_than_needed", 200, 320, 286, 320},
        {"both_need_less_as_designed", 200, 250, 303, 303},
        {"both_need_more_as_designed", 400, 450, 303, 303},
        {"down_to_what_else_it_holds", 50, 600, 120, 486},
        {"not_where_a_width_is_unknown", 0, 600, 303, 303},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Measures m;
        if (r.a > 0) m.widths.emplace_back("GA", r.a);
        if (r.b > 0) m.widths.emplace_back("GB", r.b);
        const forms::Laid laid = forms::LayOut(w.Form(), m, 636, 1000, 17);  // 612 inside: 303 and 303
        EXPECT_EQ(w.At(laid, "GA").Width, r.shownA);
        EXPECT_EQ(w.At(laid, "GB").Width, r.shownB);
        EXPECT_EQ(w.At(laid, "GB").Left, 12 + r.shownA + 6);
    }
}

// Too short a window: what may shrink does, all alike, until it shows with
// what is above it, and no further than its least; what comes after it goes
// below, and room is left for a scroll bar.
TEST(Flow, ShortWindowsShrinkWhatMayAndNoFurther) {
    const Window w{{{ControlKind::Grid, "G1", "", {0, 0, 100, 100}, "", 0},
                    {ControlKind::Grid, "G2", "", {0, 0, 100, 300}, "", 1},
                    {ControlKind::Text, "T", "", {0, 0, 100, 20}, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}},
                   {{"G1", Place::Line, true, 20}, {"G2", Place::Line, true, 100}, {"T", Place::Line, true}}};
    struct Row {
        int height;
        int g1, g2, scrolls;  // heights, and whether room is left for the bar
        int textHeight;
    };
    const Row rows[] = {
        {1000, 100, 300, 0, 32},  // 12 + 100 + 6 + 300 + 6 + 32 + 12 = 468: as designed
        {468, 100, 300, 0, 32},
        {430, 100, 300, 1, 48},   // the grids show; the text goes below, narrower by the bar, a line longer
        {330, 71, 229, 1, 48},    // 100 pixels short of the 280 they may give: each gives 5/14 of its own
        {150, 20, 100, 1, 48},    // all they may
        {100, 20, 100, 1, 48},    // and no more
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.height);
        const forms::Laid laid = forms::LayOut(w.Form(), Measures(), 200, r.height, 17);
        EXPECT_NEAR(w.At(laid, "G1").Height, r.g1, 1);
        EXPECT_NEAR(w.At(laid, "G2").Height, r.g2, 1);
        EXPECT_EQ(w.At(laid, "T").Height, r.textHeight);
        EXPECT_EQ(laid.Width, r.scrolls ? 183 : 200);
        EXPECT_EQ(laid.Height, w.At(laid, "T").Top + r.textHeight + 12);
        if (r.height >= 150) {
            EXPECT_LE(w.At(laid, "G2").Top + w.At(laid, "G2").Height + 12, r.height);
        }
    }
}

// What must stay in view below what may shrink brings it down for itself too.
TEST(Flow, WhatMustShowBelowAGridShrinksItToo) {
    const Window w{{{ControlKind::Grid, "G", "", {0, 0, 100, 100}, "", 0},
                    {ControlKind::Button, "B", "", {0, 0, 100, 30}, "b", 1}},
                   {{"G", Place::Line, true, 20}, {"B", Place::Line, false, 0, true}}};
    const forms::Laid laid = forms::LayOut(w.Form(), Measures(), 200, 100, 17);
    EXPECT_NEAR(w.At(laid, "G").Height, 40, 1);  // 12 + 40 + 6 + 30 + 12 = 100
    EXPECT_LE(w.At(laid, "B").Top + 30 + 12, 100);
}

// A grid that fits is no taller than its rows need, and never taller than
// designed; one that does not fit keeps its designed height with few rows.
TEST(Flow, AGridThatFitsIsAsTallAsItsRows) {
    const Window w{{{ControlKind::Grid, "G", "", {0, 0, 100, 100}, "", 0},
                    {ControlKind::Grid, "H", "", {0, 0, 100, 100}, "", 1}},
                   {{"G", Place::Line, true, 20, false, true}, {"H", Place::Line, true, 20}}};
    const struct {
        int content, g;
    } rows[] = {{40, 40}, {100, 100}, {250, 100}, {0, 100}};  // 0: the toolkit cannot tell
    for (const auto& r : rows) {
        SCOPED_TRACE(r.content);
        const forms::Laid laid = forms::LayOut(w.Form(), Measures(1, r.content), 200, 1000, 17);
        EXPECT_EQ(w.At(laid, "G").Height, r.g);
        EXPECT_EQ(w.At(laid, "H").Height, 100);
        EXPECT_EQ(w.At(laid, "H").Top, 12 + r.g + 6);
    }
    // Short of room, a fitting grid shrinks from its rows' height, no lower than its least.
    const forms::Laid shortOne = forms::LayOut(w.Form(), Measures(1, 60), 200, 12 + 60 + 6 + 100 + 12 - 40, 17);
    EXPECT_LT(w.At(shortOne, "G").Height, 60);
    EXPECT_GE(w.At(shortOne, "G").Height, 20);
}

// A grid whose rows are measured shows them whole, by groups, never fewer
// than its least, nor fewer than all it has where that is less; with room to
// spare it grows towards all its rows: rows of 10 pixels in a frame of 4, two
// at a time, three at the least.
TEST(Flow, AGridWhoseRowsAreMeasuredShrinksByWholeRows) {
    const Window w{{{ControlKind::Grid, "G", "", {0, 0, 100, 100}, "", 0},
                    {ControlKind::Button, "B", "", {0, 0, 100, 30}, "b", 1}},
                   {{"G", Place::Line, true, 20, false, true, 3, 2}, {"B", Place::Line, false, 0, true}}};
    const struct {
        int content, height, g;
    } cases[] = {
        {0, 1000, 84},   // designed 100: 9 rows and a piece, so 8, by twos
        {204, 1000, 204},  // all its 20 rows, with room for them
        {204, 200, 124},   // 140 pixels for it: 13 rows and a piece, so 12
        {64, 1000, 64},  // all 6 of its rows
        {0, 118, 44},    // 58 pixels for it under 12 + 6 + 30 + 12: 5 rows and a piece, so 4
        {0, 60, 34},     // 3 rows, though the button goes below
        {24, 60, 24},    // its only 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.content) + " in " + std::to_string(c.height));
        Measures measures(1, c.content);
        measures.rowHeight = 10;
        measures.frame = 4;
        const forms::Laid laid = forms::LayOut(w.Form(), measures, 200, c.height, 17);
        EXPECT_EQ(w.At(laid, "G").Height, c.g);
    }
}

// A label wider than the window is as wide as the window, wrapped, as tall as
// its lines; one that fits keeps its designed height.
TEST(Flow, ALabelWiderThanTheWindowWraps) {
    const Window w{{{ControlKind::Label, "L", "", {0, 0, 0, 10}, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
                    {ControlKind::Button, "B", "", {0, 0, 100, 30}, "b", 0}},
                   {{"L"}, {"B"}}};
    const forms::Laid narrow = forms::LayOut(w.Form(), Measures(), 200, 1000, 17);
    ExpectBounds(w.At(narrow, "L"), 12, 12, 176, 32);  // 40 characters, 25 to a line
    ExpectBounds(w.At(narrow, "B"), 12, 50, 100, 30);
    const forms::Laid wide = forms::LayOut(w.Form(), Measures(), 400, 1000, 17);
    ExpectBounds(w.At(wide, "L"), 12, 12, 280, 10);
}

// A label does not stay at the end of a row when what it labels goes below.
TEST(Flow, ALabelGoesBelowWithWhatItLabels) {
    const Window w{{{ControlKind::Button, "B", "", {0, 0, 100, 30}, "b", 0},
                    {ControlKind::Label, "L", "", {0, 0, 0, 10}, "four", forms::NoTabStop, "E"},
                    {ControlKind::Edit, "E", "", {0, 0, 100, 30}, "", 1}},
                   {{"B"}, {"L", Place::Next}, {"E", Place::Next}}};
    const forms::Laid laid = forms::LayOut(w.Form(), Measures(), 200, 1000, 17);
    ExpectBounds(w.At(laid, "B"), 12, 12, 100, 30);
    ExpectBounds(w.At(laid, "L"), 12, 58, 28, 10);  // 118 + 28 + 6 + 100 > 188
    ExpectBounds(w.At(laid, "E"), 46, 48, 100, 30);
}

// Zoomed, the controls grow and the margins and gaps between them do not.
TEST(Flow, ZoomGrowsTheControlsAndNotTheRoomBetweenThem) {
    const Window w{{{ControlKind::Button, "B1", "", {0, 0, 100, 30}, "1", 0},
                    {ControlKind::Button, "B2", "", {0, 0, 100, 30}, "2", 1}},
                   {{"B1"}, {"B2", Place::Line}}};
    const forms::Laid laid = forms::LayOut(w.Form(), Measures(2), 400, 1000, 17);
    ExpectBounds(w.At(laid, "B1"), 12, 12, 200, 60);
    ExpectBounds(w.At(laid, "B2"), 12, 78, 200, 60);
    EXPECT_EQ(laid.Height, 150);
}

}  // namespace
