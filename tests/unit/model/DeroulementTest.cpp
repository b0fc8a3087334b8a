/*
 * Checks the step-by-step account of the search: each step's bounds, position read, decision,
 * sentence and marked algorithm lines, then the texts, costs and warnings built around the steps.
 * Most tests pass typed lines and a value through the local Derouler and compare parts of the
 * vesk::Deroulement it returns. A random test ties the last step to what search::Recherche writes
 * for the same bytes, so the account cannot drift from the search. The remaining tests cover the
 * notation, typography, durations, zoom sizes and grid cells used for display.
 */
#include "window/model/Algorithme.h"
#include "window/model/Deroulement.h"
#include "window/model/Grille.h"
#include "window/model/Reglages.h"
#include "window/model/Texte.h"
#include "window/model/Variantes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "tests/unit/RowName.h"
#include "tests/unit/model/ProgramAlgorithm.h"
#include "platform/Exception.h"
#include "search/Recherche.h"

namespace {

using search::Byte;
using search::Position;

// A step as one line: Debut Fin Milieu, the position read and its entry ("-"
// when none), and the decision.
std::string Row(const vesk::Etape& e) {
    // Taking an unsigned makes byte-sized fields print as numbers.
    const auto n = [](unsigned v) { return std::to_string(v); };
    // Lue is 0 when the step reads nothing, which is free for that use because positions start at
    // 1. ValeurLue is dereferenced only when it holds a value.
    return n(e.Debut) + " " + n(e.Fin) + " " + n(e.Milieu) + " " + (e.Lue ? n(e.Lue) : "-") + " " +
           (e.ValeurLue ? n(*e.ValeurLue) : "-") + " | " + e.Decision;
}

// Wraps the lines in the list type vesk::Derouler accepts, so the tests can write them as plain
// strings; errors in the input come through as exceptions.
vesk::Deroulement Derouler(std::vector<std::string> lines, const std::string& x) {
    return vesk::Derouler(forms::TStringList(std::move(lines)), x);
}

struct Case {
    std::string name;
    std::vector<std::string> lines;
    std::string x;
    std::vector<std::string> rows;
};

const std::vector<std::string> kSeven{"1", "3", "5", "5", "5", "8", "9"};

// A row shows the bounds as they are after the decision, but the position read is the one compared
// before it. For X = 7, the row "5 7 6 4 5" has read T[4] = 5, moved Debut to 5 and set Milieu to
// (5 + 7) div 2 = 6. For X = 5, i walks 4, 3, 2 and stops on the 3, so De = 2 + 1 = 3; j walks 4,
// 5, 6 and stops on the 8, so A = 6 - 1 = 5.
const Case kCases[] = {
    {"run_found", kSeven, "5",
     {"1 7 4 - - | Debut := 1, Fin := 7", "1 7 4 4 5 | trouvé", "1 7 4 4 5 | i := 3", "1 7 4 3 5 | i := 2",
      "1 7 4 2 3 | De := 3", "1 7 4 4 5 | j := 5", "1 7 4 5 5 | j := 6", "1 7 4 6 8 | A := 5",
      "1 7 4 - - | de 3 à 5"}},
    {"absent_between_entries", kSeven, "7",
     {"1 7 4 - - | Debut := 1, Fin := 7", "5 7 6 4 5 | Debut := 5", "5 5 5 6 8 | Fin := 5",
      "5 5 5 5 5 | absent", "5 5 5 - - | 0 et 0"}},
    {"empty_list", {}, "5", {"1 0 0 - - | Debut := 1, Fin := 0", "1 0 0 - - | 0 et 0"}},
    {"range_closes_below_position_1", {"5", "7"}, "3",
     {"1 2 1 - - | Debut := 1, Fin := 2", "1 0 0 1 5 | Fin := 0", "1 0 0 - - | absent", "1 0 0 - - | 0 et 0"}},
    {"first_entry_alone", {"3"}, "3",
     {"1 1 1 - - | Debut := 1, Fin := 1", "1 1 1 1 3 | trouvé", "1 1 1 1 3 | De := 1", "1 1 1 1 3 | A := 1",
      "1 1 1 - - | à la position 1"}},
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
    EXPECT_EQ(found.Etapes[1].Phrase,
              "T[4] = 5 est égal à X = 5, X est trouvé\u00A0; on cherche maintenant sa première et sa dernière position.");
    // The first read of a walk names the walk and its start; later reads, such as i = 2, give the
    // index and the comparison alone.
    EXPECT_EQ(found.Etapes[2].Phrase,
              "parcours séquentiel vers la gauche depuis Milieu, i = 4\u00A0; T[4] = 5 est égal à X, on recule, i\u00A0:=\u00A03.");
    EXPECT_EQ(found.Etapes[4].Phrase, "i = 2\u00A0; T[2] = 3 est différent de X, donc De\u00A0:=\u00A03.");
    EXPECT_EQ(found.Etapes[5].Phrase,
              "parcours séquentiel vers la droite depuis Milieu, j = 4\u00A0; T[4] = 5 est égal à X, on avance, j\u00A0:=\u00A05.");
    EXPECT_EQ(found.Etapes.back().Phrase, "X est aux positions 3 à 5 (De = 3, A = 5).");
    // The walk stops at the bound with X still under it, so De is i itself, 1, where a stop on a
    // different entry gives i + 1.
    EXPECT_EQ(Derouler({"3"}, "3").Etapes[2].Phrase,
              "parcours séquentiel vers la gauche depuis Milieu, i = 1 = Debut\u00A0; T[1] = 3 est égal à X, donc De\u00A0:=\u00A01.");
    EXPECT_EQ(Derouler({"3"}, "3").Etapes.back().Phrase, "X est à la position 1 (De = 1, A = 1).");
    const vesk::Deroulement absent = Derouler(kSeven, "7");
    EXPECT_EQ(absent.Etapes[1].Phrase,
              "X = 7 est plus grand que T[4] = 5, donc Debut\u00A0:=\u00A05\u00A0; la zone va de 5 à 7, nouveau Milieu = 6.");
    EXPECT_EQ(absent.Etapes[3].Phrase, "il ne reste que T[5] = 5, qui est différent de X = 7, donc X n’est pas dans la liste.");
    // With Debut = 1 and Fin = 0, Milieu is (1 + 0) div 2 = 0, which is no position, so the next
    // sentence has no entry to compare.
    EXPECT_EQ(Derouler({"5", "7"}, "3").Etapes[1].Phrase,
              "X = 3 est plus petit que T[1] = 5, donc Fin\u00A0:=\u00A00\u00A0; la zone est vide (Fin < Debut), nouveau Milieu = 0.");
    EXPECT_EQ(Derouler({"5", "7"}, "3").Etapes[2].Phrase, "la zone est vide (Fin < Debut), donc X n’est pas dans la liste.");
    // Here the range closes with Milieu still in the list: Debut goes to 3, T[3] = 5 is above 4 so
    // Fin = 2, and Milieu = (3 + 2) div 2 = 2. The sentence must therefore give T[2] = 3 as well
    // as the empty range.
    EXPECT_EQ(Derouler({"1", "3", "5", "7"}, "4").Etapes[3].Phrase,
              "la zone est vide (Fin < Debut) et T[2] = 3 est différent de X, donc X n’est pas dans la liste.");
    EXPECT_EQ(absent.Etapes.back().Phrase, "X n’est pas dans la liste (De = 0, A = 0).");
    EXPECT_EQ(Derouler({}, "3").Etapes[0].Phrase, "la liste est vide\u00A0; Debut\u00A0:=\u00A01, Fin\u00A0:=\u00A00 et Milieu\u00A0:=\u00A00.");
    for (const vesk::Etape& e : found.Etapes) {
        EXPECT_LT(e.Ligne, static_cast<int>(written::kPseudocode.size()));
        EXPECT_FALSE(written::kPseudocode[static_cast<std::size_t>(e.Ligne)].empty());
    }
}

// Every step marks each line of the algorithm it runs: the start its first
// line; a halving pass the loop test, its branch and the new Milieu; the found
// test alone; its action only when it is taken; a walk's read its loop test,
// after the walk's start on its first read, and the line that sets the bound
// when the walk stops there.
struct LinesCase {
    // The expected numbers are indexes into the algorithm's lines, so adding or moving a line
    // there means renumbering these rows.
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
        // Ligne is the one line a step is about and Lignes the whole set it runs, so the first
        // must be among the second.
        EXPECT_NE(std::find(e.Lignes.begin(), e.Lignes.end(), e.Ligne), e.Lignes.end()) << "the line it is about";
    }
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MarkedLines,
    testing::Values(
        LinesCase{"found_at_once_then_walked", kSeven, "5",
                  {{1, 2}, {3, 7}, {9, 10}, {10}, {10, 11}, {12, 13}, {13}, {13, 14}, {15}}},
        LinesCase{"walks_stop_at_once", {"3"}, "3", {{1, 2}, {3, 7}, {9, 10, 11}, {12, 13, 14}, {15}}},
        LinesCase{"two_halvings_then_absent", kSeven, "7", {{1, 2}, {3, 5, 6}, {3, 4, 6}, {3, 7}, {8}}},
        LinesCase{"empty_list", {}, "7", {{1, 2}, {3, 7, 8}}},
        LinesCase{"range_closes_below_position_1", {"5", "7"}, "3", {{1, 2}, {3, 4, 6}, {3, 7}, {8}}}),
    RowName{});

