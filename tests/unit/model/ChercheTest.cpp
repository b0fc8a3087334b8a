/*
 * Runs the search command on a list of text lines and a text value, and checks the positions as
 * text or the error message. Press turns both endings into one Outcome, so a row can expect
 * either. WatchedLines records each line read, which lets the later tests pin the order of
 * reading: the line count is checked first, then the lines in turn, then the value.
 */
#include "window/model/Cherche.h"

#include <gtest/gtest.h>

#include "platform/Conversions.h"
#include "tests/unit/RowName.h"
#include "window/model/Deroulement.h"

#include <string>
#include <vector>

namespace {

// Lines that remember which of them were read.
class WatchedLines final : public forms::TStrings {
public:
    explicit WatchedLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    int Count() const override { return static_cast<int>(lines_.size()); }
    std::string operator[](int k) const override {
        // Records the index, from 0, before the line is handed out, so repeated reads show up as
        // repeated entries.
        read_.push_back(k);
        return lines_[static_cast<std::size_t>(k)];
    }
    const std::vector<int>& Read() const { return read_; }

private:
    std::vector<std::string> lines_;
    // Mutable because operator[] is const in the interface yet has to add to the record.
    mutable std::vector<int> read_;
};

// On failure both positions are empty texts, which differs from "0" and "0" for a value that is
// absent.
struct Outcome {
    std::string De;
    std::string A;
    std::string error;  // the message when the command failed
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "{" << o.De << ", " << o.A << ", \"" << o.error << "\"}";
}

Outcome Press(const forms::TStrings& lines, std::string_view x) {
    try {
        const vesk::Resultat r = vesk::Effectue(lines, x);
        return {forms::DecimalText(r.De), forms::DecimalText(r.A), ""};
    } catch (const forms::Exception& e) {
        return {"", "", e.Message()};
    }
}

// The temporary list lives until the inner Press returns, and the Outcome holds its own strings.
Outcome Press(std::vector<std::string> lines, std::string_view x) { return Press(forms::TStringList(std::move(lines)), x); }

Outcome Fails(const std::string& message) { return {"", "", message}; }

std::string NotInteger(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(std::to_string(i));
    return lines;
}

struct Case {
    std::string name;
    std::vector<std::string> lines;
    std::string x;
    Outcome expected;
};

class ChercheCases : public testing::TestWithParam<Case> {};

TEST_P(ChercheCases, GivesTheResultTextsOrTheError) {
    EXPECT_EQ(Press(GetParam().lines, GetParam().x), GetParam().expected);
}

const std::vector<std::string> kSeven{"1", "3", "5", "5", "5", "8", "9"};

// Lines and value are reduced modulo 256: 300 becomes 300 - 256 = 44, and -1 becomes 255. So
// {"-1", "0", "1"} is searched as 255, 0, 1, where the middle 0 sends the search for 255 to the
// right and it misses position 1. The row of 256 lines matters because 256 cut to a byte is 0,
// which would pass for an empty list.
INSTANTIATE_TEST_SUITE_P(
    Table, ChercheCases,
    testing::Values(
        Case{"empty_list", {}, "5", {"0", "0", ""}},
        Case{"run_found", kSeven, "5", {"3", "5", ""}},
        Case{"absent", kSeven, "7", {"0", "0", ""}},
        Case{"hex_and_negative_lines", {"0x10", "$FF"}, "-1", {"2", "2", ""}},
        Case{"value_reduced_to_its_low_byte", {"1", "44"}, "300", {"2", "2", ""}},
        Case{"line_reduced_to_its_low_byte", {"1", "300"}, "44", {"2", "2", ""}},
        Case{"sorted_as_integers_not_as_bytes", {"-1", "0", "1"}, "255", {"0", "0", ""}},
        Case{"leading_spaces_in_a_line", {"  7"}, "7", {"1", "1", ""}},
        Case{"trailing_space_in_a_line", {"7 "}, "7", Fails(NotInteger("7 "))},
        Case{"empty_line_between_numbers", {"1", "", "3"}, "3", Fails(NotInteger(""))},
        Case{"letters_after_valid_lines", {"1", "2", "abc"}, "2", Fails(NotInteger("abc"))},
        Case{"first_failing_line_is_reported", {"1", "zz", "yy"}, "q", Fails(NotInteger("zz"))},
        Case{"line_reported_before_the_value", {"x"}, "bad", Fails(NotInteger("x"))},
        Case{"empty_value_after_the_list", kSeven, "", Fails(NotInteger(""))},
        Case{"hundred_lines", Numbered(100), "100", {"100", "100", ""}},
        Case{"hundred_and_one_lines", Numbered(101), "5",
             Fails("La liste compte plus de 100\u00A0lignes\u00A0; elle en accepte 100 au plus")},
        Case{"two_hundred_fifty_six_lines_do_not_wrap_to_empty", Numbered(256), "5",
             Fails("La liste compte plus de 100\u00A0lignes\u00A0; elle en accepte 100 au plus")}),
    RowName{});

TEST(Cherche, StopsAtTheFirstFailingLine) {
    WatchedLines lines({"1", "2", "bad", "4", "5"});
    EXPECT_EQ(Press(lines, "1"), Fails(NotInteger("bad")));
    EXPECT_EQ(lines.Read(), (std::vector<int>{0, 1, 2}));
}

// A search reads each line once and keeps what it read; the steps of that
// search are taken from it, with nothing read again.
TEST(Cherche, ReadsEachLineOnceAndKeepsWhatItRead) {
    // The four lines after "1" differ from their byte's plain text in different ways: 300 and -1
    // change value, while " 7" and "$FF" keep their value and differ in spelling only.
    WatchedLines lines({"1", "300", " 7", "$FF", "-1"});
    const vesk::Resultat r = vesk::Effectue(lines, "300");
    EXPECT_EQ(lines.Read(), (std::vector<int>{0, 1, 2, 3, 4}));
    // The lines typed otherwise than as their byte are kept as typed; the
    // others are known by their byte.
    EXPECT_EQ(r.Donnees.Autres, (std::vector<vesk::Saisie::Autre>{{2, 300, "300"}, {3, 7, " 7"}, {4, 255, "$FF"}, {5, -1, "-1"}}));
    // Texte and Nombre take positions from 1. Position 1 is not among Autres, so its text "1"
    // comes from the byte.
    const std::vector<std::string> textes{r.Donnees.Texte(1), r.Donnees.Texte(2), r.Donnees.Texte(3), r.Donnees.Texte(4),
                                          r.Donnees.Texte(5)};
    EXPECT_EQ(textes, (std::vector<std::string>{"1", "300", " 7", "$FF", "-1"}));
    const std::vector<std::int32_t> nombres{r.Donnees.Nombre(1), r.Donnees.Nombre(2), r.Donnees.Nombre(3),
                                            r.Donnees.Nombre(4), r.Donnees.Nombre(5)};
    EXPECT_EQ(nombres, (std::vector<std::int32_t>{1, 300, 7, 255, -1}));
    EXPECT_EQ(r.Donnees.TexteX, "300");
    EXPECT_EQ(r.Donnees.NombreX, 300);
    // The number typed, 300, and the byte searched for, 300 - 256 = 44, are kept side by side.
    EXPECT_EQ(r.Donnees.X, 44);
    EXPECT_EQ(vesk::Derouler(r.Donnees).Etapes.back().De, r.De);
    // Still five reads after Derouler has run, so the steps came from the kept data.
    EXPECT_EQ(lines.Read().size(), 5u);
}

TEST(Cherche, RefusesALongListBeforeReadingAnyLine) {
    WatchedLines lines(Numbered(100000));
    EXPECT_EQ(Press(lines, "1"), Fails("La liste compte plus de 100\u00A0lignes\u00A0; elle en accepte 100 au plus"));
    // The count alone decides the refusal, so an oversized list costs no reading or conversion.
    EXPECT_TRUE(lines.Read().empty());
}

}  // namespace
