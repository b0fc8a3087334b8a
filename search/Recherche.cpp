/*
 * Runs the halving search with an observer that ignores its steps.
 */
#include "search/Recherche.h"

namespace search {

void Recherche(Byte X, Byte N, Table T, Position& De, Position& A) {
    NoObserver nothing;
    RechercheObserved(X, N, T, De, A, nothing);
}

}  // namespace search
