/*
 * Checks how points in the game world and on the screen turn into window pixels, whose origin is
 * the top left with y running down. The parameterised cases give expected pixels worked out by
 * hand, a second test covers the pass-through screen mapping, and a third compares the mapping
 * with the engine's own camera, so that drawing and touch agree. The last pins down which way a
 * rotation turns.
 */
#include "platform/sdl/ViewMapping.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using eng::Vec2;
using plat::ViewMapping;

struct WorldCase {
    Vec2 cameraCenter;
    float cameraSize;
    Vec2 world;
    Vec2 pixel;  // from the top left
};

class WorldMapping : public testing::TestWithParam<WorldCase> {};

// A 500 × 1000 screen: the camera's size is half the visible height.
TEST_P(WorldMapping, PutsTheCameraInTheMiddleWithYUp) {
    const WorldCase& c = GetParam();
    const ViewMapping view = ViewMapping::World(c.cameraCenter, c.cameraSize, {500, 1000});
    const Vec2 pixel = view.ToPixels(c.world);
    EXPECT_FLOAT_EQ(pixel.x, c.pixel.x);
    EXPECT_FLOAT_EQ(pixel.y, c.pixel.y);
    // Half of 1000 pixels spans cameraSize units, so size 5 gives 100 pixels a unit.
    EXPECT_FLOAT_EQ(view.Scale(), 500 / c.cameraSize);
}

// With size 5, world (1, 1) lands 100 right of and 100 above the middle: (350, 400).
INSTANTIATE_TEST_SUITE_P(Cases, WorldMapping,
                         testing::Values(WorldCase{{0, 0}, 5, {0, 0}, {250, 500}},
                                         WorldCase{{0, 0}, 5, {1, 1}, {350, 400}},
                                         WorldCase{{0, 0}, 5, {0, 5}, {250, 0}},
                                         WorldCase{{0, 0}, 5, {-2.5f, -5}, {0, 1000}},
                                         WorldCase{{2, 3}, 5, {2, 3}, {250, 500}},
                                         WorldCase{{2, 3}, 10, {4, 3}, {350, 500}}));

TEST(ViewMapping, ScreenShapesAreAlreadyInPixels) {
    const ViewMapping view = ViewMapping::Screen();
    EXPECT_EQ(view.ToPixels({12, 34}), Vec2(12, 34));
    EXPECT_FLOAT_EQ(view.Scale(), 1);
}

// What the window draws must be where the engine's camera says a tap there lands.
TEST(ViewMapping, AgreesWithTheEngineCameraUpsideDown) {
    eng::HeadlessPlatform platform(540, 960);
    eng::Engine engine(platform);
    auto& cameraObject = engine.CreateObject("camera");
    cameraObject.localPosition = {1.5f, -2, -10};
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.orthographicSize = 7;
    platform.PumpEvents(engine);
    const ViewMapping view = ViewMapping::World({1.5f, -2}, 7, {540, 960});
    for (const Vec2 world : {Vec2(0, 0), Vec2(3, 4), Vec2(-8, 1)}) {
        const Vec2 engineScreen = camera.WorldToScreen(world);
        const Vec2 pixel = view.ToPixels(world);
        EXPECT_NEAR(pixel.x, engineScreen.x, 1e-3f);
        // The engine measures screen y from the bottom, hence the subtraction from the height of
        // 960.
        EXPECT_NEAR(pixel.y, 960 - engineScreen.y, 1e-3f);
    }
}

TEST(ViewMapping, AxesTurnAnticlockwise) {
    const Vec2 x = ViewMapping::AxisX(90), y = ViewMapping::AxisY(90);
    // The tolerance absorbs rounding, as the cosine of 90 degrees is not exactly zero in floating
    // point.
    EXPECT_NEAR(x.x, 0, 1e-6f);
    EXPECT_NEAR(x.y, 1, 1e-6f);
    EXPECT_NEAR(y.x, -1, 1e-6f);
    EXPECT_NEAR(y.y, 0, 1e-6f);
}

}  // namespace
