/*
 * Checks the variants of a binary search, each described by seven choices, against a second
 * implementation kept here on plain vectors. Essais() lists the small cases, Execute() plays a
 * variant on one of them and Attendu() scans for the right answer; the first case where the two
 * differ is the counterexample vesk::Verifie() must also find. The later tests build on that
 * verdict: the sentence it gives, the step-by-step run of vesk::Derouler(), the numbered
 * challenges and the answer key. Case order matters throughout, since a verdict names the first
 * case that fails, and positions count from 1 with 0 and 0 meaning that X is absent.
 */
#include "window/model/Variantes.h"

#include "window/model/Algorithme.h"
#include "window/model/Deroulement.h"
#include "window/model/Exercice.h"
#include "window/model/Texte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/model/ProgramAlgorithm.h"

namespace {

// The variants, checked against a reference written here from the
// algorithm's lines alone: every sorted list of up to 7 values from 1 to 3,
// listed by counting, and a run of each variant on a plain vector.

enum class Fin { Resultats, SansFin, Hors };
// A default Reference means "X absent": the run ended normally with 0 and 0. That is why a plain
// {} is returned for a search that finds nothing, and why {Fin::Hors} or {Fin::SansFin} leaves
// both positions at 0.
struct Reference {
    Fin fin = Fin::Resultats;
    int de = 0, a = 0;
    // Compares the ending as well as both positions, so a run stopped with 0 and 0 never passes
    // for one that answered "absent".
    bool operator==(const Reference&) const = default;
};

// choix: the loop test, the rounding, the new Fin, the new Debut, the walks
// toward the first and the last position, the test after the loop, each as
// LignesAuChoix() lists them.
Reference Execute(const std::array<int, 7>& choix, const std::vector<int>& t, int x) {
    const int n = static_cast<int>(t.size());
    // Stays true once set: from the first read outside 1..n, lis returns -1 whatever the position.
    // As the X values tried here run from 0 to 4, -1 equals none of them, so a walk that leaves
    // the list stops at once and the vector is not indexed out of range.
    bool hors = false;
    const auto lis = [&](int p) {
        if (p < 1 || p > n) hors = true;
        return hors ? -1 : t[static_cast<std::size_t>(p - 1)];
    };
    // On an empty list fin starts at 0, so the middle is (1 + 0) / 2 = 0 when rounded down but (1
    // + 0 + 1) / 2 = 1 when rounded up. Neither is a position of the list, and what happens next
    // depends on the test after the loop.
    int debut = 1, fin = n;
    const auto milieu = [&] { return (debut + fin + choix[1]) / 2; };
    // The three tests part on short zones. With debut = 1 and fin = 2 the first two go on and the
    // third stops; with debut = fin only the second goes on.
    const auto tourne = [&] { return choix[0] == 0 ? fin > debut : choix[0] == 1 ? fin >= debut : fin > debut + 1; };
    int m = milieu();
    for (int passages = 0; tourne(); ++passages) {
        // The middle is read before the pass limit is looked at, so on the last entry a value
        // found or a read outside still decides the ending, ahead of SansFin.
        const int v = lis(m);
        if (hors) return {Fin::Hors};
        if (v == x) break;
        // Counts completed narrowings: with 20 allowed, passes 0 to 19 move a bound, and the next
        // entry that still has not found X is declared endless. Without this limit, a variant
        // whose bounds stop moving would hang the test.
        if (passages == vesk::PassagesPermis) return {Fin::SansFin};
        if (x < v) {
            // Keeping m in the zone can stall the loop. With the test fin >= debut, list 1 and X =
            // 0, debut, fin and m are all 1, and fin := m changes nothing.
            fin = choix[2] == 0 ? m - 1 : m;
        } else {
            // The same stall on the other side: for list 1 1 and X = 2, m = (1 + 2) / 2 = 1, so
            // debut := m leaves debut at 1 on every pass.
            debut = choix[3] == 0 ? m + 1 : m;
        }
        // Recomputed after the bounds move, so m also has its final value when the loop ends; the
        // test after the loop reads that position.
        m = milieu();
    }
    if (m == 0 && choix[6] == 0) return {};  // "Milieu = 0 ou …" reads nothing then
    // A read outside also lands here, because lis then gives -1, which differs from x; hors tells
    // that case from a plain absence.
    if (lis(m) != x) return hors ? Reference{Fin::Hors} : Reference{};
    int i = m;
    // The order of the two conditions is the whole difference. With the index first, i = 0 ends
    // the walk through short-circuit and nothing is read; with the value first, lis(0) runs before
    // i >= 1 can stop it, and the run counts as outside.
    if (choix[4] == 1) {
        while (i >= 1 && lis(i) == x) --i;
    } else {
        while (lis(i) == x && (choix[4] == 0 ? i != debut : i >= 1)) --i;
    }
    if (hors) return {Fin::Hors};
    // The walk bounded by debut can stop while still on X, so the position is i itself if T[i] is
    // X and i + 1 otherwise. In 2 2 with X = 2 it stops at i = debut = 1, hence de = 1; in 1 2 2
    // it steps from 2 to 1, reads 1, and de = 2. The other two walks end one place before the run,
    // so they need only i + 1.
    const int de = choix[4] == 0 && lis(i) == x ? i : i + 1;
    int j = m;
    if (choix[5] == 1) {
        while (j <= n && lis(j) == x) ++j;
    } else {
        while (lis(j) == x && (choix[5] == 0 ? j != fin : j <= n)) ++j;
    }
    if (hors) return {Fin::Hors};
    // Mirror of de: in 1 2 2 with X = 2 the walk stops on fin = 3, where the value is still X, so
    // a = 3. The walks bounded by n end one place past the run, hence j - 1.
    const int a = choix[5] == 0 && lis(j) == x ? j : j - 1;
    return {Fin::Resultats, de, a};
}

struct Essai {
    std::vector<int> liste;
    int x;
};

// Builds the cases in the order the verdicts rely on: by length, then by the list's values, then
// by X. Sorted lists of n values from 1 to 3 number (n + 1)(n + 2) / 2, which for n = 0 to 7 gives
// 1 + 3 + 6 + 10 + 15 + 21 + 28 + 36 = 120.
std::vector<Essai> Essais() {
    std::vector<Essai> essais;
    for (int n = 0; n <= 7; ++n) {
        std::vector<std::vector<int>> listes;
        std::vector<int> l(static_cast<std::size_t>(n), 1);
        for (;;) {  // every list of n values from 1 to 3, counted in base 3, the sorted ones kept
            if (std::is_sorted(l.begin(), l.end())) listes.push_back(l);
            // Adds one as an odometer does: trailing 3s go back to 1 and the digit before them
            // rises, so 1 3 3 becomes 2 1 1. If k falls below 0, all digits were 3 and this length
            // is done; for n = 0 that happens right after the empty list is kept.
            int k = n - 1;
            while (k >= 0 && l[static_cast<std::size_t>(k)] == 3) l[static_cast<std::size_t>(k--)] = 1;
            if (k < 0) break;
            ++l[static_cast<std::size_t>(k)];
        }
        std::sort(listes.begin(), listes.end());
        for (const auto& liste : listes) {
            // 0 lies below and 4 above any value listed, so X is also sought where it is absent on
            // either side.
            for (int x = 0; x <= 4; ++x) essais.push_back({liste, x});
        }
    }
    return essais;
}

// Finds the run of X by scanning from both ends, without any halving, so it shares no logic with
// the variants. In 1 2 2 3 with X = 2, the forward scan stops at index 1, giving 2, and the
// backward one leaves rend - q = 3, the last position.
Reference Attendu(const Essai& e) {
    const auto p = std::find(e.liste.begin(), e.liste.end(), e.x);
    if (p == e.liste.end()) return {};
    const auto q = std::find(e.liste.rbegin(), e.liste.rend(), e.x);
    return {Fin::Resultats, static_cast<int>(p - e.liste.begin()) + 1, static_cast<int>(e.liste.rend() - q)};
}

TEST(Variantes, TheCasesTriedAreEverySmallSortedListSmallestFirst) {
    const std::vector<Essai> essais = Essais();
    const std::vector<vesk::Cas>& cas = vesk::CasEssayes();
    // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(cas.size(), essais.size());
    EXPECT_EQ(cas.size(), 600u);  // 120 lists, 5 values of X each
    for (std::size_t k = 0; k < cas.size(); ++k) {
        ASSERT_EQ(std::vector<int>(cas[k].Liste.begin(), cas[k].Liste.end()), essais[k].liste) << k;
        ASSERT_EQ(cas[k].X, essais[k].x) << k;
    }
}

// Every variant: correct exactly where the reference breaks on no case, and
// otherwise broken first by the case the reference breaks first, the same way.
TEST(Variantes, EachIsBrokenByTheSmallestCaseTheReferenceFinds) {
    const std::vector<Essai> essais = Essais();
    int correctes = 0;
    for (const search::Variant& v : vesk::ToutesLesVariantes()) {
        // The variant as seven small numbers, in the order Execute() reads them. VarianteDe() must
        // turn them back into the same variant, or the reference would be judging another one.
        const std::array<int, 7> choix = vesk::ChoixDe(v);
        std::string nom;
        for (const int c : choix) nom += std::to_string(c);
        SCOPED_TRACE(nom);
        EXPECT_EQ(vesk::VarianteDe(choix), v);
        std::optional<std::size_t> premier;
        Reference obtenu;
        // Stops at the first failing case, so obtenu still holds the reference's run of that very
        // case when it is compared with the verdict below.
        for (std::size_t k = 0; k < essais.size() && !premier; ++k) {
            obtenu = Execute(choix, essais[k].liste, essais[k].x);
            if (!(obtenu == Attendu(essais[k]))) premier = k;
        }
        const vesk::Verdict verdict = vesk::Verifie(v);
        // An assertion rather than an expectation, because Contre is dereferenced further down and
        // has to exist whenever the reference found a failing case.
        ASSERT_EQ(verdict.Correcte(), !premier) << verdict.Phrase;
        if (!premier) {
            ++correctes;
            EXPECT_EQ(verdict.Essayes, 600);
            continue;
        }
        const Essai& e = essais[*premier];
        EXPECT_EQ(std::vector<int>(verdict.Contre->Liste.begin(), verdict.Contre->Liste.end()), e.liste) << verdict.Phrase;
        EXPECT_EQ(verdict.Contre->X, e.x) << verdict.Phrase;
        const Fin fin = verdict.Ce.Issue == search::Ending::Endless       ? Fin::SansFin
                        : verdict.Ce.Issue == search::Ending::ReadOutside ? Fin::Hors
                                                                          : Fin::Resultats;
        EXPECT_EQ(fin, obtenu.fin) << verdict.Phrase;
        // Positions are compared only for a run that finished; one that was stopped returned none.
        if (fin == Fin::Resultats) {
            EXPECT_EQ(verdict.Ce.De, obtenu.de) << verdict.Phrase;
            EXPECT_EQ(verdict.Ce.A, obtenu.a) << verdict.Phrase;
        }
    }
    // The count can be worked out. Rounding up or dropping the test Milieu = 0 fails on the empty
    // list, Debut := Milieu and the loop that stops at two fail on two values, and a walk that
    // reads first fails on list 1 with X = 1. What remains is Fin > Debut with either new Fin, or
    // Fin >= Debut with Milieu − 1: 3 forms, times 2 left walks, times 2 right walks.
    EXPECT_EQ(correctes, 12);
}

// One row of a table test: the seven choices in Execute()'s order and the exact sentence expected.
// For loop_stops_at_two, list 1 2 gives Fin = 2, which is not above Debut + 1 = 2, so the loop
// never runs, T[1] = 1 is not X = 2, and the variant says absent instead of 2 to 2.
struct Said {
    const char* name;
    std::array<int, 7> choix;
    std::string phrase;
};

// What the window says of some variants a class meets first.
const Said kSaid[] = {
    {"ours", {0, 0, 0, 0, 0, 0, 0}, "Correcte sur les 600 cas essayés."},
    {"loop_while_fin_at_least_debut", {1, 0, 0, 0, 0, 0, 0}, "Correcte sur les 600 cas essayés."},
    {"debut_at_milieu", {0, 0, 0, 1, 0, 0, 0},
     "Boucle sans fin\u00A0: sur la liste 1 1 avec X = 2, la recherche ne finit pas (Debut = 1, Fin = 2, Milieu = 1 à chaque passage)."},
    {"fin_at_milieu_with_fin_at_least_debut", {1, 0, 1, 0, 0, 0, 0},
     "Boucle sans fin\u00A0: sur la liste 1 avec X = 0, la recherche ne finit pas (Debut = 1, Fin = 1, Milieu = 1 à chaque passage)."},
    {"walk_reads_before_it_tests_i", {0, 0, 0, 0, 2, 0, 0}, "La variante lit T[0], hors du tableau, pour la liste 1 avec X = 1."},
    {"walk_reads_before_it_tests_j", {0, 0, 0, 0, 0, 2, 0}, "La variante lit T[2], hors du tableau, pour la liste 1 avec X = 1."},
    {"walks_that_test_the_index_first", {0, 0, 0, 0, 1, 1, 0}, "Correcte sur les 600 cas essayés."},
    {"middle_rounded_up", {0, 1, 0, 0, 0, 0, 0}, "La variante lit T[1], hors du tableau, quand la liste est vide (X = 0)."},
    {"loop_stops_at_two", {2, 0, 0, 0, 0, 0, 0}, "Dit X absent (0 et 0) au lieu de 2 à 2 pour la liste 1 2 avec X = 2."},
    {"found_test_without_milieu_0", {0, 0, 0, 0, 0, 0, 1}, "La variante lit T[0], hors du tableau, quand la liste est vide (X = 0)."},
};

// GoogleTest finds this overload by argument type and prints the row's name in a failure, instead
// of the bytes of the struct.
void PrintTo(const Said& said, std::ostream* os) { *os << said.name; }

class Says : public testing::TestWithParam<Said> {};

TEST_P(Says, WhatBreaksItInOneSentence) {
    EXPECT_EQ(vesk::Verifie(vesk::VarianteDe(GetParam().choix)).Phrase, GetParam().phrase);
}

// The names become part of the test names, so they have to be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Says, testing::ValuesIn(kSaid),
                         [](const testing::TestParamInfo<Said>& row) { return std::string(row.param.name); });

