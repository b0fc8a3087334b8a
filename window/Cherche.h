#pragma once

#include <string>
#include <string_view>

#include "platform/Exception.h"
#include "platform/Strings.h"

namespace vesk {

// The two texts the window shows after a search: the first and the last position.
struct ResultatTextes {
    std::string De;
    std::string A;
};

// Raised for a list longer than the table holds, before any line is read.
class ETropDeLignes : public forms::Exception {
public:
    ETropDeLignes(int count, int limit);
};

// The search command without its window. Converts each line of Nombres, from the
// top, to a byte, then TexteX, then searches and returns the two positions in
// decimal ("0" and "0" when the value is absent). Throws ETropDeLignes for more
// than 100 lines, checked first; otherwise forms::EConvertError for the first
// text that is not a whole number, in that order: a failing line stops the
// command before later lines or TexteX are read.
ResultatTextes Cherche(const forms::TStrings& Nombres, std::string_view TexteX);

}  // namespace vesk
