/*
 * Checks how a window title is made from an executable's path: the folders go, the name is cut at
 * its first full stop, and what follows its first character turns to lower case.
 */
#include "platform/Title.h"

#include <gtest/gtest.h>

#include "tests/unit/RowName.h"

namespace {

struct TitleCase {
    std::string name;
    std::string path;
    std::string title;
};

// The literal in "broken_utf8_kept" is split because the hexadecimal escape would otherwise take
// in the letter after it.
const TitleCase kTitles[] = {
    {"plain", "/usr/bin/dichotomie", "dichotomie"},
    {"cut_at_the_first_full_stop", "/opt/x/Dicho.tomie.bin", "Dicho"},
    {"rest_in_lower_case", "DICHOTOMIE", "Dichotomie"},
    {"first_character_kept", "/a/xYZ", "xyz"},
    {"windows_path", "C:\\Program Files\\Dichotomie\\DICHOTOMIE.EXE", "Dichotomie"},
    {"accented_letters", "/x/ÉTAPE.bin", "Étape"},
    {"cyrillic", "ПОИСК", "Поиск"},
    {"broken_utf8_kept", "AB\xff" "C", "Ab\xff" "c"},
    {"empty", "", ""},
};

class Titles : public testing::TestWithParam<TitleCase> {};

TEST_P(Titles, FromTheExecutablesName) { EXPECT_EQ(forms::TitleFromExecutable(GetParam().path), GetParam().title); }

INSTANTIATE_TEST_SUITE_P(Table, Titles, testing::ValuesIn(kTitles), RowName{});

}  // namespace
