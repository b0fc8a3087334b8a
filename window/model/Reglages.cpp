/*
 * Steps through the ascending zoom list, where a size between two entries goes to the nearest one
 * on the side asked, and writes durations.
 */
#include "window/model/Reglages.h"

#include "window/model/Texte.h"

namespace vesk {

int ZoomSuivant(int percent) {
    for (const int z : Zooms) {
        if (z > percent) return z;
    }
    return Zooms.back();
}

int ZoomPrecedent(int percent) {
    for (auto z = Zooms.rbegin(); z != Zooms.rend(); ++z) {
        if (*z < percent) return *z;
    }
    return Zooms.front();
}

// 1050 ms leaves 50, written "050", then trimmed to "05": "1,05 s". 2000 ms leaves nothing: "2 s".
std::string TexteDuree(int millisecondes) {
    const auto ms = static_cast<unsigned>(millisecondes);
    std::string text = N(ms / 1000);
    if (const unsigned rest = ms % 1000; rest != 0) {
        std::string fraction = N(rest + 1000).substr(1);  // three digits, "250" or "050"
        while (fraction.ends_with('0')) fraction.pop_back();
        text += ',';
        text += fraction;
    }
    return text + "\u00A0s";
}

}  // namespace vesk