// The student's own list and X are tried after the small ones.
TEST(Variantes, TheStudentsOwnCaseIsTriedToo) {
    // The extra case is added to the 600 small ones, which is why the sentence counts 601.
    EXPECT_EQ(vesk::Verifie(search::Ours, {{{5, 7, 9, 9}, 9}}).Phrase, "Correcte sur les 601 cas essayés.");
    // A variant correct on the small lists stays so on a longer one, with a
    // long run of X.
    for (const search::Variant& v : vesk::ToutesLesVariantes()) {
        if (!vesk::Verifie(v).Correcte()) continue;
        // Twelve values, longer than the small lists, with X at positions 3 to 11, so both walks
        // have several steps to make from wherever the middle lands on X.
        EXPECT_TRUE(vesk::Verifie(v, {{{5, 7, 9, 9, 9, 9, 9, 9, 9, 9, 9, 20}, 9}}).Correcte());
    }
}

TEST(Variantes, TheProgramsOwnChoicesWriteTheAlgorithmTheStepWindowShows) {
    for (const bool python : {false, true}) {
        const auto textes = vesk::TexteVariante(search::Ours, python);
        const auto& attendus = python ? written::kPython : written::kPseudocode;
        for (std::size_t k = 0; k < textes.size(); ++k) EXPECT_EQ(textes[k], attendus[k]) << k << (python ? " Python" : "");
        // Each choice is offered on one line only.
        const auto lignes = vesk::AlgorithmeVariante(search::Ours, python);
        for (int choix = 0; choix < 7; ++choix) {
            // A choice may show on several lines, as the rounding does in both computations of
            // Milieu, yet exactly one line must carry its number; a second one would offer the
            // same choice twice.
            EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(), [&](const auto& l) { return l.Choix == choix; }), 1) << choix;
        }
    }
}

