/*
 * Checks three functions on hand-built data: DescriptionFault, which returns a message about a
 * list of controls; TabChain, which returns control names in the order Tab visits them; and
 * Scaled, which converts a designed length to screen pixels. The faults are table-driven: each
 * Case becomes one parameterized test that wraps its controls in an otherwise fixed form. The
 * other two tests compare worked results directly.
 */
#include "platform/FormDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/RowName.h"

namespace {

using forms::ControlDescription;
using forms::ControlKind;
using forms::NoTabStop;

struct Case {
    std::string name;
    std::vector<ControlDescription> controls;
    // The whole message expected, compared exactly; empty for a description with no fault.
    std::string fault;
};

// These three form a sound set: the box comes before the controls that name it as parent, and the
// label names an edit. They stand above kCases because it copies them, and objects at namespace
// scope in one file are initialized in order of definition.
const ControlDescription kBox{ControlKind::GroupBox, "GB", "", {0, 0, 100, 100}, "Box", 0};
const ControlDescription kEdit{ControlKind::Edit, "E", "GB", {0, 0, 50, 20}, "", 0};
const ControlDescription kLabel{ControlKind::Label, "L", "GB", {0, 0, 10, 10}, "l", NoTabStop, "E"};

const Case kCases[] = {
    {"sound", {kBox, kEdit, kLabel}, ""},
    {"no_controls", {}, ""},
    {"unnamed_control", {{ControlKind::Edit, "", "", {}, "", 0}}, "a control has no name"},
    {"same_name_twice", {kBox, kEdit, {ControlKind::Button, "E", "", {}, "b", 1}}, "two controls have the same name"},
    {"misspelt_parent", {kBox, {ControlKind::Edit, "E", "Gb", {}, "", 0}}, "a parent names no control"},
    {"parent_not_a_box", {kBox, kEdit, {ControlKind::Edit, "F", "E", {}, "", 0}}, "a parent is not a group box"},
    {"child_before_its_parent", {kEdit, kBox}, "a parent comes after its child"},
    {"label_names_nothing", {kBox, kEdit, {ControlKind::Label, "L", "", {}, "l", NoTabStop, "Ee"}},
     "a label names no control"},
    {"label_names_a_label", {kBox, kEdit, kLabel, {ControlKind::Label, "M", "", {}, "m", NoTabStop, "L"}},
     "a label names a control that takes no focus"},
};

class DescriptionCases : public testing::TestWithParam<Case> {};

TEST_P(DescriptionCases, NameTheirFault) {
    const Case& c = GetParam();
    forms::FormDescription form{.Name = "F", .Caption = "", .Bounds = {}, .Color = forms::SystemColor::BtnFace,
                                .Font = {"", -13}, .PixelsPerInch = 96, .TextHeight = 16, .Controls = c.controls};
    EXPECT_EQ(forms::DescriptionFault(form), c.fault);
}

INSTANTIATE_TEST_SUITE_P(Table, DescriptionCases, testing::ValuesIn(kCases), RowName{});

// Tab visits each parent's controls by their order, those of equal order as
// created, a group box standing for what it holds; labels are skipped.
TEST(TabChain, ByOrderWithinEachParentDescendingIntoBoxes) {
    // At the top level B has order 0, X and Y share 1, and G1 has 2. Inside G1 come E1, E2, then
    // G2, which yields M. L names X but adds nothing itself.
    const std::vector<ControlDescription> controls{
        {ControlKind::Button, "B", "", {}, "b", 0},
        {ControlKind::GroupBox, "G1", "", {}, "g", 2},
        {ControlKind::Edit, "E2", "G1", {}, "", 1},
        {ControlKind::Edit, "E1", "G1", {}, "", 0},
        {ControlKind::Label, "L", "", {}, "l", NoTabStop, "X"},
        {ControlKind::Edit, "X", "", {}, "", 1},
        {ControlKind::Edit, "Y", "", {}, "", 1},
        {ControlKind::GroupBox, "G2", "G1", {}, "h", 2},
        {ControlKind::Memo, "M", "G2", {}, "", 0},
    };
    const forms::FormDescription form{.Name = "F", .Caption = "", .Bounds = {}, .Color = forms::SystemColor::BtnFace,
                                      .Font = {"", -13}, .PixelsPerInch = 96, .TextHeight = 16, .Controls = controls};
    EXPECT_EQ(forms::TabChain(form), (std::vector<std::string_view>{"B", "X", "Y", "E1", "E2", "M"}));
}

TEST(Scaled, RoundsToTheNearestPixelHalvesAwayFromZero) {
    struct Row {
        int designed, screen, design, percent, scaled;
    };
    // The product is rounded once, at the end: 13 * 96 / 120 * 250 % is 26, whereas rounding 10.4
    // to 10 first would give 25. Halves: 1 * 96 / 192 is 0.5 and gives 1, and -1 gives -1.
    const Row rows[] = {
        {860, 96, 120, 100, 688}, {13, 96, 120, 100, 10}, {13, 96, 120, 250, 26}, {10, 144, 96, 100, 15},
        {1, 96, 192, 100, 1},     {-13, 96, 120, 100, -10}, {-1, 96, 192, 100, -1}, {0, 96, 120, 250, 0},
        {720, 120, 120, 125, 900},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(forms::Scaled(r.designed, r.screen, r.design, r.percent), r.scaled)
            << r.designed << " at " << r.screen << " of " << r.design << ", " << r.percent << " %";
    }
    // Holds Scaled to being usable at compile time, and its omitted percentage to meaning 100.
    static_assert(forms::Scaled(120, 96, 120) == 96);
}

}  // namespace
