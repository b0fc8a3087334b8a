/*
 * Checks that adjusted colours reach the contrast limits set by the forms library. Two tables of
 * colours drive parameterized tests, which pass each row to ReadableBehind or MarkBehind and
 * measure the result with Contrast. The last test pins Contrast itself at known ratios, since the
 * other checks measure with it.
 */
#include <gtest/gtest.h>

#include "platform/Colours.h"
#include "tests/unit/RowName.h"

namespace {

using forms::Rgb;

struct Shade {
    const char* name;
    Rgb background;
    Rgb text;
    bool kept;  // the background is readable as it is
};

const Shade kShades[] = {
    {"white_text_on_a_light_selection", {0x30, 0x8C, 0xC6}, {255, 255, 255}, false},
    {"black_text_on_grey", {0xEF, 0xEF, 0xEF}, {0, 0, 0}, true},
    {"dark_text_on_a_dark_blue", {0x20, 0x30, 0x60}, {0x10, 0x10, 0x10}, false},
    {"black_on_white", {255, 255, 255}, {0, 0, 0}, true},
    {"mid_grey_text", {0x80, 0x80, 0x80}, {0x77, 0x77, 0x77}, false},
};

class Readable : public testing::TestWithParam<Shade> {};

TEST_P(Readable, TextOnTheBackgroundIsReadable) {
    const Shade& s = GetParam();
    const Rgb shade = forms::ReadableBehind(s.background, s.text);
    EXPECT_GE(forms::Contrast(shade, s.text), forms::ReadableContrast);
    // Works in both directions: a kept row must come back unchanged, and a row that is not kept
    // must come back changed.
    EXPECT_EQ(shade == s.background, s.kept);
}

INSTANTIATE_TEST_SUITE_P(Table, Readable, testing::ValuesIn(kShades), RowName{});

// A mark stands out from its ground and keeps its text readable, on a light
// desktop and a dark one; one that already does is kept.
struct MarkCase {
    const char* name;
    Rgb mark, ground, text, deeper;
    bool kept;
};

// The first mark is a quarter of its deeper colour over white: for green, 0.75 * 255 + 0.25 * 120
// = 221. In the second row deeper equals mark while kept is false, so handing back deeper would
// fail there.
const MarkCase kMarks[] = {
    {"a_quarter_of_the_highlight_over_white", {191, 221, 245}, {255, 255, 255}, {0, 0, 0}, {0, 120, 215}, false},
    {"the_systems_near_white_grey", {245, 245, 245}, {255, 255, 255}, {0, 0, 0}, {245, 245, 245}, false},
    {"a_deep_highlight_with_white_text", {0, 114, 204}, {255, 255, 255}, {255, 255, 255}, {0, 114, 204}, true},
    {"a_faint_mark_on_a_dark_desktop", {40, 40, 48}, {30, 30, 30}, {255, 255, 255}, {26, 235, 255}, false},
    {"a_highlight_too_light_for_its_ground", {205, 225, 240}, {240, 240, 240}, {0, 0, 0}, {153, 201, 239}, false},
};

class Marks : public testing::TestWithParam<MarkCase> {};

TEST_P(Marks, StandOutFromTheirGroundWithTheirTextReadable) {
    const MarkCase& m = GetParam();
    const Rgb shade = forms::MarkBehind(m.mark, {m.ground}, m.text, m.deeper);
    EXPECT_GE(forms::Contrast(shade, m.ground), forms::MarkContrast);
    EXPECT_GE(forms::Contrast(shade, m.text), forms::ReadableContrast);
    EXPECT_EQ(shade == m.mark, m.kept);
}

INSTANTIATE_TEST_SUITE_P(Table, Marks, testing::ValuesIn(kMarks), RowName{});

TEST(Contrast, FromOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(forms::Contrast({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(forms::Contrast({9, 9, 9}, {9, 9, 9}), 1.0);
    // The relative luminances are about 0.2623 and 0.8632, and (0.8632 + 0.05) / (0.2623 + 0.05) =
    // 2.92.
    EXPECT_NEAR(forms::Contrast({0x8C, 0x8C, 0x8C}, {0xEF, 0xEF, 0xEF}), 2.92, 0.01);
}

}  // namespace
