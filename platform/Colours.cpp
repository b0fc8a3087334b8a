#include "platform/Colours.h"

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

double Luminance(Rgb c) {
    const auto linear = [](std::uint8_t channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.Red) + 0.7152 * linear(c.Green) + 0.0722 * linear(c.Blue);
}

// The colour a share of the way (0 to 1) from one colour to another.
Rgb Toward(Rgb from, Rgb to, double share) {
    const auto mix = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {mix(from.Red, to.Red), mix(from.Green, to.Green), mix(from.Blue, to.Blue)};
}

}  // namespace

double Contrast(Rgb a, Rgb b) {
    const double x = Luminance(a) + 0.05;
    const double y = Luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

Rgb ReadableBehind(Rgb background, Rgb text, double least) {
    if (Contrast(background, text) >= least) return background;
    // Away from the text: toward black behind light text, toward white behind dark.
    const Rgb end = Luminance(text) > 0.18 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    for (int step = 1; step <= 20; ++step) {
        const Rgb shade = Toward(background, end, step / 20.0);
        if (Contrast(shade, text) >= least) return shade;
    }
    return end;
}

Rgb MarkBehind(Rgb mark, std::initializer_list<Rgb> grounds, Rgb text, Rgb deeper) {
    const auto good = [&](Rgb shade) {
        return Contrast(shade, text) >= ReadableContrast &&
               std::all_of(grounds.begin(), grounds.end(), [&](Rgb ground) { return Contrast(shade, ground) >= MarkContrast; });
    };
    constexpr int kSteps = 40;
    for (int step = 0; step <= kSteps; ++step) {
        const Rgb shade = Toward(mark, deeper, step / static_cast<double>(kSteps));
        if (good(shade)) return shade;
    }
    // Away from the grounds: toward black on a light desktop, white on a dark one.
    double light = 0;
    for (Rgb ground : grounds) light += Luminance(ground);
    const Rgb away = grounds.size() == 0 || light / static_cast<double>(grounds.size()) > 0.18 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    for (int step = 1; step <= kSteps; ++step) {
        const Rgb shade = Toward(deeper, away, step / static_cast<double>(kSteps));
        if (good(shade)) return shade;
    }
    return ReadableBehind(mark, text);
}

}  // namespace forms
