// What a text control does with a paste.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/PasteRules.h"
#include "tests/unit/RowName.h"

namespace {

using forms::FewestListLines;

struct LinesCase {
    const char* name;
    std::u16string text;
    // 0 means the width is not known yet: nothing wraps, so 45 digits are one line.
    int charsPerLine;
    int lines;
};

class FewestLines : public testing::TestWithParam<LinesCase> {};

// The limit is 100 for every row, so an expected 101 means only "more than 100".
TEST_P(FewestLines, CountsWhatAListWouldShowAtTheLeast) {
    EXPECT_EQ(FewestListLines(GetParam().text, GetParam().charsPerLine, 100), GetParam().lines);
}

// 45 digits at 20 a line take 20, 20 and 5, three lines. A break ends a line rather than starting
// one: "1\n\n" is the line "1" and one empty line, with nothing counted after the last break.
INSTANTIATE_TEST_SUITE_P(
    Table, FewestLines,
    testing::Values(LinesCase{"empty", u"", 20, 0}, LinesCase{"one_line", u"12", 20, 1},
                    LinesCase{"a_last_empty_line_is_not_counted", u"1\n2\n", 20, 2},
                    LinesCase{"an_empty_line_between_counts", u"1\n\n2", 20, 3},
                    LinesCase{"two_line_breaks_at_the_end", u"1\n\n", 20, 2},
                    LinesCase{"CR_LF_is_one_break", u"1\r\n2\r\n", 20, 2}, LinesCase{"lone_CRs", u"1\r2\r3", 20, 3},
                    LinesCase{"line_and_paragraph_separators", u"1\u20282\u20293", 20, 3},
                    LinesCase{"a_long_line_wraps", std::u16string(45, u'1'), 20, 3},
                    LinesCase{"no_wrapping_before_the_memo_is_sized", std::u16string(45, u'1'), 0, 1},
                    LinesCase{"counting_stops_past_the_limit", std::u16string(100000, u'\n'), 20, 101}),
    RowName());

// However long a paste, reading stops once the lines are known too many: a
// paste of megabytes is refused after a few thousand characters.
TEST(PasteRules, ReadingStopsPastTheLimit) {
    // The two extremes: a text that only wraps, and one that breaks after each digit.
    const std::u16string oneLine(1000000, u'1');
    std::u16string shortLines;
    for (int i = 0; i < 500000; ++i) shortLines += u"7\n";
    for (const std::u16string_view text : {std::u16string_view(oneLine), std::u16string_view(shortLines)}) {
        forms::ListLineCounter counter(20, 100);
        // The counter takes its text in pieces. The second Add of the long text comes when the
        // limit is already passed and must read next to nothing.
        counter.Add(u"5\n");
        counter.Add(text);
        counter.Add(text);
        EXPECT_EQ(counter.Lines(), 101);
        // The bound is the 2 characters of "5\n" plus 101 lines of 20, which is 2022, against the
        // 2,000,000 characters offered.
        EXPECT_LE(counter.Read(), 2u + 101u * 20u);
    }
}

// A spreadsheet's cell comes with one line break: a single-line edit takes
// the cell's text; anything more is still several lines.
TEST(PasteRules, OneLastLineBreakIsDroppedForAnEdit) {
    EXPECT_EQ(forms::WithoutLastLineBreak(u"5\r\n"), u"5");
    EXPECT_EQ(forms::WithoutLastLineBreak(u"5\n"), u"5");
    EXPECT_EQ(forms::WithoutLastLineBreak(u"5\r"), u"5");
    EXPECT_EQ(forms::WithoutLastLineBreak(u"5"), u"5");
    // Only one break goes, so this text still holds a line break and an edit can refuse it as
    // several lines.
    EXPECT_EQ(forms::WithoutLastLineBreak(u"5\n\n"), u"5\n");
    EXPECT_EQ(forms::WithoutLastLineBreak(u"5\n6"), u"5\n6");
}

TEST(PasteRules, LineBreaksBecomeTheControls) {
    // CR LF has to be matched before a lone CR or LF; taken as two breaks, it would put an empty
    // line between 2 and 3.
    EXPECT_EQ(forms::WithLineBreaks(u"1\r2\r\n3\n4", u"\r\n"), u"1\r\n2\r\n3\r\n4");
    EXPECT_EQ(forms::WithLineBreaks(u"1\r2\r\n3\n", u"\n"), u"1\n2\n3\n");
}

TEST(PasteRules, RefusalsSayWhy) {
    EXPECT_EQ(forms::MemoPasteRefusal(u"", std::u16string(2000, u'1'), u"", 20, 100), std::nullopt);
    EXPECT_EQ(forms::MemoPasteRefusal(u"", std::u16string(2001, u'1'), u"", 20, 100),
              "Collage refusé\u00A0: la liste compterait plus de 100\u00A0lignes\u00A0; elle en accepte 100 au plus");
    // What the memo keeps around the paste counts with it, as one text.
    EXPECT_EQ(forms::MemoPasteRefusal(std::u16string(99, u'\n'), u"5", u"\n6", 20, 100),
              "Collage refusé\u00A0: la liste compterait plus de 100\u00A0lignes\u00A0; elle en accepte 100 au plus");
    EXPECT_EQ(forms::MemoPasteRefusal(std::u16string(98, u'\n') + u"1\r", u"\n5\r", u"\n", 20, 100), std::nullopt);
    EXPECT_EQ(forms::EditPasteRefusal(u"5\n6", 3, false),
              "Collage refusé\u00A0: le texte compte plusieurs lignes\u00A0; ce champ n’en prend qu’une");
    EXPECT_EQ(forms::EditPasteRefusal(u"5", 1001, false),
              "Texte refusé\u00A0: le champ compterait 1001\u00A0caractères\u00A0; il en accepte 1000 au plus");
    EXPECT_EQ(forms::EditPasteRefusal(u"5", 1000, false), std::nullopt);
    EXPECT_EQ(forms::ClipboardRefusal(std::u16string(u"1\n2\0" u"3", 5)),
              "Collage refusé\u00A0: le texte contient un caractère nul, que ce champ ne peut pas garder");
    EXPECT_EQ(forms::ClipboardRefusal(std::u16string(u"12\0\0", 4)), std::nullopt);  // the buffer's own end
}

// What wine's edit control cannot show without stopping the program: a mark
// of a right-to-left script on a character that is not right to left, after
// a right-to-left letter; a mark on its own letter, or with nothing right to
// left before it, is shown.
TEST(PasteRules, WhatASystemCannotShowIsRefused) {
    const struct {
        const char* name;
        std::u16string text;
        bool refused;
    } rows[] = {
        {"the_monkeys_eight_scripts", u"\u07E9\u1830\u0AA0\u0481\u0C18\u1379\u0A95\u05B4", true},
        {"hebrew_a_latin_letter_a_point", u"\u05D0A\u05B4", true},
        {"hebrew_a_digit_a_point", u"\u05D01\u05B4", true},
        {"arabic_a_latin_letter_a_vowel", u"\u0627A\u064E", true},
        {"a_point_on_its_own_letter", u"\u05D0\u05B4A", false},
        {"a_point_after_a_space", u"\u05D0 \u05B4", false},
        {"nothing_right_to_left_before", u"A\u05B4", false},
        {"a_latin_accent", u"\u05D0A\u0301", false},
        {"a_number", u"12", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<std::string> refusal = forms::UnshowableRefusal(row.text);
        EXPECT_EQ(refusal.has_value(), row.refused);
        if (refusal) {
            EXPECT_EQ(refusal->rfind("Collage refusé\u00A0: ce texte met un signe", 0), 0u);
        }
    }
}

}  // namespace