TEST(Variantes, TheLinesThatFollowFromAChoiceAreWrittenAsTheVariantHasThem) {
    const search::Variant v{.Middle = search::Rounding::Up,
                            .First = search::WalkTest::IndexFirst,
                            .Last = search::WalkTest::ValueFirst};
    const auto lignes = vesk::TexteVariante(v);
    EXPECT_EQ(lignes[2], "    Milieu := (Debut + Fin + 1) div 2");
    EXPECT_EQ(lignes[6], "        Milieu := (Debut + Fin + 1) div 2");
    EXPECT_EQ(lignes[10], "    tant que i ≥ 1 et T[i] = X : i := i − 1");
    // With this walk i always ends one place before the run, so the line needs no condition. The
    // walk bounded by Debut may stop on X itself and has two outcomes.
    EXPECT_EQ(lignes[11], "    De := i + 1");
    EXPECT_EQ(lignes[13], "    tant que T[j] = X et j ≤ N : j := j + 1");
    EXPECT_EQ(lignes[14], "    A := j − 1");
    const auto python = vesk::TexteVariante(v, true);
    EXPECT_EQ(python[6], "        Milieu = (Debut + Fin + 1) // 2");
    EXPECT_EQ(python[10], "    while i >= 1 and T[i] == X: i = i - 1");
    EXPECT_EQ(python[14], "    A = j - 1");
}

