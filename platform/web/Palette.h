#pragma once

#include "platform/CellStyle.h"
#include "platform/Colours.h"

namespace forms::native {

// The grid's shades on the page: a light desktop's colours, each background
// already made readable behind its text (ReadableBehind, Colours.h) and each
// mark standing out (MarkBehind), so that the page need not compute it. tests/web/PaletteTest.cpp checks them.
struct ShadeColours {
    Rgb Back;
    Rgb Text;
};

inline constexpr Rgb PageWindow{255, 255, 255};
inline constexpr Rgb PageText{0, 0, 0};
inline constexpr Rgb PageFace{240, 240, 240};
inline constexpr Rgb PageHighlight{0, 120, 215};
inline constexpr Rgb PageHighlightText{255, 255, 255};

// Plain cells keep the grid's own colours.
constexpr ShadeColours ColoursOf(Shade shade) {
    switch (shade) {
        case Shade::Plain: break;
        case Shade::Dimmed: return {PageFace, PageText};
        // A quarter of the highlight over the window, deepened toward the
        // highlight until it stands out from the plain and dimmed cells.
        case Shade::Highlighted: return {{43, 143, 222}, PageText};
        case Shade::Strong: return {{0, 117, 210}, PageHighlightText};
    }
    return {PageWindow, PageText};
}

}  // namespace forms::native
