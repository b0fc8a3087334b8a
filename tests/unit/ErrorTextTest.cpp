// How an error quotes the user's text, and what reaches the error display.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ErrorText.h"
#include "platform/EventHandlers.h"
#include "platform/Exception.h"
#include "tests/unit/RowName.h"

namespace {

struct IsolationCase {
    const char* name;
    std::string text;
    std::string shown;
};

class Isolation : public testing::TestWithParam<IsolationCase> {};

// Text with right-to-left letters or direction controls is enclosed between U+2068 and U+2069, so
// that it cannot reorder the sentence around it. Plain left-to-right text comes back without any
// added character.
TEST_P(Isolation, KeepsTheTextsDirectionToItself) { EXPECT_EQ(forms::Isolated(GetParam().text), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(
    Table, Isolation,
    testing::Values(IsolationCase{"left_to_right_unchanged", "12abc", "12abc"},
                    IsolationCase{"right_to_left_override", "\u202E12abc", "\u2068\u202E12abc\u2069"},
                    IsolationCase{"hebrew_letters", "\u05D0\u05D1", "\u2068\u05D0\u05D1\u2069"},
                    IsolationCase{"an_isolate_left_open_is_closed", "\u20677", "\u2068\u20677\u2069\u2069"},
                    IsolationCase{"a_stray_closing_isolate_is_matched", "7\u2069", "\u2068\u20687\u2069\u2069"}),
    RowName());

TEST(ShownError, ShortensALongQuoteAndKeepsTheMessageWhole) {
    // The three parts are the words before the quote, the quoted text and the words after it.
    // Message joins them, while ShowError can shorten or mark the quote alone.
    const forms::EConvertError error("'", std::string(1000, '1'), "' is not a valid integer value");
    const forms::ShownError shown = forms::ShowError(error);
    EXPECT_EQ(shown.Text, "'" + std::string(20, '1') + "…' is not a valid integer value.");
    EXPECT_EQ(shown.Note, "Le texte cité compte 1000\u00A0caractères\u00A0; il est abrégé ici. Ctrl+C copie le message entier.");
    EXPECT_EQ(shown.Full, error.Message() + ".");

    // A right-to-left quote is set apart and the sentence marked left to right
    // for display; the copy is the message exactly.
    const forms::EConvertError hebrew("'", "12 \u05E9\u05DC", "' is not a valid integer value");
    EXPECT_EQ(forms::ShowError(hebrew).Text, "\u200E'\u2068" "12 \u05E9\u05DC\u2069' is not a valid integer value.");
    EXPECT_EQ(forms::ShowError(hebrew).Full, "'12 \u05E9\u05DC' is not a valid integer value.");

    // This exception is built from a single text with no quoted part, so nothing is shortened, the
    // note stays empty and only the final full stop is added.
    const forms::ShownError plain = forms::ShowError(forms::Exception("La liste compte plus de 100 lignes"));
    EXPECT_EQ(plain.Text, "La liste compte plus de 100 lignes.");
    EXPECT_TRUE(plain.Note.empty());
}

// A character that shows nothing is written as its code where it stands in
// the quote, so that the quote never looks like a number it is not; the copy
// keeps the text exactly.
struct InvisibleCase {
    const char* name;
    std::string typed;
    std::string shown;
};

class InvisibleInAQuote : public testing::TestWithParam<InvisibleCase> {};

TEST_P(InvisibleInAQuote, IsWrittenAsItsCode) {
    const forms::EConvertError error("'", GetParam().typed, "' is not a valid integer value");
    EXPECT_EQ(forms::ShowError(error).Text, GetParam().shown);
    std::string full = "'";  // appended: MinGW's GCC warns wrongly of "'" + a string
    full += GetParam().typed;
    full += "' is not a valid integer value.";
    EXPECT_EQ(forms::ShowError(error).Full, full);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InvisibleInAQuote,
    testing::Values(InvisibleCase{"right_to_left_mark_first", "\u200F12", "'<U+200F>12' is not a valid integer value."},
                    InvisibleCase{"zero_width_space_after", "2\u200B", "'2<U+200B>' is not a valid integer value."},
                    InvisibleCase{"byte_order_mark", "\uFEFF7", "'<U+FEFF>7' is not a valid integer value."},
                    InvisibleCase{"soft_hyphen_inside", "1\u00AD2", "'1<U+00AD>2' is not a valid integer value."},
                    InvisibleCase{"override_no_longer_turns_it", "\u202E12abc", "'<U+202E>12abc' is not a valid integer value."},
                    InvisibleCase{"tag_character_beyond_the_plane", "5\U000E0041", "'5<U+E0041>' is not a valid integer value."},
                    InvisibleCase{"hebrew_still_isolated_with_its_mark", "\u05D0\u200F",
                                  "\u200E'\u2068\u05D0<U+200F>\u2069' is not a valid integer value."},
                    InvisibleCase{"a_visible_space_stays", "1 2", "'1 2' is not a valid integer value."}),
    RowName());

TEST(ShownError, APlainMessageIsShownAsItIs) {
    const forms::ShownError plain = forms::ShowError(forms::Exception("La liste compte plus de 100 lignes"));
    EXPECT_EQ(plain.Text, "La liste compte plus de 100 lignes.");
    EXPECT_TRUE(plain.Note.empty());
}

// The display takes a forms::Exception, so other types have to be converted on the way: a standard
// exception arrives with its what() text, and a thrown int as "Unknown error". CallEventHandler
// must let none of them out, or the test would end at that call.
TEST(ErrorDisplay, AnExceptionLeavingAHandlerReachesIt) {
    std::vector<std::string> shown;
    forms::SetErrorDisplay([&](const forms::Exception& e) { shown.push_back(e.Message()); });
    forms::CallEventHandler([] { throw forms::EConvertError("bad"); });
    forms::CallEventHandler([] { throw std::runtime_error("other"); });
    forms::CallEventHandler([] { throw 42; });
    // A handler that returns normally must not reach the display; the exact three-entry list below
    // checks this.
    forms::CallEventHandler([] {});
    // The display holds a reference to the local vector, so it is removed before the test returns.
    // A later error would otherwise write to a vector that no longer exists.
    forms::SetErrorDisplay(nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"bad", "other", "Unknown error"}));
}

}  // namespace