// Shown where it may wrap, a line keeps its comment whole: it breaks before it.
TEST(Variantes, ALineShownKeepsItsCommentWhole) {
    const auto pseudocode = vesk::TexteVariante(search::Ours, false);
    const auto python = vesk::TexteVariante(search::Ours, true);
    // Of the two spaces before the comment, the first stays ordinary and is the only place where
    // the line may break there; the second and those inside the comment become no-break spaces,
    // which hold it together.
    EXPECT_EQ(vesk::CommentaireEntier(pseudocode[0]), "fonction Recherche(T, N, X) \u00A0//\u00A0lit\u00A0T[1]\u00A0à\u00A0T[N]");
    EXPECT_EQ(vesk::CommentaireEntier(python[0]), "def recherche(T, N, X): \u00A0#\u00A0lit\u00A0T[1]\u00A0à\u00A0T[N]");
    EXPECT_EQ(vesk::CommentaireEntier(pseudocode[3]), pseudocode[3]);  // no comment: as it is
}

TEST(Variantes, TheStudentsSearchIsACaseOnlyWhenItsListIsInOrder) {
    // Fills a Saisie as the form would: N is the length, and T is numbered from 1, so liste[k]
    // goes to T[k + 1].
    const auto saisie = [](std::vector<search::Byte> liste, search::Byte x) {
        vesk::Saisie s;
        s.N = static_cast<search::Byte>(liste.size());
        for (std::size_t k = 0; k < liste.size(); ++k) s.T[static_cast<search::Position>(k + 1)] = liste[k];
        s.X = x;
        return s;
    };
    EXPECT_EQ(vesk::CasDe(saisie({1, 3, 3, 200}, 3)), (vesk::Cas{{1, 3, 3, 200}, 3}));
    EXPECT_EQ(vesk::CasDe(saisie({}, 7)), (vesk::Cas{{}, 7}));
    // 5 3 9 is out of order, and a binary search promises nothing on such a list, so it yields no
    // case at all. An empty list does yield one.
    EXPECT_EQ(vesk::CasDe(saisie({5, 3, 9}, 3)), std::nullopt);
}

// A variant's run, step by step: its own choices, the program's words where
// it does the same, the variant's conclusion, and why it was stopped.
struct Pas {
    const char* name;
    search::Variant v;
    vesk::Cas c;
    std::vector<std::string> phrases;
    int derniereLigne;  // the line the last step is about
};