// The Python is the pseudocode line for line: the same indentation on every
// line, a function of the same name that returns the same two positions.
TEST(Deroulement, PythonFollowsThePseudocodeLineForLine) {
    const auto indent = [](std::string_view line) { return line.find_first_not_of(' '); };
    // kPython is indexed by kPseudocode's length, so it needs at least as many lines. A blank line
    // gives npos on both sides and still compares equal.
    for (std::size_t k = 0; k < written::kPseudocode.size(); ++k) {
        EXPECT_EQ(indent(written::kPython[k]), indent(written::kPseudocode[k])) << "line " << k;
    }
    EXPECT_EQ(written::kPython[0], "def recherche(T, N, X):  # lit T[1] à T[N]");
    EXPECT_EQ(written::kPseudocode[0], "fonction Recherche(T, N, X)  // lit T[1] à T[N]");
    EXPECT_EQ(written::kPython.back(), "    return De, A");
    EXPECT_EQ(written::kPseudocode.back(), "    renvoyer De, A");
    // The second argument chooses Python when true and pseudocode when false.
    const std::string copied = vesk::CodeVariante(search::Ours, true);
    EXPECT_TRUE(copied.starts_with("def recherche(T, N, X):  # lit T[1] à T[N]\n    Debut, Fin = 1, N\n")) << copied;
    // The line for A covers both ways a walk ends: stopped on a different entry, as at j = 6 for A
    // = 5, it takes j - 1; stopped at Fin with X still there, it takes j.
    EXPECT_TRUE(copied.ends_with("\n    A = j if T[j] == X else j - 1\n    return De, A\n")) << copied;
    EXPECT_TRUE(vesk::CodeVariante(search::Ours, false).ends_with("\n    renvoyer De, A\n"));
}

