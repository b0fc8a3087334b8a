/*
 * Checks the step-by-step record that vesk::Derouler makes of a search for X in a list of numbers
 * given as text. The search halves a zone until it meets X, then walks down and up from there to
 * find both ends of the group of equal entries. The tests compare the steps, their sentences, the
 * pseudocode lines they mark and the descriptions of the cells with fixed expectations. The last
 * one runs search::Recherche on the same random tables and requires the same result from both.
 */
#include "window/Deroulement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "RowName.h"
#include "platform/Exception.h"
#include "search/Recherche.h"

namespace {

using search::Byte;
using search::Position;

// A step as one line: Debut Fin Milieu, the position read and its entry ("-"
// when none), and the decision.
std::string Row(const vesk::Etape& e) {
    // Positions start at 1, so a Lue of 0 means that nothing was read. ValeurLue is tested for
    // presence rather than for zero, so an entry of 0 still prints as 0.
    const auto n = [](unsigned v) { return std::to_string(v); };
    return n(e.Debut) + " " + n(e.Fin) + " " + n(e.Milieu) + " " + (e.Lue ? n(e.Lue) : "-") + " " +
           (e.ValeurLue ? n(*e.ValeurLue) : "-") + " | " + e.Decision;
}

vesk::Deroulement Derouler(std::vector<std::string> lines, const std::string& x) {
    return vesk::Derouler(forms::TStringList(std::move(lines)), x);
}

struct Case {
    std::string name;
    std::vector<std::string> lines;
    std::string x;
    std::vector<std::string> rows;
};

// The value 5 fills positions 3 to 5 and the first middle is (1 + 7) / 2 = 4, so a search for 5
// hits at once and has to walk both ways.
const std::vector<std::string> kSeven{"1", "3", "5", "5", "5", "8", "9"};

// In run_found both walks start at the middle, so T[4] is read three times: by the test, by i and
// by j. The walk down stops at i = 2 and gives De = i + 1 = 3; the walk up stops at j = 6 and
// gives A = j - 1 = 5. Each halving row shows the zone after the change beside the entry that
// caused it: reading T[4] = 5 for X = 7 gives 5 7 6. An empty zone has the middle (1 + 0) / 2 = 0
// and reads nothing.
const Case kCases[] = {
    {"run_found", kSeven, "5",
     {"1 7 4 - - | zone 1 à 7", "1 7 4 4 5 | trouvé", "1 7 4 4 5 | i := 3", "1 7 4 3 5 | i := 2",
      "1 7 4 2 3 | De := 3", "1 7 4 4 5 | j := 5", "1 7 4 5 5 | j := 6", "1 7 4 6 8 | A := 5",
      "1 7 4 - - | de 3 à 5"}},
    {"absent_between_entries", kSeven, "7",
     {"1 7 4 - - | zone 1 à 7", "5 7 6 4 5 | Debut := 5", "5 5 5 6 8 | Fin := 5",
      "5 5 5 5 5 | absent", "5 5 5 - - | 0 et 0"}},
    {"empty_list", {}, "5", {"1 0 0 - - | zone 1 à 0", "1 0 0 - - | 0 et 0"}},
    {"range_closes_below_position_1", {"5", "7"}, "3",
     {"1 2 1 - - | zone 1 à 2", "1 0 0 1 5 | Fin := 0", "1 0 0 - - | absent", "1 0 0 - - | 0 et 0"}},
    {"first_entry_alone", {"3"}, "3",
     {"1 1 1 - - | zone 1 à 1", "1 1 1 1 3 | trouvé", "1 1 1 1 3 | De := 1", "1 1 1 1 3 | A := 1",
      "1 1 1 - - | de 1 à 1"}},
};

class DeroulementCases : public testing::TestWithParam<Case> {};

TEST_P(DeroulementCases, StepsAsTheSearchTakesThem) {
    const vesk::Deroulement d = Derouler(GetParam().lines, GetParam().x);
    std::vector<std::string> rows;
    for (const vesk::Etape& e : d.Etapes) rows.push_back(Row(e));
    EXPECT_EQ(rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Table, DeroulementCases, testing::ValuesIn(kCases), RowName{});

TEST(Deroulement, SentencesSayWhatEachStepDoes) {
    const vesk::Deroulement found = Derouler(kSeven, "5");
    EXPECT_EQ(found.Etapes[1].Phrase, "T[4] = 5 est égal à X = 5 : trouvé, on cherche les bornes du groupe.");
    EXPECT_EQ(found.Etapes[4].Phrase, "i = 2 : T[2] = 3 ≠ X, donc De = 3.");
    EXPECT_EQ(found.Etapes.back().Phrase, "Résultat : X est aux positions 3 à 5 (de = 3, à = 5).");
    const vesk::Deroulement absent = Derouler(kSeven, "7");
    EXPECT_EQ(absent.Etapes[1].Phrase, "X = 7 est plus grand que T[4] = 5 : Debut := 5 ; la zone est 5 à 7, nouveau Milieu = 6.");
    EXPECT_EQ(Derouler({"5", "7"}, "3").Etapes[1].Phrase,
              "X = 3 est plus petit que T[1] = 5 : Fin := 0 ; la zone est vide (Fin < Debut), nouveau Milieu = 0.");
    EXPECT_EQ(Derouler({"5", "7"}, "3").Etapes[2].Phrase, "Fin < Debut : la zone est vide, X n'est pas dans la liste.");
    EXPECT_EQ(absent.Etapes.back().Phrase, "Résultat : 0 et 0, X n'est pas dans la liste.");
    // Ligne is a zero-based index into Pseudocode, and it has to point at a line that has text.
    for (const vesk::Etape& e : found.Etapes) {
        EXPECT_LT(e.Ligne, static_cast<int>(vesk::Pseudocode().size()));
        EXPECT_FALSE(vesk::Pseudocode()[static_cast<std::size_t>(e.Ligne)].empty());
    }
}

// Every step marks each line of the algorithm it runs: a halving pass the loop
// test, its branch and the new Milieu; the found test alone; its action only
// when it is taken; a walk's read its loop, and the line that sets the bound
// when the walk stops there.
struct LinesCase {
    const char* name;
    std::vector<std::string> list;
    std::string x;
    std::vector<std::vector<int>> lines;  // per step
};

class MarkedLines : public testing::TestWithParam<LinesCase> {};

TEST_P(MarkedLines, EachStepMarksTheLinesItRuns) {
    const vesk::Deroulement d = Derouler(GetParam().list, GetParam().x);
    std::vector<std::vector<int>> lines;
    for (const vesk::Etape& e : d.Etapes) {
        lines.push_back(e.Lignes);
        // Ligne is the one line a step is about and Lignes all those it runs, so the first must be
        // among the second.
        EXPECT_NE(std::find(e.Lignes.begin(), e.Lignes.end(), e.Ligne), e.Lignes.end()) << "the line it is about";
    }
    EXPECT_EQ(lines, GetParam().lines);
}

// Read beside the rows of kCases for the same input: {1, 3, 4} is the step that moves Debut, and
// {1, 2, 4} the one that moves Fin. A walk marks 7 or 9 alone while it goes on, and adds 8 or 10
// when it sets De or A. With an empty list the found test has no step of its own, so the result
// step marks 5 and 6 together.
INSTANTIATE_TEST_SUITE_P(
    Table, MarkedLines,
    testing::Values(
        LinesCase{"found_at_once_then_walked", kSeven, "5",
                  {{0}, {5}, {7}, {7}, {7, 8}, {9}, {9}, {9, 10}, {8, 10}}},
        LinesCase{"two_halvings_then_absent", kSeven, "7", {{0}, {1, 3, 4}, {1, 2, 4}, {5}, {6}}},
        LinesCase{"empty_list", {}, "7", {{0}, {5, 6}}},
        LinesCase{"range_closes_below_position_1", {"5", "7"}, "3", {{0}, {1, 2, 4}, {5}, {6}}}),
    RowName{});

// A halving step marks the cell it compared, and the new middle apart from it.
TEST(Deroulement, HalvingStepMarksTheComparedCellAndTheNewMiddle) {
    const vesk::Deroulement d = Derouler({"1", "3", "5", "7", "9", "11", "13", "15", "17", "19"}, "13");
    // The first middle is (1 + 10) / 2 = 5. T[5] = 9 is below 13, so the zone becomes 6 to 10 with
    // the middle (6 + 10) / 2 = 8. The compared cell 5 is therefore already outside the zone that
    // this step shows.
    const vesk::Etape& e = d.Etapes[1];
    EXPECT_EQ(e.Phrase, "X = 13 est plus grand que T[5] = 9 : Debut := 6 ; la zone est 6 à 10, nouveau Milieu = 8.");
    const vesk::Marque compared = d.MarqueDe(e, 5);
    const vesk::Marque middle = d.MarqueDe(e, 8);
    EXPECT_TRUE(compared.Comparee && !compared.Milieu && !compared.DansLaZone);
    EXPECT_TRUE(middle.Milieu && !middle.Comparee && middle.DansLaZone);
    EXPECT_EQ(vesk::TexteMarque(8, middle), "8 M");
    EXPECT_EQ(vesk::TexteLu(d, e), "T[5] = 9 < X");
    EXPECT_EQ(vesk::TexteLu(d, d.Etapes[2]), "T[8] = 15 > X");
    EXPECT_EQ(vesk::TexteLu(d, d.Etapes[0]), "");
    EXPECT_EQ(d.DescriptionCellule(e, 5), "position 5, valeur 9, hors de la zone, comparée à X");
}

TEST(Deroulement, HundredEqualEntriesAreWalkedToBothEnds) {
    const vesk::Deroulement d = Derouler(std::vector<std::string>(100, "5"), "5");
    ASSERT_EQ(d.Etapes.size(), 1u + 1u + 50u + 51u + 1u);  // start, test, i from 50 to 1, j from 50 to 100, result
    EXPECT_EQ(d.Etapes.back().De, 1);
    EXPECT_EQ(d.Etapes.back().A, 100);
    // One found test, 50 reads going down from position 50 to 1 and 51 going up from 50 to 100.
    // The start and the result read nothing, which makes 104 steps but 102 comparisons.
    EXPECT_EQ(d.Comparaisons, 102);
    EXPECT_EQ(d.ComparaisonsBalayage, 100);
}

TEST(Deroulement, CellsShowTheTextWhereItIsNotTheByte) {
    const vesk::Deroulement d = Derouler({"7", "300", "-1", "$FF", " 7", "007"}, "7");
    std::vector<bool> differ;
    std::vector<int> values;
    for (const vesk::Cellule& c : d.Cellules) {
        differ.push_back(c.TexteDiffere);
        values.push_back(c.Valeur);
    }
    EXPECT_EQ(values, (std::vector<int>{7, 44, 255, 255, 7, 7}));
    // A cell differs when its text is not the plain decimal form of its byte. 300 becomes 300 -
    // 256 = 44, while " 7" and "007" keep the value 7 but are still marked.
    EXPECT_EQ(differ, (std::vector<bool>{false, true, true, true, true, true}));
    EXPECT_EQ(d.DescriptionCellule(d.Etapes[0], 2), "position 2, valeur 44, lue de « 300 », dans la zone");
    EXPECT_EQ(vesk::TexteValeur(d.Cellules[1]), "44*");
    EXPECT_EQ(vesk::TexteValeur(d.Cellules[0]), "7");
    EXPECT_NE(vesk::Legende(d).find("* : "), std::string::npos);
    EXPECT_EQ(vesk::Legende(Derouler({"7"}, "7")).find("* : "), std::string::npos);
}

TEST(Deroulement, ListOutOfOrderAsBytesIsNamed) {
    // In order as integers, but as bytes the list is 255, 0, 1. The search for 255 reads 0 at
    // position 2, moves Debut to 3, reads 1 there and ends with 0 and 0, although position 1 holds
    // 255.
    const vesk::Deroulement d = Derouler({"-1", "0", "1"}, "255");
    ASSERT_TRUE(d.Desordre);
    EXPECT_EQ(*d.Desordre, 1);
    EXPECT_EQ(d.Avertissement,
              "La liste n'est pas en ordre croissant : position 1 (255) > position 2 (0). La recherche peut manquer X."
              " Les nombres sont lus comme des octets, de 0 à 255 (-1 devient 255).");
    EXPECT_EQ(d.Etapes.back().De, 0);  // still exactly what the search gives
    EXPECT_FALSE(Derouler(kSeven, "5").Desordre);
}

TEST(Deroulement, FailsAsTheCommandDoes) {
    EXPECT_THROW(Derouler({"1", "abc"}, "1"), forms::EConvertError);
    EXPECT_THROW(Derouler(std::vector<std::string>(101, "1"), "1"), forms::Exception);
}

// On random tables, sorted and not: the last step is what Recherche writes,
// and every position shown is one the search could read.
TEST(Deroulement, MatchesTheSearchOnRandomTables) {
    std::mt19937 random(12345);
    for (int round = 0; round < 5000; ++round) {
        const int n = std::uniform_int_distribution<int>(0, 100)(random);
        std::vector<int> entries(static_cast<std::size_t>(n));
        // A small spread fills the table with equal entries, which gives the walks long groups:
        // with 1 there are only zeros and ones.
        const int spread = std::uniform_int_distribution<int>(1, 255)(random);
        for (int& v : entries) v = std::uniform_int_distribution<int>(0, spread)(random);
        if (round % 2 == 0) std::sort(entries.begin(), entries.end());
        const int x = std::uniform_int_distribution<int>(0, spread)(random);

        std::vector<std::string> lines;
        search::Table T;
        for (int k = 0; k < n; ++k) {
            lines.push_back(std::to_string(entries[static_cast<std::size_t>(k)]));
            T[static_cast<Position>(k + 1)] = static_cast<Byte>(entries[static_cast<std::size_t>(k)]);
        }
        // 77 differs from the 0 that stands for absent, so if Recherche left an output unwritten
        // in that case, the comparison below would fail.
        Position De = 77;
        Position A = 77;
        search::Recherche(static_cast<Byte>(x), static_cast<Byte>(n), T, De, A);
        const vesk::Deroulement d = Derouler(lines, std::to_string(x));

        ASSERT_EQ(d.Etapes.back().Quoi, vesk::Phase::Resultat);
        ASSERT_EQ(d.Etapes.back().De, De) << "round " << round;
        ASSERT_EQ(d.Etapes.back().A, A) << "round " << round;
        int compared = 0;
        for (const vesk::Etape& e : d.Etapes) {
            ASSERT_GE(e.Debut, 1);
            ASSERT_LE(e.Fin, n);
            // The slack of one allows for a zone that has closed, where Fin = Debut - 1 and the
            // middle falls on Fin, as in 1 0 0.
            ASSERT_GE(e.Milieu + 1, e.Debut);
            ASSERT_LE(e.Milieu, std::max<int>(e.Fin, 0));
            if (e.Lue) {
                ASSERT_LE(e.Lue, n);
                ASSERT_EQ(*e.ValeurLue, T[e.Lue]);
                ++compared;
            }
            // Only the walks are held to the zone. A halving step shows its new bounds beside the
            // old middle it read, which lies just outside them.
            if (e.Quoi == vesk::Phase::PremiereBorne || e.Quoi == vesk::Phase::DerniereBorne) {
                ASSERT_GE(e.Lue, e.Debut);
                ASSERT_LE(e.Lue, e.Fin);
            }
        }
        ASSERT_EQ(compared, d.Comparaisons);
    }
}

}  // namespace
