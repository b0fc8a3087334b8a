// Where a window goes: within its screen's work area, and beside others.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/Placement.h"
#include "tests/unit/RowName.h"

namespace {

// A window as asked for, and the place and size expected once it is fitted into the area.
struct FitCase {
    const char* name;
    forms::Bounds window;
    forms::Bounds fitted;
};

class Fit : public testing::TestWithParam<FitCase> {};

TEST_P(Fit, KeepsTheWindowWithinTheArea) {
    const forms::Bounds area{0, 0, 800, 570};
    const forms::Bounds f = forms::FitIn(GetParam().window, area);
    const forms::Bounds& e = GetParam().fitted;
    // Tying the four fields compares them in one step without needing an equality operator on
    // Bounds.
    EXPECT_EQ(std::tie(f.Left, f.Top, f.Width, f.Height), std::tie(e.Left, e.Top, e.Width, e.Height));
}

// A window is moved before it is cut: at top 125 a height of 720 passes 570, so the top goes to 0
// and the height to 570, while 192 + 424 = 616 leaves left and width alone.
INSTANTIATE_TEST_SUITE_P(Table, Fit,
                         testing::Values(FitCase{"fits_where_it_asks", {192, 25, 283, 480}, {192, 25, 283, 480}},
                                         FitCase{"too_low_moved_up", {192, 125, 424, 720}, {192, 0, 424, 570}},
                                         FitCase{"too_large_made_the_area", {192, 125, 849, 1440}, {0, 0, 800, 570}},
                                         FitCase{"off_to_the_left", {-50, 10, 283, 480}, {0, 10, 283, 480}}),
                         RowName());

TEST(Placement, BesideAnotherWindow) {
    // Its right edge is 192 + 283 = 475 and its bottom 125 + 480 = 605; the expected places below
    // follow from these.
    const forms::Bounds main{192, 125, 283, 480};
    // Gives the window's four numbers, then only the left and top of the main window, whose size
    // is not checked here.
    const auto at = [&](const forms::Bounds& window, const forms::Bounds& area) {
        const forms::SideBySide p = forms::PlaceBeside(window, main, area);
        return std::tuple(p.Window.Left, p.Window.Top, p.Window.Width, p.Window.Height, p.Other.Left, p.Other.Top);
    };
    const forms::Bounds wide{0, 0, 1366, 738};
    const forms::Bounds school{0, 0, 1024, 738};
    const forms::Bounds small{0, 0, 800, 570};
    EXPECT_EQ(at({0, 0, 718, 520}, wide), std::tuple(475, 125, 718, 520, 192, 125)) << "to the right";
    // 283 + 718 = 1001 fits in 1024, so the main window goes to 1024 - 1001 = 23 and the other
    // starts at 23 + 283 = 306.
    EXPECT_EQ(at({0, 0, 718, 520}, school), std::tuple(306, 125, 718, 520, 23, 125))
        << "both fit side by side: the main window moves left, just enough";
    // 800 - 283 leaves 517 of the 718 asked for, more than half; the top is 570 - 520 = 50.
    EXPECT_EQ(at({0, 0, 718, 520}, small), std::tuple(283, 50, 517, 520, 0, 125))
        << "too narrow for both: the main window at the left edge, the other narrower beside it, raised";
    EXPECT_EQ(at({0, 0, 500, 700}, school), std::tuple(475, 38, 500, 700, 192, 125)) << "raised to stay in the area";
    EXPECT_EQ(at({0, 0, 1200, 900}, school), std::tuple(283, 0, 741, 738, 0, 125))
        << "larger than the area: fitted, and narrower beside the other";
    // Beside the main window only 560 - 283 = 277 would be left, under half of the width, so the
    // main window stays where it was.
    EXPECT_EQ(at({0, 0, 718, 520}, {0, 0, 560, 480}), std::tuple(0, 0, 560, 480, 192, 125))
        << "no room for half of it beside the other: over it";
    const forms::Bounds upright{0, 0, 768, 1000};
    // The area is taller than wide, so below is chosen although 768 - 283 = 485 would hold more
    // than half the width. With the main window at 0, 480 + 520 fills the 1000 exactly.
    EXPECT_EQ(at({0, 0, 718, 520}, upright), std::tuple(50, 480, 718, 520, 192, 0))
        << "upright: below, the main window raised to make room, the window as far left as fits";
    EXPECT_EQ(at({0, 0, 718, 900}, upright), std::tuple(50, 480, 718, 520, 192, 0))
        << "upright: below, shorter, since more than half of it fits";
    // The window's top is 1000 - 400 = 600, so the main window needs to rise only from 125 to 600
    // - 480 = 120.
    EXPECT_EQ(at({0, 0, 500, 400}, upright), std::tuple(192, 600, 500, 400, 192, 120))
        << "upright: below, the main window raised just enough";
    // The right edge is 883, and 883 + 500 passes 1024; on the left 600 - 500 = 100 fits without
    // moving the main window.
    const forms::SideBySide left = forms::PlaceBeside({0, 0, 500, 400}, {600, 125, 283, 480}, school);
    EXPECT_EQ(left.Window.Left, 100) << "no room to the right: to the left";
    EXPECT_EQ(left.Other.Left, 600);
}

// A window opened beside the main one while another of its windows shows
// there goes beside them both where the screen holds the three side by side,
// the two moving together as little as they must; else beside the main window
// alone, over the other, never over the main window.
TEST(Placement, BesideAFamilyWithoutCoveringIt) {
    const forms::Bounds main{192, 125, 283, 480};
    // Stands directly right of the main window and ends at 475 + 718 = 1193, where a third window
    // would start.
    const forms::Bounds steps{475, 125, 718, 520};
    const std::vector<forms::Bounds> shown{steps};
    const auto at = [&](const forms::Bounds& window, const forms::Bounds& area) {
        const forms::BesideFamily p = forms::PlaceBesideFamily(window, main, shown, area);
        return std::tuple(p.Window.Left, p.Window.Top, p.Window.Width, p.Other.Left, p.Shown.at(0).Left);
    };
    EXPECT_EQ(at({0, 0, 600, 500}, {0, 0, 1920, 1050}), std::tuple(1193, 125, 600, 192, 475)) << "room to the right";
    // 1193 + 890 passes 1920 by 163, so both shown windows move left by 163: 192 to 29 and 475 to
    // 312.
    EXPECT_EQ(at({0, 0, 890, 500}, {0, 0, 1920, 1050}), std::tuple(1030, 125, 890, 29, 312))
        << "the two move left, just enough";
    // The three widths add up to 1891, over 1366, but 475 + 890 = 1365 still fits beside the main
    // window unmoved.
    EXPECT_EQ(at({0, 0, 890, 500}, {0, 0, 1366, 738}), std::tuple(475, 125, 890, 192, 475))
        << "no room for three: beside the main window, over the other";
    // Called directly because the lambda reads Shown.at(0), which throws when no other window is
    // shown.
    EXPECT_EQ(forms::PlaceBesideFamily({0, 0, 600, 500}, main, {}, {0, 0, 1920, 1050}).Window.Left, 475)
        << "alone: beside the main window";
}

// Zoomed beside the main window, a window grows from where it is, and
// narrows rather than come over the main window.
TEST(Placement, AResizedWindowKeepsOffTheOneItWasBeside) {
    const forms::Bounds main{0, 125, 283, 480};
    const forms::Bounds school{0, 0, 1024, 738};
    const auto at = [&](const forms::Bounds& now, int width, int height) {
        const forms::Bounds b = forms::Resized(now, width, height, main, school);
        return std::tuple(b.Left, b.Top, b.Width, b.Height);
    };
    EXPECT_EQ(at({283, 100, 600, 500}, 700, 550), std::tuple(283, 100, 700, 550)) << "room to grow";
    // The left edge stays at 283, where the main window ends, so the width is cut to 1024 - 283 =
    // 741; the height is cut to 738, which brings the top to 0.
    EXPECT_EQ(at({283, 100, 600, 500}, 900, 900), std::tuple(283, 0, 741, 738)) << "narrowed on its side";
    // Starting at 100, it already overlaps the main window, which ends at 283, so only the area
    // limits it: 100 + 900 fits in 1024.
    EXPECT_EQ(at({100, 100, 600, 500}, 900, 500), std::tuple(100, 100, 900, 500)) << "over it already: fitted";
    EXPECT_EQ(forms::Resized({600, 100, 300, 300}, 200, 200, {100, 100, 300, 300}, school).Left, 600)
        << "smaller: where it is";
    // The main window starts at 400, so the 500 asked for becomes 400.
    const forms::Bounds left = forms::Resized({0, 100, 300, 300}, 500, 300, {400, 100, 300, 300}, school);
    EXPECT_EQ(std::tuple(left.Left, left.Width), std::tuple(0, 400)) << "on its left: no wider than the room there";
}

}  // namespace