// In Python, the steps read in Python's notation; the prose's "=" stays.
struct NotationCase {
    std::string name;
    std::string pseudocode;
    std::string python;
};

// Only the assignment sign, the division and the inequality change; the "= 4" that states a result
// is the same in both notations.
const NotationCase kNotationCases[] = {
    {"assignments", "Debut := 1, Fin := 7", "Debut = 1, Fin = 7"},
    {"division", "Milieu := (1 + 7) div 2 = 4.", "Milieu = (1 + 7) // 2 = 4."},
    {"not_equal", "T[5] = 19 ≠ X", "T[5] = 19 != X"},
    {"nothing_to_change", "X est à la position 3\u00A0: De = 3 et A = 3.", "X est à la position 3\u00A0: De = 3 et A = 3."},
};

class Notation : public testing::TestWithParam<NotationCase> {};

TEST_P(Notation, PythonWritesItsOwnOperators) {
    EXPECT_EQ(vesk::EnNotation(GetParam().pseudocode, true), GetParam().python);
    // With false the text must come back unchanged, whatever operators it holds.
    EXPECT_EQ(vesk::EnNotation(GetParam().pseudocode, false), GetParam().pseudocode);
}

INSTANTIATE_TEST_SUITE_P(Table, Notation, testing::ValuesIn(kNotationCases), RowName{});

// A halving step marks the cell it compared, and the new middle apart from it.
TEST(Deroulement, HalvingStepMarksTheComparedCellAndTheNewMiddle) {
    // Odd numbers put 9 at position 5 and 15 at position 8. Milieu starts at (1 + 10) div 2 = 5,
    // and after Debut becomes 6 it is (6 + 10) div 2 = 8, so step 1 has a compared cell and a
    // middle that are two different cells.
    const vesk::Deroulement d = Derouler({"1", "3", "5", "7", "9", "11", "13", "15", "17", "19"}, "13");
    const vesk::Etape& e = d.Etapes[1];
    EXPECT_EQ(e.Phrase, "X = 13 est plus grand que T[5] = 9, donc Debut\u00A0:=\u00A06\u00A0; la zone va de 6 à 10, nouveau Milieu = 8.");
    const vesk::Marque compared = d.MarqueDe(e, 5);
    const vesk::Marque middle = d.MarqueDe(e, 8);
    // Position 5 is already out of the zone in the step that compares it, because marks follow the
    // new bounds, 6 to 10.
    EXPECT_TRUE(compared.Comparee && !compared.Milieu && !compared.DansLaZone);
    EXPECT_TRUE(middle.Milieu && !middle.Comparee && middle.DansLaZone);
    EXPECT_EQ(vesk::TexteMarque(8, middle), "8 M");
    EXPECT_EQ(vesk::TexteLu(d, e), "T[5] = 9 < X");
    EXPECT_EQ(vesk::TexteLu(d, d.Etapes[2]), "T[8] = 15 > X");
    // The start step reads nothing, so its text is empty.
    EXPECT_EQ(vesk::TexteLu(d, d.Etapes[0]), "");
    EXPECT_EQ(vesk::Contenu(d, &e, 5).Description, "position 5, valeur 9, hors de la zone, comparée à X");
}

TEST(Deroulement, HundredEqualEntriesAreWalkedToBothEnds) {
    const vesk::Deroulement d = Derouler(std::vector<std::string>(100, "5"), "5");
    ASSERT_EQ(d.Etapes.size(), 1u + 1u + 50u + 51u + 1u);  // start, test, i from 50 to 1, j from 50 to 100, result
    EXPECT_EQ(d.Etapes.back().De, 1);
    EXPECT_EQ(d.Etapes.back().A, 100);
    // The middle is (1 + 100) div 2 = 50, and it is read by the found test and again by each walk:
    // 1 + 50 + 51 = 102.
    EXPECT_EQ(d.Comparaisons, 102);
    // A scan meets no larger entry and so reads the 100 cells once each.
    EXPECT_EQ(d.ComparaisonsBalayage, 100);
}

TEST(Deroulement, CellsShowTheTextWhereItIsNotTheByte) {
    // Only the first line is spelled as its byte prints. 300 and -1 become 44 and 255, while
    // "$FF", " 7" and "007" keep their value but not their spelling, and that is enough to set
    // TexteDiffere.
    const vesk::Deroulement d = Derouler({"7", "300", "-1", "$FF", " 7", "007"}, "7");
    std::vector<bool> differ;
    std::vector<int> values;
    for (const vesk::Cellule& c : d.Cellules) {
        differ.push_back(c.TexteDiffere);
        values.push_back(c.Valeur);
    }
    EXPECT_EQ(values, (std::vector<int>{7, 44, 255, 255, 7, 7}));
    EXPECT_EQ(differ, (std::vector<bool>{false, true, true, true, true, true}));
    EXPECT_EQ(vesk::Contenu(d, &d.Etapes[0], 2).Description, "position 2, valeur 44, lue de «\u00A0300\u00A0», dans la zone");
    EXPECT_EQ(vesk::TexteValeur(d.Cellules[1]), "44*");
    EXPECT_EQ(vesk::TexteValeur(d.Cellules[0]), "7");
    // The legend explains the star when a cell carries one, and leaves it out when none does.
    EXPECT_NE(vesk::Legende(d).find("*\u00A0: "), std::string::npos);
    EXPECT_EQ(vesk::Legende(Derouler({"7"}, "7")).find("*\u00A0: "), std::string::npos);
}