// Made on first use: a table of vectors at namespace scope trips MinGW's
// maybe-uninitialized warning.
const std::vector<Pas>& LesPas() {
    static const std::vector<Pas> kPas = {
        {"a_middle_rounded_up_reads_an_empty_list", {.Middle = search::Rounding::Up}, {{}, 0},
         {"la liste est vide\u00A0; Debut\u00A0:=\u00A01, Fin\u00A0:=\u00A00, Milieu\u00A0:=\u00A0(1\u00A0+\u00A00\u00A0+\u00A01)\u00A0div\u00A02 = 1.",
          "la variante lirait T[1], hors de la liste (elle est vide)\u00A0; on l’arrête avant."},
         vesk::kTest},
        {"a_found_test_without_milieu_0_reads_T0", {.Found = search::FoundTest::ValueOnly}, {{}, 0},
         {"la liste est vide\u00A0; Debut\u00A0:=\u00A01, Fin\u00A0:=\u00A00 et Milieu\u00A0:=\u00A00.",
          "la variante lirait T[0], hors de la liste (elle est vide)\u00A0; on l’arrête avant."},
         vesk::kTest},
        {"a_walk_that_reads_before_it_tests_reads_T0", {.First = search::WalkTest::ValueFirst}, {{1}, 1},
         {"Debut\u00A0:=\u00A01, Fin\u00A0:=\u00A01, Milieu\u00A0:=\u00A0(1\u00A0+\u00A01)\u00A0div\u00A02 = 1.",
          "T[1] = 1 est égal à X = 1, X est trouvé\u00A0; on cherche maintenant sa première et sa dernière position.",
          "parcours séquentiel vers la gauche depuis Milieu, i = 1\u00A0; T[1] = 1 est égal à X, on recule, i\u00A0:=\u00A00.",
          "la variante lirait T[0], hors de la liste (positions 1 à 1)\u00A0; on l’arrête avant."},
         vesk::kTantQueI},
        {"walks_that_test_the_index_first_stop_without_a_read",
         {.First = search::WalkTest::IndexFirst, .Last = search::WalkTest::IndexFirst}, {{1, 1}, 1},
         {"Debut\u00A0:=\u00A01, Fin\u00A0:=\u00A02, Milieu\u00A0:=\u00A0(1\u00A0+\u00A02)\u00A0div\u00A02 = 1.",
          "T[1] = 1 est égal à X = 1, X est trouvé\u00A0; on cherche maintenant sa première et sa dernière position.",
          "parcours séquentiel vers la gauche depuis Milieu, i = 1\u00A0; T[1] = 1 est égal à X, on recule, i\u00A0:=\u00A00.",
          "i = 0 et le test i ≥ 1 est faux, le parcours s’arrête sans lire, donc De\u00A0:=\u00A01.",
          "parcours séquentiel vers la droite depuis Milieu, j = 1\u00A0; T[1] = 1 est égal à X, on avance, j\u00A0:=\u00A02.",
          "j = 2\u00A0; T[2] = 1 est égal à X, on avance, j\u00A0:=\u00A03.",
          "j = 3 et le test j ≤ N est faux, le parcours s’arrête sans lire, donc A\u00A0:=\u00A02.",
          "la variante renvoie De = 1, A = 2."},
         vesk::kRenvoi},
        {"a_loop_that_stops_with_two_left_says_X_absent", {.Loop = search::LoopTest::FinAboveDebutPlusOne}, {{1, 2}, 2},
         {"Debut\u00A0:=\u00A01, Fin\u00A0:=\u00A02, Milieu\u00A0:=\u00A0(1\u00A0+\u00A02)\u00A0div\u00A02 = 1.",
          "la boucle s’arrête alors que la zone va de 1 à 2, et T[1] = 1 est différent de X, donc la variante dit X absent.",
          "la variante dit X absent (De = 0, A = 0)."},
         vesk::kAbsent},
    };
    return kPas;
}

class VariantSteps : public testing::TestWithParam<Pas> {};

TEST_P(VariantSteps, SayWhatTheVariantDoes) {
    const Pas& pas = GetParam();
    // Takes the same pass limit as the check, so a run is cut off at the same point here and in
    // the verdict.
    const vesk::Deroulement d = vesk::Derouler(vesk::SaisieDe(pas.c), pas.v, vesk::PassagesPermis);
    std::vector<std::string> phrases;
    for (const vesk::Etape& e : d.Etapes) phrases.push_back(e.Phrase);
    EXPECT_EQ(phrases, pas.phrases);
    EXPECT_EQ(d.Etapes.back().Ligne, pas.derniereLigne);
    EXPECT_EQ(d.Variante, pas.v);
}

INSTANTIATE_TEST_SUITE_P(Table, VariantSteps, testing::ValuesIn(LesPas()),
                         [](const testing::TestParamInfo<Pas>& row) { return std::string(row.param.name); });

