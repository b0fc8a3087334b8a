#include <gtest/gtest.h>

#include "platform/Colours.h"
#include "platform/web/Palette.h"

namespace {

using forms::Rgb;
using namespace forms::native;

// A quarter of b over a, as the desktop blends the highlight into the window.
Rgb Quarter(Rgb a, Rgb b) {
    const auto mix = [](int x, int y) { return static_cast<std::uint8_t>((x * 75 + y * 25) / 100); };
    return {mix(a.Red, b.Red), mix(a.Green, b.Green), mix(a.Blue, b.Blue)};
}

// The page's shades are those the desktop computes, readable as the desktop
// makes them, and every mark standing out from the cells beside it.
TEST(PagePalette, EachShadeIsTheDesktopsMadeReadable) {
    struct Case {
        forms::Shade shade;
        Rgb background, text;
    } const cases[] = {
        {forms::Shade::Dimmed, PageFace, PageText},
        {forms::Shade::Highlighted, Quarter(PageWindow, PageHighlight), PageText},
        {forms::Shade::Strong, PageHighlight, PageHighlightText},
    };
    const Rgb dimmed = forms::ReadableBehind(PageFace, PageText);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shade));
        const ShadeColours shown = ColoursOf(c.shade);
        EXPECT_EQ(shown.Text, c.text);
        const bool mark = c.shade != forms::Shade::Dimmed;
        EXPECT_EQ(shown.Back, mark ? forms::MarkBehind(c.background, {PageWindow, dimmed}, c.text, PageHighlight)
                                   : forms::ReadableBehind(c.background, c.text));
        EXPECT_GE(forms::Contrast(shown.Back, shown.Text), forms::ReadableContrast);
        if (mark) {
            EXPECT_GE(forms::Contrast(shown.Back, PageWindow), forms::MarkContrast);
            EXPECT_GE(forms::Contrast(shown.Back, dimmed), forms::MarkContrast);
        }
    }
}

}  // namespace
