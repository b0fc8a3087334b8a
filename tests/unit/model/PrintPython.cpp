// Prints the algorithm as the step window copies it in Python, then the cases
// python-algorithm.py checks it on: random lists, in order or not, empty ones
// and missing values among them, each with the positions the program's own
// search gives.
#include <iostream>
#include <random>

#include "search/Recherche.h"
#include "window/model/Variantes.h"

int main() {
    std::cout << vesk::CodeVariante(search::Ours, true) << "\nCASES = [\n";
    std::mt19937 random(20261231);
    for (int k = 0; k < 20000; ++k) {
        const auto n = static_cast<search::Byte>(random() % 16);
        search::Table T;
        for (search::Position p = 1; p <= n; ++p) T[p] = static_cast<search::Byte>(random() % 10);
        // Three lists in four in ascending order, as the lesson asks for.
        if (k % 4 != 0) {
            for (search::Position p = 2; p <= n; ++p) {
                const auto before = static_cast<search::Position>(p - 1);
                if (T[p] < T[before]) T[p] = T[before];
            }
        }
        const auto x = static_cast<search::Byte>(random() % 11);
        search::Position De = 0;
        search::Position A = 0;
        search::Recherche(x, n, T, De, A);
        std::cout << "    ([";
        for (search::Position p = 1; p <= n; ++p) std::cout << (p > 1 ? ", " : "") << int{T[p]};
        std::cout << "], " << int{x} << ", " << int{De} << ", " << int{A} << "),\n";
    }
    std::cout << "]\n";
}