TEST(VariantSteps, AnEndlessLoopIsStoppedAfterThePassesAllowedAndSaysNothingChanged) {
    const search::Variant v{.Above = search::NewBound::AtMilieu};
    const vesk::Deroulement d = vesk::Derouler(vesk::SaisieDe({{1, 2}, 2}), v, vesk::PassagesPermis);
    // With 20 passes allowed that makes 22 steps. The assertion guards Etapes[1], read just below.
    ASSERT_EQ(d.Etapes.size(), 1u + vesk::PassagesPermis + 1u);  // the start, every pass allowed, the stop
    EXPECT_EQ(d.Etapes[1].Phrase, "X = 2 est plus grand que T[1] = 1, donc Debut\u00A0:=\u00A01\u00A0; la zone va de 1 à 2, "
                                  "nouveau Milieu = 1 (rien n’a changé depuis le passage précédent).");
    EXPECT_EQ(d.Etapes.back().Phrase, "la boucle tourne encore après 20 passages\u00A0; on l’arrête, elle ne finirait pas.");
    EXPECT_EQ(d.Etapes.back().Quoi, vesk::Phase::Arret);
    EXPECT_EQ(d.Etapes.back().Ligne, vesk::kTantQue);
    // What the program's own search finds instead, and whose run it is.
    EXPECT_EQ(d.Titre, "Une variante de l’algorithme\u00A0: recherche de X = 2 dans une liste de 2\u00A0nombres.");
    EXPECT_EQ(d.Couts, "L’algorithme du programme renvoie De = 2, A = 2 sur cette liste.");
}

// The steps play the very run the check judged: each faulty variant's
// smallest counterexample ends, step by step, as its verdict says.
TEST(VariantSteps, EndAsTheCheckSaysOnEveryCounterexample) {
    for (const search::Variant& v : vesk::ToutesLesVariantes()) {
        const vesk::Verdict verdict = vesk::Verifie(v);
        if (verdict.Correcte()) continue;
        const vesk::Deroulement d = vesk::Derouler(vesk::SaisieDe(*verdict.Contre), v, vesk::PassagesPermis);
        const vesk::Etape& fin = d.Etapes.back();
        SCOPED_TRACE(verdict.Phrase);
        switch (verdict.Ce.Issue) {
            case search::Ending::Endless:
                EXPECT_EQ(fin.Quoi, vesk::Phase::Arret);
                EXPECT_EQ(fin.Ligne, vesk::kTantQue);
                break;
            case search::Ending::ReadOutside:
                EXPECT_EQ(fin.Quoi, vesk::Phase::Arret);
                // Lue is the position the check refused to read; the last step must name that same
                // one, not merely report some stop.
                EXPECT_NE(fin.Phrase.find("T[" + std::to_string(verdict.Ce.Lue) + "]"), std::string::npos) << fin.Phrase;
                break;
            case search::Ending::Results:
                EXPECT_EQ(fin.Quoi, vesk::Phase::Resultat);
                EXPECT_EQ(std::pair(fin.De, fin.A), std::pair(verdict.Ce.De, verdict.Ce.A));
                break;
        }
    }
}

// A numbered challenge is a faulty variant, the same for a number on every
// computer (the draw is the exercise's, on 32-bit integers), and every faulty
// variant is the challenge of some number.
TEST(Defis, EachNumberGivesAFaultyVariantAndEveryOneIsGiven) {
    std::vector<search::Variant> donnees;
    // Goes through the whole range of numbers and keeps each distinct variant once. The faulty
    // ones number 432 − 12 = 420, so reaching that total shows that none is left without a number.
    for (int n = vesk::PremierNumero; n <= vesk::DernierNumero; ++n) {
        const vesk::Defi defi = vesk::DefiNumero(n);
        ASSERT_EQ(defi.Numero, n);
        ASSERT_FALSE(vesk::Verifie(defi.Variante).Correcte()) << n;
        if (std::find(donnees.begin(), donnees.end(), defi.Variante) == donnees.end()) donnees.push_back(defi.Variante);
    }
    EXPECT_EQ(donnees.size(), 432u - 12u);
    // Pins the draw itself: a change in how a number leads to a variant would hand a class another
    // challenge under the same number, and this line would fail.
    EXPECT_EQ(vesk::ChoixDe(vesk::DefiNumero(1133).Variante), (std::array<int, 7>{2, 1, 0, 1, 1, 0, 0}));
    // Numbers beyond either end are brought back to the nearest valid one.
    EXPECT_EQ(vesk::DefiNumero(0).Numero, vesk::PremierNumero);
    EXPECT_EQ(vesk::DefiNumero(10000).Numero, vesk::DernierNumero);
}

struct Tente {
    const char* name;
    search::Variant v;
    const char* liste;  // the values, apart: a table of vectors trips MinGW's maybe-uninitialized warning
    search::Byte x;
    bool enDefaut;
    const char* phrase;
};

// Builds a case from values separated by spaces. They are read as int and then narrowed, because
// >> into a character type would take one digit instead of a whole number. Reading ends at the
// first failure, so a text without numbers gives an empty list.
vesk::Cas CasDe(const char* liste, search::Byte x) {
    vesk::Cas c{{}, x};
    std::istringstream valeurs(liste);
    for (int v = 0; valeurs >> v;) c.Liste.push_back(static_cast<search::Byte>(v));
    return c;
}

