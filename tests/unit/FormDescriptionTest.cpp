#include "platform/FormDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RowName.h"

namespace {

using forms::ControlDescription;
using forms::ControlKind;
using forms::NoTabStop;

struct Case {
    std::string name;
    std::vector<ControlDescription> controls;
    std::string fault;
};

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

}  // namespace