TEST(Deroulement, ListOutOfOrderIsNamedWithWhatAScanWouldFind) {
    // As typed, -1, 0, 1 is in order; as bytes it is 255, 0, 1. The warning has its own wording
    // for this case, distinct from a list typed out of order.
    const vesk::Deroulement bytes = Derouler({"-1", "0", "1"}, "255");
    ASSERT_TRUE(bytes.Desordre);
    // Desordre holds the first position whose entry is greater than the next one, counted from 1.
    EXPECT_EQ(*bytes.Desordre, 1);
    EXPECT_EQ(bytes.Avertissement,
              "Attention, la liste tapée est en ordre croissant, mais ne l’est plus une fois lue en octets\u00A0: T[1] = 255 "
              "(tapé -1) > T[2] = 0. La recherche peut manquer X\u00A0; un parcours de toute la liste trouverait X en "
              "position 1.");
    EXPECT_EQ(bytes.Etapes.back().De, 0);  // still exactly what the search gives
    // X is missing from this list, so the warning says that a scan would not find it either.
    EXPECT_EQ(Derouler({"5", "3", "7"}, "9").Avertissement,
              "Attention, la liste n’est pas en ordre croissant\u00A0: T[1] = 5 > T[2] = 3. La recherche peut manquer "
              "X\u00A0; un parcours de toute la liste ne trouverait pas X non plus.");
    EXPECT_FALSE(Derouler(kSeven, "5").Desordre);
    EXPECT_EQ(Derouler(kSeven, "5").Avertissement, "");
}

// Where a number is kept as another byte, the window says so once, with the
// arithmetic; the title shows X as typed and as read.
struct ByteCase {
    std::string name;
    std::vector<std::string> lines;
    std::string x;
    std::string note;
    std::string title;
};

// The note is about a changed value, not a changed spelling: "$FF" and " 7" give none. A number is
// named once however often it occurs, so 300, twice in the list and again as X, appears a single
// time beside 400 - 256 = 144. The title adds the byte only when X itself was changed.
const ByteCase kByteCases[] = {
    {"line_300", {"300"}, "44", "300 est lu comme 44 (300\u00A0−\u00A0256)\u00A0: chaque nombre est gardé sur un octet, de 0 à 255.",
     "Recherche de X = 44 dans une liste de 1\u00A0nombre."},
    {"line_minus_1", {"-1", "7"}, "7", "-1 est lu comme 255 (−1\u00A0+\u00A0256)\u00A0: chaque nombre est gardé sur un octet, de 0 à 255.",
     "Recherche de X = 7 dans une liste de 2\u00A0nombres."},
    {"hexadecimal_is_its_value", {"$FF"}, "255", "", "Recherche de X = 255 dans une liste de 1\u00A0nombre."},
    {"leading_space_is_its_value", {" 7"}, "7", "", "Recherche de X = 7 dans une liste de 1\u00A0nombre."},
    {"x_300", {"1"}, "300", "300 est lu comme 44 (300\u00A0−\u00A0256)\u00A0: chaque nombre est gardé sur un octet, de 0 à 255.",
     "Recherche de X = 300 (lu comme 44) dans une liste de 1\u00A0nombre."},
    {"said_once_each",
     {"100", "200", "300", "400", "300"},
     "300",
     "300 est lu comme 44 (300\u00A0−\u00A0256), 400 est lu comme 144 (400\u00A0−\u00A0256)\u00A0: chaque nombre est gardé sur un octet, de 0 "
     "à 255.",
     "Recherche de X = 300 (lu comme 44) dans une liste de 5\u00A0nombres."},
    {"empty_list", {}, "7", "", "Recherche de X = 7 dans une liste vide."},
};

class ByteNotes : public testing::TestWithParam<ByteCase> {};