const Tente kEssais[] = {
    {"a_loop_without_end", {.Above = search::NewBound::AtMilieu}, "1 2", 2, true,
     "défi réussi\u00A0! Pour la liste 1 2 avec X = 2, la boucle de la variante ne finit pas\u00A0; l’algorithme du "
     "programme renvoie De = 2, A = 2."},
    {"a_read_outside", {.Middle = search::Rounding::Up}, "", 3, true,
     "défi réussi\u00A0! Pour la liste vide avec X = 3, la variante lit T[1], hors de la liste\u00A0; l’algorithme du "
     "programme renvoie De = 0, A = 0."},
    {"a_wrong_result", {.Loop = search::LoopTest::FinAboveDebutPlusOne}, "1 2", 2, true,
     "défi réussi\u00A0! Pour la liste 1 2 avec X = 2, la variante renvoie De = 0, A = 0\u00A0; l’algorithme du "
     "programme renvoie De = 2, A = 2."},
    {"a_case_it_gets_right", {.Above = search::NewBound::AtMilieu}, "1 2 3", 2, false,
     "pour la liste 1 2 3 avec X = 2, la variante renvoie De = 2, A = 2, comme l’algorithme du programme\u00A0; "
     "cherchez encore."},
};

class TriesAtAChallenge : public testing::TestWithParam<Tente> {};

TEST_P(TriesAtAChallenge, SayWhetherTheCaseBreaksTheVariantAndWhatTheProgramFinds) {
    const vesk::Cas c = CasDe(GetParam().liste, GetParam().x);
    const vesk::Essai essai = vesk::EssaieDefi(GetParam().v, c);
    EXPECT_EQ(essai.EnDefaut, GetParam().enDefaut);
    EXPECT_EQ(essai.Phrase, GetParam().phrase);
    // The try keeps the case it was made on, whether or not it broke the variant.
    EXPECT_EQ(essai.Essaye, c);
}

INSTANTIATE_TEST_SUITE_P(Table, TriesAtAChallenge, testing::ValuesIn(kEssais),
                         [](const testing::TestParamInfo<Tente>& row) { return std::string(row.param.name); });

TEST(Defis, TheCopyGivesTheChallengeItsCodeAsTypedAndEachTry) {
    const vesk::Defi defi = vesk::DefiNumero(1133);
    const std::vector<vesk::Essai> essais{vesk::EssaieDefi(defi.Variante, {{1, 2, 3}, 2}),
                                          vesk::EssaieDefi(defi.Variante, {{}, 0})};
    const std::string texte = vesk::TexteDuDefi(defi, essais);
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with this heading and the first line of code.
    EXPECT_EQ(texte.rfind("Défi n° 1133\u00A0: trouvez une liste qui met cette variante en défaut.\n"
                          "fonction Recherche(T, N, X)  // lit T[1] à T[N]\n",
                          0),
              0u)
        << texte;
    EXPECT_NE(texte.find("\n    tant que Fin > Debut + 1 et T[Milieu] ≠ X :\n"), std::string::npos) << texte;  // no typography in code
    EXPECT_TRUE(texte.ends_with("    renvoyer De, A\n\nEssai 1\u00A0: " + essais[0].Phrase + "\nEssai 2\u00A0: " +
                                essais[1].Phrase + "\n"))
        << texte;
}

// The answer key, as a teacher pastes it into a spreadsheet: the titles, then
// a row per variant, the program's own first, 12 of them correct.
TEST(Corrige, ListsEveryVariantWithItsVerdict) {
    const std::string texte = vesk::TexteDuCorrige();
    // The first five choices, common to the three rows checked below. Those rows differ in the
    // last two columns only: the test after the loop changes first, then the right walk, so the
    // last choice varies fastest.
    const std::string nous = "Fin > Debut\t(Debut + Fin) div 2\tFin := Milieu − 1\tDebut := Milieu + 1\tT[i] = X et i ≠ Debut\t";
    EXPECT_EQ(texte.rfind("Correcte\tTest de la boucle\tMilieu\tSi X < T[Milieu]\tSinon\tParcours à gauche\tParcours à droite\t"
                          "Après la boucle\tVerdict\n"
                          "oui\t" + nous + "T[j] = X et j ≠ Fin\tMilieu = 0 ou T[Milieu] ≠ X\tCorrecte sur les 600 cas essayés.\n"
                          "non\t" + nous + "T[j] = X et j ≠ Fin\tT[Milieu] ≠ X\tLa variante lit T[0], hors du tableau, quand la "
                          "liste est vide (X = 0). Sur une liste non vide\u00A0: la variante lit T[0], hors du tableau, "
                          "pour la liste 1 1 avec X = 0.\n"
                          "oui\t" + nous + "j ≤ N et T[j] = X\tMilieu = 0 ou T[Milieu] ≠ X\tCorrecte sur les 600 cas essayés.\n",
                          0),
              0u)
        << texte.substr(0, 600);
    // One line of titles and 432 variants, each ended by a line break.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 433);
    std::size_t correctes = 0;
    // The title line comes first, so every row follows a line break and the search with "\n" in
    // front counts the program's own row too.
    for (std::size_t at = texte.find("\noui\t"); at != std::string::npos; at = texte.find("\noui\t", at + 1)) ++correctes;
    EXPECT_EQ(correctes, 12u);
}

}  // namespace

