// The screen rectangle's own questions, which message placement and the layout checks lean on.
#include <gtest/gtest.h>

#include "engine/Math.h"

namespace {

using eng::Rect;

TEST(Rect, OverlapsOnlyWhereTheyShareArea) {
    const Rect box{10, 10, 20, 20};
    struct Case {
        const char* name;
        Rect other;
        bool overlaps;
    };
    // The box spans 10 to 30 on both axes, so a neighbour that starts at exactly 30 shares an edge
    // or corner but no area, and must not count.
    const Case cases[] = {
        {"inside", {15, 15, 5, 5}, true},
        {"around", {0, 0, 50, 50}, true},
        {"across the right edge", {25, 12, 10, 4}, true},
        {"touching the right edge", {30, 10, 10, 20}, false},
        {"touching the bottom edge", {10, 30, 20, 5}, false},
        {"touching a corner", {30, 30, 5, 5}, false},
        {"beside, level with it", {31, 10, 5, 20}, false},
        {"below, in line with it", {10, 31, 20, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box.Overlaps(c.other), c.overlaps);
        EXPECT_EQ(c.other.Overlaps(box), c.overlaps);
    }
}

TEST(Rect, GrowsOnEverySideAndScalesAboutItsMiddle) {
    const Rect box{10, 20, 40, 10};
    // Each side moves out by 5, so the size grows by twice that: 40 to 50 and 10 to 20.
    EXPECT_EQ(box.Grown(5), (Rect{5, 15, 50, 20}));
    EXPECT_EQ(box.Grown(-2), (Rect{12, 22, 36, 6}));
    // The middle is (30, 25) and half the size is 20 by 5, so the corner lands at 30 - 10 = 20 and
    // 25 - 2.5 = 22.5.
    EXPECT_EQ(box.ScaledAboutCentre(0.5f), (Rect{20, 22.5f, 20, 5}));
    EXPECT_EQ(box.ScaledAboutCentre(2).Center(), box.Center());
}

}  // namespace
