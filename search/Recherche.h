#pragma once

#include <cstdint>

#include "search/Table.h"

namespace search {

// Looks for X among the first N entries of T, which should be in ascending
// order, by halving. Writes to De and A the first and the last position holding
// X, or NotFound to both when X is not there. Reads only positions 1 to N, so
// slots above N never matter. On an unsorted table the result is whatever the
// halving meets: it may miss X or report only part of its places.
// Precondition: N <= TableSize. Never fails.
void Recherche(Byte X, Byte N, Table T, Position& De, Position& A);

// Sees each step of a search as it is taken (see RechercheObserved). The one
// that sees nothing; every observer has these members.
struct NoObserver {
    // The range is set: Debut = 1, Fin = N, and its middle.
    constexpr void Start(Position, Position, Position) {}
    // One pass of the halving: T[Milieu] was compared with X, and the range
    // became Debut..Fin with the middle Next.
    constexpr void Pass(Position /*Milieu*/, Byte /*value*/, Position /*Debut*/, Position /*Fin*/,
                        Position /*Next*/) {}
    // The halving has stopped at Milieu; whether T[Milieu] holds X (never read
    // when Milieu is 0).
    constexpr void Test(Position /*Milieu*/, bool /*found*/) {}
    // Each position the walk toward the first position reads, and its entry.
    constexpr void First(Position, Byte) {}
    // Each position the walk toward the last position reads, and its entry.
    constexpr void Last(Position, Byte) {}
    // The results, exactly as written to De and A.
    constexpr void Result(Position, Position) {}
};

// The choices that make a halving search right or wrong, as a lesson on them
// offers them: the loop's test, how the middle is rounded, the new bound on
// each side, how each walk tests its position, and the test after the loop.
// The search above is Ours.
enum class LoopTest : std::uint8_t {
    FinAboveDebut,         // Fin > Debut
    FinAtLeastDebut,       // Fin >= Debut
    FinAboveDebutPlusOne,  // Fin > Debut + 1
};
enum class Rounding : std::uint8_t { Down, Up };  // (Debut + Fin) div 2, or (Debut + Fin + 1) div 2
enum class NewBound : std::uint8_t {
    PastMilieu,  // Fin := Milieu - 1 when X < T[Milieu], Debut := Milieu + 1 when X > T[Milieu]
    AtMilieu,    // Fin := Milieu, Debut := Milieu
};
enum class FoundTest : std::uint8_t {
    ZeroFirst,  // Milieu = 0 or T[Milieu] != X: no read where the range closed below position 1
    ValueOnly,  // T[Milieu] != X: reads T[0] there
};
enum class WalkTest : std::uint8_t {
    StopsAtTheBound,  // while T[i] = X and i != Debut; De := i if T[i] = X, else i + 1 (j: != Fin, j - 1)
    IndexFirst,       // while i >= 1 and T[i] = X; De := i + 1 (j: j <= N, A := j - 1)
    ValueFirst,       // while T[i] = X and i >= 1; De := i + 1: reads T[i] before it tests i
};
struct Variant {
    LoopTest Loop = LoopTest::FinAboveDebut;
    Rounding Middle = Rounding::Down;
    NewBound Below = NewBound::PastMilieu;  // when X < T[Milieu]
    NewBound Above = NewBound::PastMilieu;  // when X > T[Milieu]
    WalkTest First = WalkTest::StopsAtTheBound;
    WalkTest Last = WalkTest::StopsAtTheBound;
    FoundTest Found = FoundTest::ZeroFirst;  // the test after the loop
    bool operator==(const Variant&) const = default;
};
inline constexpr Variant Ours{};

// Whether the variant's loop makes another pass over Debut..Fin, by its test
// on the bounds alone (the loop also stops where T[Milieu] = X).
constexpr bool LoopGoesOn(const Variant& v, Position Debut, Position Fin) {
    switch (v.Loop) {
        case LoopTest::FinAboveDebut: return Fin > Debut;
        case LoopTest::FinAtLeastDebut: return Fin >= Debut;
        case LoopTest::FinAboveDebutPlusOne: return int{Fin} > int{Debut} + 1;
    }
    return false;
}

// How a variant's run ended: with its results, or stopped when its loop went
// on past the passes allowed, or before it read a position outside 1..N.
enum class Ending { Results, Endless, ReadOutside };

// What a variant's run tells an observer beyond the search's own steps.
struct NoVariantObserver : NoObserver {
    // The loop would make a pass more than it is allowed.
    constexpr void Endless() {}
    // The run was about to read T[p], outside 1..N.
    constexpr void Outside(int /*p*/) {}
};

namespace detail {

// The halving search of every variant: the program's own is Ours, unguarded,
// where every choice is a constant; a variant's run is guarded: it stops
// before it reads outside 1..N and once its loop has made mostPasses passes.
template <bool Guarded, class Observer>
Ending Halve(const Variant& v, Byte X, Byte N, const Table& T, Position& De, Position& A, Observer& observer,
             int mostPasses) {
    assert(N <= TableSize);

    // The sum is taken in int so that it cannot wrap; the half always fits a byte.
    const auto middleOf = [&v](Position Debut, Position Fin) {
        return static_cast<Position>((int{Debut} + int{Fin} + (v.Middle == Rounding::Up ? 1 : 0)) / 2);
    };
    // Whether a guarded run must stop before it reads T[p].
    const auto outside = [&](int p) {
        if constexpr (Guarded) {
            if (p < 1 || p > N) {
                observer.Outside(p);
                return true;
            }
        }
        return false;
    };

    Position Debut = 1;
    Position Fin = N;
    Position Milieu = middleOf(Debut, Fin);
    observer.Start(Debut, Fin, Milieu);

    // Below Debut every entry is smaller than X, above Fin every entry is
    // greater (for a sorted table). The bound test guards the read of T.
    int passes = 0;
    while (LoopGoesOn(v, Debut, Fin)) {
        if (outside(Milieu)) return Ending::ReadOutside;
        if (T[Milieu] == X) break;
        if constexpr (Guarded) {
            if (passes++ == mostPasses) {
                observer.Endless();
                return Ending::Endless;
            }
        }
        const Position compared = Milieu;
        if (X < T[Milieu]) {
            Fin = static_cast<Position>(v.Below == NewBound::PastMilieu ? Milieu - 1 : Milieu);
        } else {
            Debut = static_cast<Position>(v.Above == NewBound::PastMilieu ? Milieu + 1 : Milieu);
        }
        Milieu = middleOf(Debut, Fin);
        observer.Pass(compared, T[compared], Debut, Fin, Milieu);
    }

    // Milieu is 0 for an empty table, or when the range closed below position 1;
    // a test that leaves out Milieu = 0 reads T[0] then.
    if ((Milieu != NotFound || v.Found == FoundTest::ValueOnly) && outside(Milieu)) return Ending::ReadOutside;
    const bool found = Milieu != NotFound && T[Milieu] == X;
    observer.Test(Milieu, found);
    if (!found) {
        De = NotFound;
        A = NotFound;
        observer.Result(De, A);
        return Ending::Results;
    }

    // Debut was only raised past an entry smaller than X, so a found Milieu lies
    // within Debut..Fin and neither walk can leave 1..N.
    if (v.First == WalkTest::StopsAtTheBound) {
        Position i = Milieu;
        observer.First(i, T[i]);
        while (T[i] == X && i != Debut) {
            --i;
            if (outside(i)) return Ending::ReadOutside;
            observer.First(i, T[i]);
        }
        De = T[i] == X ? i : static_cast<Position>(i + 1);
    } else {
        int i = Milieu;  // down to 0, where the walk stops, read or not
        for (;;) {
            if (v.First == WalkTest::IndexFirst && i < 1) break;
            if (outside(i)) return Ending::ReadOutside;
            observer.First(static_cast<Position>(i), T[static_cast<Position>(i)]);
            if (T[static_cast<Position>(i)] != X) break;
            --i;
        }
        De = static_cast<Position>(i + 1);
    }

    if (v.Last == WalkTest::StopsAtTheBound) {
        Position j = Milieu;
        observer.Last(j, T[j]);
        while (T[j] == X && j != Fin) {
            ++j;
            if (outside(j)) return Ending::ReadOutside;
            observer.Last(j, T[j]);
        }
        A = T[j] == X ? j : static_cast<Position>(j - 1);
    } else {
        int j = Milieu;  // up to N + 1, where the walk stops, read or not
        for (;;) {
            if (v.Last == WalkTest::IndexFirst && j > N) break;
            if (outside(j)) return Ending::ReadOutside;
            observer.Last(static_cast<Position>(j), T[static_cast<Position>(j)]);
            if (T[static_cast<Position>(j)] != X) break;
            ++j;
        }
        A = static_cast<Position>(j - 1);
    }
    observer.Result(De, A);
    return Ending::Results;
}

}  // namespace detail

// The search itself, telling `observer` each step it takes. Recherche is this
// with NoObserver, whose calls compile away; any other observer sees the very
// steps the search takes, never a second account of them.
template <class Observer>
void RechercheObserved(Byte X, Byte N, const Table& T, Position& De, Position& A, Observer& observer) {
    detail::Halve<false>(Ours, X, N, T, De, A, observer, 0);
}

// The same search with the choices of a variant, guarded: it stops before a
// read outside 1..N, and when its loop would make more than mostPasses passes
// (observer.Outside and observer.Endless tell which); De and A are written
// only when it ends with its results. Never fails.
template <class Observer>
Ending RechercheVariant(const Variant& v, Byte X, Byte N, const Table& T, Position& De, Position& A,
                        Observer& observer, int mostPasses) {
    return detail::Halve<true>(v, X, N, T, De, A, observer, mostPasses);
}

}  // namespace search
