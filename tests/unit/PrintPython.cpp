// Prints the step window's Python algorithm, a line each, for
// python-algorithm.py to run.
#include <iostream>

#include "window/Deroulement.h"

int main() {
    for (const std::string_view line : vesk::Python()) std::cout << line << '\n';
}
