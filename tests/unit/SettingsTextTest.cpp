// The text of a settings file: read leniently, written back with every other line kept.
#include <gtest/gtest.h>

#include "platform/SettingsText.h"
#include "tests/unit/RowName.h"

namespace {

struct ValueCase {
    const char* name;
    const char* text;
    int read;
};

class SettingValue : public testing::TestWithParam<ValueCase> {};

TEST_P(SettingValue, IsAWholeNumberInRangeOrTheDefault) {
    // The default and the lower bound are both 100; the row "above" tells them from clamping,
    // since 251 gives 100 and not 250.
    EXPECT_EQ(forms::SettingValue(GetParam().text, 100, 100, 250), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingValue,
                         testing::Values(ValueCase{"plain", "125", 125}, ValueCase{"blanks_around", " 150\r", 150},
                                         ValueCase{"empty", "", 100}, ValueCase{"below", "99", 100},
                                         ValueCase{"above", "251", 100}, ValueCase{"not_whole", "12a", 100},
                                         ValueCase{"too_large_for_an_int", "99999999999", 100}),
                         RowName());

TEST(SettingsText, FindsTheFirstLineNamingTheSetting) {
    // The first of two matching lines wins, and the value keeps the carriage return before the
    // line feed.
    EXPECT_EQ(forms::SettingIn("[General]\r\nZoom=125\r\nZoom=150\r\n", "Zoom"), "125\r");
    // Blanks around the name are ignored, but the one after the equals sign stays in the value.
    EXPECT_EQ(forms::SettingIn(" Zoom = 7", "Zoom"), " 7");
    EXPECT_EQ(forms::SettingIn("ZoomX=7\nX=Zoom", "Zoom"), std::nullopt);
    EXPECT_EQ(forms::SettingIn("", "Zoom"), std::nullopt);
}

TEST(SettingsText, WritesOneLineAndKeepsTheOthers) {
    // An empty text gains the section heading before the setting.
    EXPECT_EQ(forms::WithSetting("", "Zoom", "125"), "[General]\nZoom=125\n");
    EXPECT_EQ(forms::WithSetting("[General]\nA=1\nZoom=100\nB=2", "Zoom", "125"), "[General]\nA=1\nZoom=125\nB=2");
    // A setting not yet there is appended, after a line feed that ends the unfinished last line.
    EXPECT_EQ(forms::WithSetting("[General]\nA=1", "Zoom", "125"), "[General]\nA=1\nZoom=125\n");
}

}  // namespace
