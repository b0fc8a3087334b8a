/*
 * Checks a search over a byte table with positions counted from 1 against expected pairs and
 * against a plain scan. Search lays the entries in a fresh table, runs search::Recherche and
 * returns both positions as one Found, which the tests compare with a row of the case table or
 * with Scan. Sorted input comes from hand-written rows, from an enumeration of small tables and
 * from random draws. The unsorted rows stand apart: they fix the answer halving gives, which can
 * differ from a scan's.
 */
#include "search/Recherche.h"

#include <gtest/gtest.h>

#include "tests/unit/RowName.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using search::Byte;
using search::Position;

// De is the first position and A the last, counted from 1; 0 and 0 together mean absent.
struct Found {
    Position De;
    Position A;
    bool operator==(const Found&) const = default;
};

// Widened to int so the positions print as digits even if Position is a character type.
void PrintTo(const Found& f, std::ostream* os) { *os << "(" << int{f.De} << ", " << int{f.A} << ")"; }

// Lays the entries from position 1 on; other slots keep `filler`.
search::Table MakeTable(const std::vector<Byte>& entries, Byte filler = 0) {
    search::Table T;
    for (Position p = 1; p <= search::TableSize; ++p) T[p] = filler;
    // Entry i goes to position i + 1, so entries[0] lands in T[1]. The entries must not outnumber
    // TableSize, as nothing here checks it.
    for (std::size_t i = 0; i < entries.size(); ++i) T[static_cast<Position>(i + 1)] = entries[i];
    return T;
}

// The entry count is passed on as a Byte; the longest list used here has 100 entries, so the cast
// loses nothing.
Found Search(Byte X, const std::vector<Byte>& entries, Byte filler = 0) {
    Found f{77, 77};  // both results must be written on every call
    search::Recherche(X, static_cast<Byte>(entries.size()), MakeTable(entries, filler), f.De, f.A);
    return f;
}

// The reference: a plain scan for the first and last place of X.
Found Scan(Byte X, const std::vector<Byte>& entries) {
    Found f{0, 0};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] != X) continue;
        // De is set while it is still 0, that is on the first match, while A moves on with each
        // match. For 1 3 5 5 5 8 9 and X = 5, De stays 3 and A goes 3, 4, 5.
        if (f.De == 0) f.De = static_cast<Position>(i + 1);
        f.A = static_cast<Position>(i + 1);
    }
    return f;
}

std::vector<Byte> Repeat(Byte value, int count) { return std::vector<Byte>(static_cast<std::size_t>(count), value); }

// Position p holds 2 * (p - 1): 100 sits at position 51 and 198 at position 100, and odd values
// are absent.
std::vector<Byte> EvenNumbers() {
    std::vector<Byte> v;
    for (int i = 0; i < 100; ++i) v.push_back(static_cast<Byte>(2 * i));
    return v;
}

// The name becomes part of the test's name through RowName, so it must be unique and made of
// letters, digits and underscores.
struct Case {
    std::string name;
    std::vector<Byte> entries;
    Byte X;
    Found expected;
};

class RechercheCases : public testing::TestWithParam<Case> {};

TEST_P(RechercheCases, GivesFirstAndLastPosition) {
    const Case& c = GetParam();
    EXPECT_EQ(Search(c.X, c.entries), c.expected);
}

const std::vector<Byte> kSeven{1, 3, 5, 5, 5, 8, 9};

// In {10, 30, 20} with X = 20, the middle entry 30 sends the search left to 10, so it answers 0
// and 0 although 20 is at position 3. In {20, 10, 10, 10, 30} the middle is already 10, and the
// walks stop at 20 and 30, giving 2 and 4.
INSTANTIATE_TEST_SUITE_P(
    Table, RechercheCases,
    testing::Values(
        Case{"run_in_the_middle", kSeven, 5, {3, 5}},
        Case{"absent_between_entries", kSeven, 7, {0, 0}},
        Case{"last_entry", kSeven, 9, {7, 7}},
        Case{"first_entry", kSeven, 1, {1, 1}},
        Case{"below_every_entry", kSeven, 0, {0, 0}},
        Case{"above_every_entry", kSeven, 255, {0, 0}},
        Case{"all_four_equal", {5, 5, 5, 5}, 5, {1, 4}},
        Case{"full_table_all_equal", Repeat(5, 100), 5, {1, 100}},
        Case{"single_entry_found", {3}, 3, {1, 1}},
        Case{"single_entry_absent", {3}, 4, {0, 0}},
        Case{"empty_table", {}, 0, {0, 0}},
        Case{"range_closes_below_position_1", {5, 7}, 3, {0, 0}},
        Case{"run_at_the_top_end", {10, 20, 200, 200}, 200, {3, 4}},
        Case{"byte_ends_high", {0, 255}, 255, {2, 2}},
        Case{"byte_ends_low", {0, 255}, 0, {1, 1}},
        Case{"full_even_table_first", EvenNumbers(), 0, {1, 1}},
        Case{"full_even_table_last", EvenNumbers(), 198, {100, 100}},
        Case{"full_even_table_middle", EvenNumbers(), 100, {51, 51}},
        Case{"full_even_table_odd_absent", EvenNumbers(), 101, {0, 0}},
        Case{"unsorted_found_at_middle", {30, 20, 10}, 20, {2, 2}},
        Case{"unsorted_missed", {10, 30, 20}, 20, {0, 0}},
        Case{"unsorted_partial_run", {20, 10, 10, 10, 30}, 10, {2, 4}}),
    RowName{});

