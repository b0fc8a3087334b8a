#pragma once

#include <cstdint>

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

}  // namespace forms
