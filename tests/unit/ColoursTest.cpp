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
    EXPECT_EQ(shade == s.background, s.kept);
}

INSTANTIATE_TEST_SUITE_P(Table, Readable, testing::ValuesIn(kShades), RowName{});

TEST(Contrast, FromOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(forms::Contrast({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(forms::Contrast({9, 9, 9}, {9, 9, 9}), 1.0);
    EXPECT_NEAR(forms::Contrast({0x8C, 0x8C, 0x8C}, {0xEF, 0xEF, 0xEF}), 2.92, 0.01);
}

}  // namespace