namespace {

// A stopped run returned nothing: its copy says so rather than De 0 and A 0,
// and the stop row of a walk names the index it stopped at and the read it
// was kept from.
TEST(VariantSteps, AStoppedRunIsCopiedAsStoppedWithTheReadItWasKeptFrom) {
    // List 1 with X = 1: the walk steps from i = 1 to i = 0, and this variant would read T[0]
    // before testing i. The copy must end on that refused read.
    const vesk::Deroulement d =
        vesk::Derouler(vesk::SaisieDe({{1}, 1}), {.First = search::WalkTest::ValueFirst}, vesk::PassagesPermis);
    const std::string texte = vesk::TexteACopier(d);
    EXPECT_NE(texte.find("\nX\t1\nRésultat\taucun : la variante a été arrêtée avant de finir\n\n"), std::string::npos)
        << texte;
    // No line for De may appear: a 0 there would read as the answer "absent", which this run never
    // gave.
    EXPECT_EQ(texte.find("\nDe\t"), std::string::npos) << texte;
    EXPECT_TRUE(texte.ends_with("3\t1\t1\ti = 1\tT[1] = 1 = X\ti := 0\n4\t1\t1\ti = 0\tT[0] hors de la liste\tarrêt\n")) << texte;
    const vesk::Deroulement vide =
        vesk::Derouler(vesk::SaisieDe({{}, 0}), {.Found = search::FoundTest::ValueOnly}, vesk::PassagesPermis);
    EXPECT_TRUE(vesk::TexteACopier(vide).ends_with("2\t1\t0\t0\tT[0] hors de la liste\tarrêt\n")) << vesk::TexteACopier(vide);
}

// The empty list breaks most faulty variants first; the answer key also
// gives the first case with values, and says where there is none.
TEST(Corrige, AFaultyVariantBrokenByTheEmptyListAlsoShowsItsFirstCaseWithValues) {
    int parLaListeVide = 0;
    int seulementVide = 0;
    for (const vesk::LigneDuCorrige& l : vesk::Corrige()) {
        // Correct variants, and those first broken by a list with values, must not carry the added
        // sentence; only rows whose counterexample is the empty list go on to the counts.
        if (l.Resultat.Correcte() || !l.Resultat.Contre->Liste.empty()) {
            EXPECT_EQ(l.Resultat.Phrase.find("Sur une liste non vide"), std::string::npos) << l.Resultat.Phrase;
            continue;
        }
        ++parLaListeVide;
        EXPECT_NE(l.Resultat.Phrase.find(" Sur une liste non vide"), std::string::npos) << l.Resultat.Phrase;
        if (l.Resultat.Phrase.ends_with("elle est correcte dans tous les cas essayés.")) ++seulementVide;
    }
    // Only rounding down together with the test Milieu = 0 survives the empty list. That is a
    // quarter of the variants, 108, and 432 − 108 = 324.
    EXPECT_EQ(parLaListeVide, 324);
    // These fail on the empty list alone. Four round down, keep Fin := Milieu and Fin > Debut, and
    // read T[Milieu] without testing 0; eight round up with Debut := Milieu, Fin := Milieu − 1 and
    // Fin > Debut, with either test after the loop. Each form counts the 2 × 2 walks that stay
    // inside the list.
    EXPECT_EQ(seulementVide, 12);
}

// The student's own search comes after the 600 small cases, whatever its
// size: the verdict says which of them broke the variant.
TEST(Verifie, SaysWhetherASmallCaseOrTheStudentsSearchBrokeTheVariant) {
    const search::Variant boucle{.Loop = search::LoopTest::FinAboveDebutPlusOne};
    // The small cases run first, so 1 2 with X = 2 is still the counterexample, and the added
    // sentence tells the student why their own list is not the one named. The next check, with no
    // search given, expects the same verdict without it.
    EXPECT_EQ(vesk::Verifie(boucle, {{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 200}}).Phrase,
              "Dit X absent (0 et 0) au lieu de 2 à 2 pour la liste 1 2 avec X = 2. C’est le premier des 600 petits cas qui "
              "la met en défaut\u00A0; votre dernière recherche est essayée après eux.");
    EXPECT_EQ(vesk::Verifie(boucle).Phrase, "Dit X absent (0 et 0) au lieu de 2 à 2 pour la liste 1 2 avec X = 2.");
    EXPECT_EQ(vesk::Verifie(search::Ours, {{{1, 2, 3}, 2}}).Phrase, "Correcte sur les 601 cas essayés.");
}

}  // namespace
