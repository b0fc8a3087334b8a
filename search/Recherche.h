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

}  // namespace search
