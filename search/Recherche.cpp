#include "search/Recherche.h"

namespace search {

namespace {

// The sum is taken in int so that it cannot wrap; the half always fits a byte.
Position MiddleOf(Position Debut, Position Fin) {
    return static_cast<Position>((int{Debut} + int{Fin}) / 2);
}

}  // namespace

void Recherche(Byte X, Byte N, Table T, Position& De, Position& A) {
    assert(N <= TableSize);

    Position Debut = 1;
    Position Fin = N;
    Position Milieu = MiddleOf(Debut, Fin);

    // Below Debut every entry is smaller than X, above Fin every entry is
    // greater (for a sorted table). The bound test guards the read of T.
    while (Fin > Debut && T[Milieu] != X) {
        if (X < T[Milieu]) {
            Fin = static_cast<Position>(Milieu - 1);
        } else {
            Debut = static_cast<Position>(Milieu + 1);
        }
        Milieu = MiddleOf(Debut, Fin);
    }

    // Milieu is 0 for an empty table, or when the range closed below position 1.
    if (Milieu == NotFound || T[Milieu] != X) {
        De = NotFound;
        A = NotFound;
        return;
    }

    // Debut was only raised past an entry smaller than X, so a found Milieu lies
    // within Debut..Fin and neither walk can leave 1..N.
    Position i = Milieu;
    while (T[i] == X && i != Debut) {
        --i;
    }
    De = T[i] == X ? i : static_cast<Position>(i + 1);

    Position j = Milieu;
    while (T[j] == X && j != Fin) {
        ++j;
    }
    A = T[j] == X ? j : static_cast<Position>(j - 1);
}

}  // namespace search
