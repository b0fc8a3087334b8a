#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vesk {

// A text of the steps in the notation of the algorithm shown: in Python, "="
// where the pseudocode assigns with ":=", "//" for "div", "!=" for "≠".
std::string EnNotation(std::string_view text, bool python);

// The lines of the algorithm (from 0), by what they do.
enum LigneAlgo : int {
    kInit = 1, kInitMilieu, kTantQue, kSi, kSinon, kMilieu, kTest, kAbsent, kI, kTantQueI, kDe, kJ, kTantQueJ, kA, kRenvoi
};

}  // namespace vesk