TEST_P(ByteNotes, SayHowANumberIsKept) {
    const vesk::Deroulement d = Derouler(GetParam().lines, GetParam().x);
    EXPECT_EQ(d.NoteOctets, GetParam().note);
    EXPECT_EQ(d.Titre, GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Table, ByteNotes, testing::ValuesIn(kByteCases), RowName{});

TEST(Deroulement, ListSortedAsTypedButNotAsBytesSaysWhy) {
    // The bytes are 100, 200, 44, 144 and X is 44. The middle 200 is larger, so the search goes
    // left and misses position 3, where the warning says a scan would find it.
    const vesk::Deroulement d = Derouler({"100", "200", "300", "400"}, "300");
    EXPECT_EQ(d.Avertissement,
              "Attention, la liste tapée est en ordre croissant, mais ne l’est plus une fois lue en octets\u00A0: T[2] = 200 "
              "> T[3] = 44 (tapé 300). La recherche peut manquer X\u00A0; un parcours de toute la liste trouverait X en "
              "position 3.");
}

// The reads of each phase, the bound on halving, and what a scan would read.
struct CostCase {
    // moitie counts the reads while halving, the found test included, and parcours those of the
    // two walks; borne is the ceiling for moitie, and balayage what a scan from the start would
    // read.
    std::string name;
    std::vector<std::string> lines;
    std::string x;
    int moitie, borne, parcours, balayage;
};

// For N = 7 the bound is 2 + 1 = 3, and for N = 100 it is 6 + 1 = 7. Searching 7 reads positions
// 4, 6 and 5; a scan stops at position 6, on the 8. In {5, 3, 7} the 3 is found at once, each walk
// then reads two cells, and the scan reads the whole list because a larger entry proves nothing
// when the order is broken.
const CostCase kCostCases[] = {
    {"textbook_5", kSeven, "5", 1, 3, 6, 6},
    {"textbook_7", kSeven, "7", 3, 3, 0, 6},
    {"textbook_13", kSeven, "13", 3, 3, 0, 7},
    {"hundred_equal", std::vector<std::string>(100, "5"), "5", 1, 7, 101, 100},
    {"empty", {}, "5", 0, 0, 0, 0},
    {"unsorted_is_scanned_whole", {"5", "3", "7"}, "3", 1, 2, 4, 3},
};

class Costs : public testing::TestWithParam<CostCase> {};

TEST_P(Costs, EachPhaseCountedApart) {
    const CostCase& c = GetParam();
    const vesk::Deroulement d = Derouler(c.lines, c.x);
    EXPECT_EQ(d.LecturesMoitie, c.moitie);
    EXPECT_EQ(d.BorneMoitie, c.borne);
    EXPECT_EQ(d.LecturesParcours, c.parcours);
    EXPECT_EQ(d.ComparaisonsBalayage, c.balayage);
}

INSTANTIATE_TEST_SUITE_P(Table, Costs, testing::ValuesIn(kCostCases), RowName{});

struct TypoCase {
    std::string name;
    std::string text;
    std::string shown;
};

// An assignment and its value are kept together, as is a sum or a difference, but the plain "="
// keeps ordinary spaces where a line may break. The row "done_already" requires that a second pass
// change nothing.
const TypoCase kTypoCases[] = {
    {"before_a_colon", "Étape 1 sur 9 : Debut := 1.", "Étape 1 sur 9\u00A0: Debut\u00A0:=\u00A01."},
    {"assignment_whole", "donc Fin := 5 ; la zone", "donc Fin\u00A0:=\u00A05\u00A0; la zone"},
    {"arithmetic_whole", "Milieu := (1 + 10) div 2 = 5, i − 1", "Milieu\u00A0:=\u00A0(1\u00A0+\u00A010)\u00A0div\u00A02 = 5, i\u00A0−\u00A01"},
    {"question_and_exclamation", "Vraiment ? Oui !", "Vraiment\u00A0? Oui\u00A0!"},
    {"inside_guillemets", "lue de « 300 »", "lue de «\u00A0300\u00A0»"},
    {"colon_at_the_end", "échoué :", "échoué\u00A0:"},
    {"done_already", "échoué\u00A0: Fin\u00A0:=\u00A05", "échoué\u00A0: Fin\u00A0:=\u00A05"},
    {"nothing_to_do", "X = 5, T[4] = 5.", "X = 5, T[4] = 5."},
};

class Typography : public testing::TestWithParam<TypoCase> {};

TEST_P(Typography, NoBreakSpacesWhereFrenchPutsThem) {
    EXPECT_EQ(vesk::Typographie(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, Typography, testing::ValuesIn(kTypoCases), RowName{});

// The cells are separated by tabs, so the text pastes as a table. The fourth column holds Milieu,
// or the walk's index written as "i = 4" or "j = 4". Rows for what was typed appear only where it
// differs: "0300" is shown beside 44, and the list of 300 and " 7" beside 44 and 7.
TEST(Deroulement, CopiedTextIsTheListTheResultsAndTheTable) {
    EXPECT_EQ(vesk::TexteACopier(Derouler(kSeven, "5")),
              "Liste\t1\t3\t5\t5\t5\t8\t9\n"
              "X\t5\n"
              "De\t3\n"
              "A\t5\n"
              "\n"
              "Étape\tDebut\tFin\tMilieu, i ou j\tCase lue\tDécision\n"
              "1\t1\t7\t4\t\tDebut := 1, Fin := 7\n"
              "2\t1\t7\t4\tT[4] = 5 = X\ttrouvé\n"
              "3\t1\t7\ti = 4\tT[4] = 5 = X\ti := 3\n"
              "4\t1\t7\ti = 3\tT[3] = 5 = X\ti := 2\n"
              "5\t1\t7\ti = 2\tT[2] = 3 < X\tDe := 3\n"
              "6\t1\t7\tj = 4\tT[4] = 5 = X\tj := 5\n"
              "7\t1\t7\tj = 5\tT[5] = 5 = X\tj := 6\n"
              "8\t1\t7\tj = 6\tT[6] = 8 > X\tA := 5\n"
              "9\t1\t7\t4\t\tde 3 à 5\n");
    // An empty list leaves the word "Liste" alone on its row, with no tab after it.
    EXPECT_EQ(vesk::TexteACopier(Derouler({}, "5")),
              "Liste\nX\t5\nDe\t0\nA\t0\n\nÉtape\tDebut\tFin\tMilieu, i ou j\tCase lue\tDécision\n"
              "1\t1\t0\t0\t\tDebut := 1, Fin := 0\n2\t1\t0\t0\t\t0 et 0\n");
    // What was typed otherwise goes beside what was read.
    EXPECT_EQ(vesk::TexteACopier(Derouler({"300", " 7"}, "0300")),
              "Liste\t44\t7\nListe tapée\t300\t 7\nX\t44\nX tapé\t0300\nDe\t1\nA\t1\n\n"
              "Étape\tDebut\tFin\tMilieu, i ou j\tCase lue\tDécision\n"
              "1\t1\t2\t1\t\tDebut := 1, Fin := 2\n"
              "2\t1\t2\t1\tT[1] = 44 = X\ttrouvé\n"
              "3\t1\t2\ti = 1\tT[1] = 44 = X\tDe := 1\n"
              "4\t1\t2\tj = 1\tT[1] = 44 = X\tj := 2\n"
              "5\t1\t2\tj = 2\tT[2] = 7 < X\tA := 1\n"
              "6\t1\t2\t1\t\tà la position 1\n");
}

// Two rules of French for every text the step window shows: after a colon,
// lower case (but for the algorithm's own names); and one colon to a sentence,
// never a chain of them (":=" is the algorithm's, not a colon).
TEST(Deroulement, TextsKeepToFrenchRulesOnColons) {
    // The searches are chosen to reach different sentences: found, absent, an empty list, a range
    // closed with and without a middle entry, numbers changed by the byte, and a list out of
    // order.
    const std::vector<std::pair<std::vector<std::string>, std::string>> searches{
        {kSeven, "5"},          {kSeven, "7"}, {{}, "3"}, {{"5", "7"}, "3"}, {{"1", "3", "5", "7"}, "4"},
        {{"300", "-1"}, "44"}, {{"5", "3", "9", "1", "7", "13", "11"}, "3"}};
    std::vector<std::string> texts;
    for (const auto& [lines, x] : searches) {
        const vesk::Deroulement d = Derouler(lines, x);
        for (const std::string& t : {d.Titre, d.Couts, d.NoteOctets, d.Avertissement, vesk::Legende(d)}) texts.push_back(t);
        for (std::size_t k = 0; k < d.Etapes.size(); ++k) {
            // The step's heading brings a colon of its own, so it is joined to the sentence before
            // counting; a Phrase with another colon in its first sentence would then make a chain.
            texts.push_back("Étape " + std::to_string(k + 1) + " sur " + std::to_string(d.Etapes.size()) + "\u00A0: " +
                            d.Etapes[k].Phrase);
        }
    }
    const std::vector<std::string_view> names{"Debut", "Fin", "Milieu", "De ", "A ", "X ", "T[", "M "};
    for (const std::string& text : texts) {
        std::size_t start = 0;
        while (start < text.size()) {
            // A sentence ends at a full stop followed by a space; the last one runs to the end of
            // the text, and start then passes the size and ends the loop.
            std::size_t end = text.find(". ", start);
            if (end == std::string::npos) end = text.size();
            const std::string sentence = text.substr(start, end - start);
            start = end + 2;
            int colons = 0;
            // An assignment does not match this pattern, since its colon is followed by an equals
            // sign and not by a space.
            for (std::size_t at = sentence.find("\u00A0: "); at != std::string::npos; at = sentence.find("\u00A0: ", at + 1)) {
                ++colons;
                const std::string_view after = std::string_view(sentence).substr(at + 3);
                const bool named = std::any_of(names.begin(), names.end(), [&](std::string_view n) { return after.starts_with(n); });
                EXPECT_TRUE(named || after.empty() || !std::isupper(static_cast<unsigned char>(after.front())))
                    << "a capital after a colon: " << sentence;
            }
            EXPECT_LE(colons, 1) << "a chain of colons: " << sentence;
        }
    }
}

TEST(Deroulement, DurationsAreWrittenInFrench) {
    std::vector<std::string> shown;
    for (const int ms : vesk::DureesEtape) shown.push_back(vesk::TexteDuree(ms));
    EXPECT_EQ(shown, (std::vector<std::string>{"0,25\u00A0s", "0,5\u00A0s", "1\u00A0s", "1,5\u00A0s", "2\u00A0s",
                                                "3\u00A0s"}));
    // DureeParDefaut is an index into DureesEtape, not a duration; the entry it selects is 1000
    // milliseconds.
    EXPECT_EQ(vesk::DureesEtape[vesk::DureeParDefaut], 1000);
}

TEST(Deroulement, ZoomGoesFromOneSizeToTheNextWithinTheList) {
    EXPECT_EQ(vesk::ZoomSuivant(100), 125);
    // 110 is not one of the sizes, so the step goes to the next larger one that is.
    EXPECT_EQ(vesk::ZoomSuivant(110), 125);
    EXPECT_EQ(vesk::ZoomSuivant(200), 250);
    // At either end of the list the zoom stays where it is instead of wrapping round.
    EXPECT_EQ(vesk::ZoomSuivant(250), 250);
    EXPECT_EQ(vesk::ZoomPrecedent(250), 200);
    EXPECT_EQ(vesk::ZoomPrecedent(125), 100);
    EXPECT_EQ(vesk::ZoomPrecedent(100), 100);
}

// The reads of this search against a scan's, in one unit, with a verdict and
// its reason; a list out of order is scanned whole, as its warning says.
struct CostTextCase {
    std::string name;
    std::vector<std::string> lines;
    std::string x;
    std::string text;
};

// Each row reaches a different verdict. For X = 1 in the seven entries, halving reads positions 4,
// 2 and 1 and leaves Fin = 1, so each walk reads one cell: 3 + 2 = 5 against 2 for a scan, which
// stops on the 3. For X = 3 in {1, 2, 3, 4}, halving reads 2 cells and the walks 1 + 2, again 5,
// against 4.
const CostTextCase kCostTexts[] = {
    {"group_read_by_the_walks", kSeven, "5",
     "Cette recherche fait 7\u00A0lectures dans la liste\u00A0: 1 en coupant la zone en deux (au plus ⌊log₂\u00A0N⌋\u00A0+\u00A01 = 3 pour N = "
     "7) et 6 dans les parcours vers la gauche et la droite. Un parcours séquentiel depuis le début en ferait 6"
     "\u00A0: il s’arrête à la première case plus grande que X, ou à la fin de la liste. Ici, le parcours "
     "séquentiel lit moins\u00A0: X occupe 3 positions, que les parcours vers la gauche et la droite lisent une à une."},
    {"halving_wins", kSeven, "7",
     "Cette recherche fait 3\u00A0lectures dans la liste, toutes en coupant la zone en deux (au plus ⌊log₂\u00A0N⌋\u00A0+\u00A01 = 3 "
     "pour N = 7). Un parcours séquentiel depuis le début en ferait 6\u00A0: il s’arrête à la première case plus "
     "grande que X, ou à la fin de la liste. La recherche par moitiés lit moins\u00A0: chaque lecture de T[Milieu] écarte "
     "la moitié de la zone."},
    {"x_near_the_start", kSeven, "1",
     "Cette recherche fait 5\u00A0lectures dans la liste\u00A0: 3 en coupant la zone en deux (au plus ⌊log₂\u00A0N⌋\u00A0+\u00A01 = 3 pour N = "
     "7) et 2 dans les parcours vers la gauche et la droite. Un parcours séquentiel depuis le début en ferait 2"
     "\u00A0: il s’arrête à la première case plus grande que X, ou à la fin de la liste. Ici, le parcours "
     "séquentiel lit moins\u00A0: il s’arrête dès la position 2, au début de la liste."},
    {"short_list", {"1", "2", "3", "4"}, "3",
     "Cette recherche fait 5\u00A0lectures dans la liste\u00A0: 2 en coupant la zone en deux (au plus ⌊log₂\u00A0N⌋\u00A0+\u00A01 = 3 pour N = "
     "4) et 3 dans les parcours vers la gauche et la droite. Un parcours séquentiel depuis le début en ferait 4"
     "\u00A0: il s’arrête à la première case plus grande que X, ou à la fin de la liste. Ici, le parcours "
     "séquentiel lit moins\u00A0: sur une liste si courte, couper en deux fait peu gagner, et les parcours vers la gauche "
     "et la droite ajoutent leurs lectures."},
    {"out_of_order", {"5", "3", "9", "1", "7", "13", "11"}, "3",
     "Cette recherche fait 3\u00A0lectures dans la liste, toutes en coupant la zone en deux (au plus ⌊log₂\u00A0N⌋\u00A0+\u00A01 = 3 "
     "pour N = 7). Un parcours séquentiel de toute la liste en ferait 7\u00A0: la liste n’étant pas en ordre, il "
     "doit tout lire. La recherche par moitiés lit moins, mais sa réponse est fausse\u00A0: X est à la position 2. Elle "
     "ne vaut que sur une liste en ordre croissant, et celle-ci ne l’est pas."},
    {"empty", {}, "7", "La liste est vide\u00A0: la recherche ne lit aucune case."},
};

class CostTexts : public testing::TestWithParam<CostTextCase> {};

TEST_P(CostTexts, AddUpAndConclude) {
    EXPECT_EQ(Derouler(GetParam().lines, GetParam().x).Couts, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, CostTexts, testing::ValuesIn(kCostTexts), RowName{});

TEST(Deroulement, FailsAsTheCommandDoes) {
    EXPECT_THROW(Derouler({"1", "abc"}, "1"), forms::EConvertError);
    // One line over the limit of 100 is refused, though each line is a valid number.
    EXPECT_THROW(Derouler(std::vector<std::string>(101, "1"), "1"), forms::Exception);
}

// On random tables, sorted and not: the last step is what Recherche writes,
// and every position shown is one the search could read.
TEST(Deroulement, MatchesTheSearchOnRandomTables) {
    // The fixed seed makes the engine repeat itself, so a failing round can be run again with the
    // same library.
    std::mt19937 random(12345);
    for (int round = 0; round < 5000; ++round) {
        const int n = std::uniform_int_distribution<int>(0, 100)(random);
        std::vector<int> entries(static_cast<std::size_t>(n));
        // A small spread gives long runs of equal entries and a large one gives gaps; drawing X
        // from the same range keeps hits frequent.
        const int spread = std::uniform_int_distribution<int>(1, 255)(random);
        for (int& v : entries) v = std::uniform_int_distribution<int>(0, spread)(random);
        // Even rounds are sorted and odd ones left as drawn, because the steps must agree with the
        // search even where its answer differs from a scan's.
        if (round % 2 == 0) std::sort(entries.begin(), entries.end());
        const int x = std::uniform_int_distribution<int>(0, spread)(random);

        std::vector<std::string> lines;
        // Positions 1 to n alone are filled here, which is why n goes to the search along with the
        // table.
        search::Table T;
        for (int k = 0; k < n; ++k) {
            lines.push_back(std::to_string(entries[static_cast<std::size_t>(k)]));
            T[static_cast<Position>(k + 1)] = static_cast<Byte>(entries[static_cast<std::size_t>(k)]);
        }
        // Both start at a value other than 0, so a result the search failed to write would not
        // pass for absent.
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
            // A closed range has Fin = Debut - 1, which puts Milieu at Debut - 1 too: Debut = 3
            // and Fin = 2 give 5 div 2 = 2. Hence the allowance of one.
            ASSERT_GE(e.Milieu + 1, e.Debut);
            ASSERT_LE(e.Milieu, std::max<int>(e.Fin, 0));
            // Steps that read nothing have Lue = 0 and are not counted, so `compared` is the
            // number of reads shown.
            if (e.Lue) {
                ASSERT_LE(e.Lue, n);
                ASSERT_EQ(*e.ValeurLue, T[e.Lue]);
                ++compared;
            }
            if (e.Quoi == vesk::Phase::PremiereBorne || e.Quoi == vesk::Phase::DerniereBorne) {
                // The walks test the bound before going on, so they never read outside Debut to
                // Fin, even when X fills the range.
                ASSERT_GE(e.Lue, e.Debut);
                ASSERT_LE(e.Lue, e.Fin);
            }
        }
        ASSERT_EQ(compared, d.Comparaisons);
        // A read belongs to the halving or to the walks, never to both, so the two counts add up
        // to the total.
        ASSERT_EQ(d.LecturesMoitie + d.LecturesParcours, d.Comparaisons);
        ASSERT_LE(d.LecturesMoitie, d.BorneMoitie) << "round " << round;
    }
}

}  // namespace

// The list's grid: a position's two cells, and back from either of them to
// the position (a click answers with it); the row header is no position.
TEST(GrilleListe, CellsAndPositionsMatch) {
    // Ten positions make a block and a block takes two grid rows, with column 0 for the row
    // header. Position 55 gives 54 div 10 = 5, so row 10, and 54 mod 10 = 4, so column 5.
    const struct {
        search::Position p;
        int ligne, colonne;
    } cases[] = {{1, 0, 1}, {10, 0, 10}, {11, 2, 1}, {55, 10, 5}, {100, 18, 10}};
    for (const auto& c : cases) {
        const vesk::Case at = vesk::CaseDe(c.p);
        EXPECT_EQ(at.Ligne, c.ligne) << int{c.p};
        EXPECT_EQ(at.Colonne, c.colonne) << int{c.p};
        EXPECT_EQ(vesk::PositionDe(at.Ligne, at.Colonne), c.p);
        // The row below belongs to the same position, so both of its cells lead back to it.
        EXPECT_EQ(vesk::PositionDe(at.Ligne + 1, at.Colonne), c.p);
        EXPECT_EQ(vesk::PositionDe(at.Ligne, 0), 0);
    }
    EXPECT_EQ(vesk::LignesGrille(0), 0);
    // A block that is only partly filled still takes its two rows: 1 entry needs 2, and 11 entries
    // need 4.
    EXPECT_EQ(vesk::LignesGrille(1), 2);
    EXPECT_EQ(vesk::LignesGrille(10), 2);
    EXPECT_EQ(vesk::LignesGrille(11), 4);
    EXPECT_EQ(vesk::LignesGrille(100), 20);
}

namespace {

// On a list out of order the search's answer is the search's, not the truth:
// the last step says what it found, and the costs weigh its fewer reads
// against a wrong answer.
TEST(Deroulement, OnAListOutOfOrderTheAnswerIsTheSearchsAndItsWrongnessIsSaid) {
    // The middle entry 1 sends the search right, past the 3 at position 2; then 13 sends it left,
    // and it ends on T[5] = 7.
    const vesk::Deroulement faux = Derouler({"5", "3", "9", "1", "7", "13", "11"}, "3");
    EXPECT_EQ(faux.Etapes.back().Phrase, "la recherche ne trouve pas X (De = 0, A = 0).");
    EXPECT_EQ(faux.Etapes[faux.Etapes.size() - 2].Phrase,
              "il ne reste que T[5] = 7, qui est différent de X = 3, donc la recherche ne trouve pas X.");
    EXPECT_TRUE(faux.Couts.ends_with("La recherche par moitiés lit moins, mais sa réponse est fausse\u00A0: X est à la "
                                     "position 2. Elle ne vaut que sur une liste en ordre croissant, et celle-ci ne l’est pas."))
        << faux.Couts;
    // As bytes the list is 100, 200, 44, 144, which is out of order, but 200 is the first middle.
    // Its neighbours differ, so De = A = 2 is the right answer, and the text says so while giving
    // no guarantee.
    const vesk::Deroulement juste = Derouler({"100", "200", "300", "400"}, "200");
    EXPECT_EQ(juste.Etapes.back().Phrase, "la recherche trouve X à la position 2 (De = 2, A = 2).");
    EXPECT_TRUE(juste.Couts.ends_with("Ici sa réponse est juste, mais rien ne le garantit\u00A0: la recherche par moitiés "
                                      "ne vaut que sur une liste en ordre croissant."))
        << juste.Couts;
    // In order, X absent is the truth, and said so.
    EXPECT_EQ(Derouler(kSeven, "4").Etapes.back().Phrase, "X n’est pas dans la liste (De = 0, A = 0).");
}

}  // namespace
