#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vesk {

// The algorithm's text, a line each, as a function in French pseudocode with
// the names the steps use (Debut, Fin, Milieu, i, j, X, T, De, A); and the
// same, line for line, as a Python function on the same positions from 1.
const std::array<std::string_view, 16>& Pseudocode();
const std::array<std::string_view, 16>& Python();
// A text of the steps in the notation of the algorithm shown: in Python, "="
// where the pseudocode assigns with ":=", "//" for "div", "!=" for "≠".
std::string EnNotation(std::string_view text, bool python);
// The algorithm as the student copies it: its lines, each ended by '\n'.
std::string CodeACopier(bool python);

// The lines of the algorithm (from 0), by what they do.
enum LigneAlgo : int {
    kInit = 1, kInitMilieu, kTantQue, kSi, kSinon, kMilieu, kTest, kAbsent, kI, kTantQueI, kDe, kJ, kTantQueJ, kA, kRenvoi
};

}  // namespace vesk
