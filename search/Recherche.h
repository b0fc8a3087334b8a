#pragma once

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

// The search itself, telling `observer` each step it takes. Recherche is this
// with NoObserver, whose calls compile away; any other observer sees the very
// steps the search takes, never a second account of them.
template <class Observer>
void RechercheObserved(Byte X, Byte N, const Table& T, Position& De, Position& A, Observer& observer) {
    assert(N <= TableSize);

    // The sum is taken in int so that it cannot wrap; the half always fits a byte.
    const auto middleOf = [](Position Debut, Position Fin) {
        return static_cast<Position>((int{Debut} + int{Fin}) / 2);
    };

    Position Debut = 1;
    Position Fin = N;
    Position Milieu = middleOf(Debut, Fin);
    observer.Start(Debut, Fin, Milieu);

    // Below Debut every entry is smaller than X, above Fin every entry is
    // greater (for a sorted table). The bound test guards the read of T.
    while (Fin > Debut && T[Milieu] != X) {
        const Position compared = Milieu;
        if (X < T[Milieu]) {
            Fin = static_cast<Position>(Milieu - 1);
        } else {
            Debut = static_cast<Position>(Milieu + 1);
        }
        Milieu = middleOf(Debut, Fin);
        observer.Pass(compared, T[compared], Debut, Fin, Milieu);
    }

    // Milieu is 0 for an empty table, or when the range closed below position 1.
    const bool found = Milieu != NotFound && T[Milieu] == X;
    observer.Test(Milieu, found);
    if (!found) {
        De = NotFound;
        A = NotFound;
        observer.Result(De, A);
        return;
    }

    // Debut was only raised past an entry smaller than X, so a found Milieu lies
    // within Debut..Fin and neither walk can leave 1..N.
    Position i = Milieu;
    observer.First(i, T[i]);
    while (T[i] == X && i != Debut) {
        --i;
        observer.First(i, T[i]);
    }
    De = T[i] == X ? i : static_cast<Position>(i + 1);

    Position j = Milieu;
    observer.Last(j, T[j]);
    while (T[j] == X && j != Fin) {
        ++j;
        observer.Last(j, T[j]);
    }
    A = T[j] == X ? j : static_cast<Position>(j - 1);
    observer.Result(De, A);
}

}  // namespace search