TEST(Recherche, EmptyTableFindsNothingForEveryValue) {
    // x is an int because a Byte counter would wrap from 255 to 0 and the loop would not end. The
    // parentheses round Found{0, 0} keep its comma from splitting the macro's arguments.
    for (int x = 0; x <= 255; ++x) EXPECT_EQ(Search(static_cast<Byte>(x), {}), (Found{0, 0})) << x;
}

TEST(Recherche, SlotsAboveNHaveNoEffect) {
    // Every free slot holds the value searched: a read past N would widen the run.
    for (const auto& entries : {kSeven, std::vector<Byte>{5}, std::vector<Byte>{1, 2}, std::vector<Byte>{}}) {
        for (Byte x : {Byte{0}, Byte{2}, Byte{5}, Byte{9}, Byte{255}}) {
            // The third argument fills the free slots with x itself: for {5} and x = 5, slots 2
            // onwards hold 5 too, yet the answer must stay (1, 1).
            EXPECT_EQ(Search(x, entries, x), Scan(x, entries)) << "x=" << int{x} << " n=" << entries.size();
        }
    }
}

// Every sorted table of length 0 to 8 over a few values that include both byte ends.
void ForEachSortedTable(std::vector<Byte>& prefix, std::size_t length, std::size_t from,
                        const std::vector<Byte>& alphabet, const auto& visit) {
    // Visiting before the length test reports the shorter tables too, starting with the empty one.
    visit(prefix);
    if (prefix.size() == length) return;
    for (std::size_t i = from; i < alphabet.size(); ++i) {
        prefix.push_back(alphabet[i]);
        // Passing i, not i + 1, lets a value repeat, and never going back below i keeps the table
        // sorted and yields each multiset once.
        ForEachSortedTable(prefix, length, i, alphabet, visit);
        prefix.pop_back();
    }
}

TEST(Recherche, MatchesScanOnEverySmallSortedTable) {
    const std::vector<Byte> alphabet{0, 1, 2, 128, 255};
    const std::vector<Byte> probes{0, 1, 2, 3, 127, 128, 129, 254, 255};
    std::vector<Byte> table;
    int tables = 0;
    ForEachSortedTable(table, 8, 0, alphabet, [&](const std::vector<Byte>& t) {
        ++tables;
        // A failed ASSERT_EQ returns from this lambda alone, so the enumeration goes on with the
        // next table.
        for (Byte x : probes) ASSERT_EQ(Search(x, t), Scan(x, t)) << "x=" << int{x} << " n=" << t.size();
    });
    EXPECT_EQ(tables, 1287);  // C(8+5, 5): every multiset of at most 8 of the 5 values
}

TEST(Recherche, MatchesScanOnRandomSortedTables) {
    // A fixed seed repeats the same engine output, though the distributions may map it differently
    // in another standard library.
    std::mt19937 rng(20261215);
    for (int round = 0; round < 20000; ++round) {
        const auto n = std::uniform_int_distribution<int>(0, 100)(rng);
        // A narrow value range makes long runs; a wide one makes gaps.
        const auto top = std::uniform_int_distribution<int>(0, 255)(rng);
        std::uniform_int_distribution<int> value(0, top);
        std::vector<Byte> t;
        for (int i = 0; i < n; ++i) t.push_back(static_cast<Byte>(value(rng)));
        std::sort(t.begin(), t.end());
        const auto x = static_cast<Byte>(std::uniform_int_distribution<int>(0, 255)(rng));
        // Picks an entry that is in the table, so a hit is tested each round; an empty table falls
        // back to x because a modulo by 0 is undefined.
        const Byte present = t.empty() ? x : t[static_cast<std::size_t>(value(rng)) % t.size()];
        ASSERT_EQ(Search(x, t), Scan(x, t)) << "round " << round;
        ASSERT_EQ(Search(present, t), Scan(present, t)) << "round " << round;
    }
}

}  // namespace
