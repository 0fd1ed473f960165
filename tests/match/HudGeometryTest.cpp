// The HUD's geometry on the screen shapes the game meets: the rules a player relies on, whatever
// the numbers behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "match/HudGeometry.h"

namespace {

// The name goes into the failure trace; the sizes are in pixels.
struct Screen {
    const char* name;
    float width, height;
};

// The shapes are 9:16, 3:4 and 16:9, so both narrow and wide layouts are covered.
constexpr Screen kScreens[] = {
    {"phone portrait 540x960", 540, 960},
    {"tablet 768x1024", 768, 1024},
    {"landscape 1280x720", 1280, 720},
};

// y grows downwards, so a bottom corner means a centre in the lowest quarter of the height and the
// outer quarter of the width. On 540x960 that is y above 720, with x below 135 or above 405.
TEST(HudGeometry, SteeringButtonsSitApartInTheBottomCornersAsMirrorImages) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        const HudGeometry hud = HudGeometry::For(s.width, s.height);
        const eng::Rect& left = hud.botLeftButton;
        const eng::Rect& right = hud.botRightButton;
        EXPECT_LT(left.Center().x, s.width / 4);
        EXPECT_GT(right.Center().x, s.width * 3 / 4);
        for (const eng::Rect* button : {&left, &right}) EXPECT_GT(button->Center().y, s.height * 3 / 4);
        EXPECT_FALSE(left.Overlaps(right));
        // Both thumbs find the same button at the same distance from their edge.
        EXPECT_FLOAT_EQ(left.width, right.width);
        EXPECT_FLOAT_EQ(left.height, right.height);
        // The gap left of one button must equal the gap right of the other; the tolerance allows
        // for float rounding in the subtraction.
        EXPECT_NEAR(left.x, s.width - (right.x + right.width), 1e-3f);
        EXPECT_FLOAT_EQ(left.y, right.y);
    }
}

TEST(HudGeometry, ButtonsAndTheScorebugStayOnScreen) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        const HudGeometry hud = HudGeometry::For(s.width, s.height);
        const eng::Rect screen{0, 0, s.width, s.height};
        // A failure prints the rectangle itself, because the trace names the screen but not which
        // entry of this list fell outside.
        for (const eng::Rect* rect : {&hud.ftButton, &hud.centreButton, &hud.botLeftButton, &hud.botRightButton,
                                      &hud.pracButton, &hud.topRightLabel, &hud.kickLabel, &hud.newKickLabel,
                                      &hud.newPassLabel, &hud.newStepLabel, &hud.passLabel, &hud.stepLabel})
            EXPECT_TRUE(screen.Encloses(*rect)) << rect->x << ", " << rect->y << ", " << rect->width << " x "
                                                << rect->height;
    }
}

TEST(HudGeometry, TheCentreButtonIsCentredAndClearOfTheCornerButtons) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        const HudGeometry hud = HudGeometry::For(s.width, s.height);
        EXPECT_NEAR(hud.centreButton.Center().x, s.width / 2, 1e-3f);
        EXPECT_NEAR(hud.centreButton.Center().y, s.height / 2, 1e-3f);
        // Where two buttons overlapped, a tap in the shared part would be ambiguous.
        for (const eng::Rect* corner : {&hud.botLeftButton, &hud.botRightButton, &hud.pracButton})
            EXPECT_FALSE(hud.centreButton.Overlaps(*corner));
        EXPECT_FALSE(hud.pracButton.Overlaps(hud.botLeftButton));
    }
}

TEST(HudGeometry, TheSameShapeGivesTheSameLayoutAtAnySize) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        const HudGeometry small = HudGeometry::For(s.width, s.height);
        // Doubling both sides keeps the shape, so the layout must double with it. A margin given
        // as a fixed number of pixels would fail here.
        const HudGeometry large = HudGeometry::For(s.width * 2, s.height * 2);
        // Pointers to members pick the same rectangle out of both layouts.
        for (auto rect : {&HudGeometry::ftButton, &HudGeometry::botRightButton, &HudGeometry::topRightLabel}) {
            EXPECT_NEAR((large.*rect).x, (small.*rect).x * 2, 1e-2f);
            EXPECT_NEAR((large.*rect).height, (small.*rect).height * 2, 1e-2f);
        }
        // The tolerance of 1 leaves room for sizes rounded to whole pixels: 10.4 and 20.8 would
        // round to 10 and 21, and twice 10 is 20.
        EXPECT_NEAR(large.FontAdjusted(0.04f), small.FontAdjusted(0.04f) * 2, 1);
    }
}

// Both screens are 720 high; the widths make them 3:2 and 16:9. The adjusted size must agree
// within 1, although the plain size grows with the extra width.
TEST(HudGeometry, TextOnAWideScreenIsNoLargerThanOnAThreeByTwoOneOfTheSameHeight) {
    const HudGeometry reference = HudGeometry::For(1080, 720);
    const HudGeometry wide = HudGeometry::For(1280, 720);
    EXPECT_NEAR(wide.FontAdjusted(0.04f), reference.FontAdjusted(0.04f), 1);
    EXPECT_GT(wide.Font(0.04f), reference.Font(0.04f));  // the plain size follows the width
}

}  // namespace
