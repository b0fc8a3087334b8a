#pragma once

#include <cstdint>
#include <initializer_list>

namespace forms {

// A colour as the screen shows it, 8 bits a channel.
struct Rgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The contrast of two colours as the web's accessibility guidelines define it,
// from 1 (the same) to 21 (black and white).
double Contrast(Rgb a, Rgb b);

// The least text contrast a cell's text has against its background.
inline constexpr double ReadableContrast = 4.5;

// A background for text of the given colour: the given one when the text is
// readable on it, else the nearest shade of it, darker or lighter, on which it
// is (a selection colour too light for white text is darkened just enough).
Rgb ReadableBehind(Rgb background, Rgb text, double least = ReadableContrast);

// The least contrast a mark a class must see (a zone, a middle, the current
// row) has against the ground it stands on.
inline constexpr double MarkContrast = 3.0;

// The background of a mark: the given one where it stands out from each ground
// it sits beside (MarkContrast) with its text readable on it, else the first
// shade that does both on the way from it to `deeper` (the desktop's
// highlight: a quarter of it over white, 1.35:1, is deepened toward it), then
// from there away from the grounds; where none does, the one most readable.
Rgb MarkBehind(Rgb mark, std::initializer_list<Rgb> grounds, Rgb text, Rgb deeper);

}  // namespace forms
