// A shape's reach must hold every triangle the tessellator makes of it, or a frame would drop a
// shape that showed; and the camera's view must be what it draws.
#include "platform/sdl/ShapeReach.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/ShapeTessellator.h"

namespace {

using eng::ShapeCmd;
using eng::ShapeKind;
using eng::Vec2;
using plat::WorldBox;

constexpr Vec2 kReachScreen{540, 960};
// Half the height the camera shows, in world units: 960 pixels over 2 × 4 units.
constexpr float kCameraSize = 4;  // 120 pixels a unit

// A shape to tessellate and measure. `points` stays empty for a shape given by centre and size;
// for a line or polygon it must hold as many points as the command's `pointCount`, which is
// written by hand beside it.
struct ReachCase {
    const char* what;
    ShapeCmd shape;
    std::vector<Vec2> points;
};

std::vector<ReachCase> Cases() {
    auto shape = [](ShapeKind kind, Vec2 size, float rotation, float thickness, float corner = 0) {
        return ShapeCmd{.kind = kind, .center = {1.5f, -0.75f}, .size = size, .rotation = rotation,
                        .color = {1, 1, 1, 1}, .thickness = thickness, .corner = corner};
    };
    auto drawn = [](ShapeKind kind, float thickness, uint32_t count) {
        return ShapeCmd{.kind = kind, .color = {1, 1, 1, 1}, .thickness = thickness, .pointCount = count};
    };
    // The two edges meet at about 3 degrees. With a half width of 0.1, a mitre left to run to its
    // point would end some 4 units from the tip, so the reach has to agree with how the
    // tessellator ends such joins.
    const std::vector<Vec2> spike{{0, 0}, {2, 0.05f}, {0, 0.1f}};  // a sharp turn at its tip
    return {
        {"circle", shape(ShapeKind::Circle, {0.4f, 0.4f}, 0, 0), {}},
        {"ring", shape(ShapeKind::Ring, {0.4f, 0.4f}, 0, 0.1f), {}},
        {"turned long ellipse", shape(ShapeKind::Ellipse, {2, 0.2f}, 37, 0), {}},
        {"ellipse outline", shape(ShapeKind::Ellipse, {0.36f, 0.5f}, 0, 0.03f), {}},
        {"turned rounded rect", shape(ShapeKind::RoundedRect, {1.2f, 0.3f}, 120, 0, 0.1f), {}},
        {"hairline", drawn(ShapeKind::Line, 0, 2), {{-1, 2}, {3, 2.5f}}},
        {"thick line with a sharp join", drawn(ShapeKind::Line, 0.2f, 3), spike},
        {"sharp polygon", drawn(ShapeKind::Polygon, 0, 3), spike},
    };
}

TEST(ShapeReach, HoldsEveryTriangleTheShapeIsDrawnWith) {
    const plat::ViewMapping view = plat::ViewMapping::World({0, 0}, kCameraSize, kReachScreen);
    for (const ReachCase& c : Cases()) {
        plat::ShapeTessellator tessellator;
        plat::Mesh mesh;
        tessellator.Add(c.shape, c.points, view, mesh);
        // An empty mesh would pass the loop below without checking anything.
        ASSERT_FALSE(mesh.Empty()) << c.what;
        // The last argument is one pixel in world units, 1/120 here. The fringe and the hairline's
        // width are fixed in pixels, so their world size depends on it.
        const WorldBox reach = plat::ReachOf(c.shape, c.points, 1 / view.Scale());
        const Vec2 low = view.ToPixels(reach.low), high = view.ToPixels(reach.high);  // y flips
        for (const SDL_Vertex& v : mesh.vertices) {
            EXPECT_GE(v.position.x, low.x) << c.what;
            EXPECT_LE(v.position.x, high.x) << c.what;
            EXPECT_GE(v.position.y, high.y) << c.what;
            EXPECT_LE(v.position.y, low.y) << c.what;
        }
    }
}

TEST(ShapeReach, TheVisibleWorldIsWhatTheCameraPutsOnThePicture) {
    const Vec2 centre{2, -3};
    const plat::ViewMapping view = plat::ViewMapping::World(centre, kCameraSize, kReachScreen);
    // A picture larger than the screen the camera was set for shows more to the right and below.
    for (const Vec2 output : {kReachScreen, Vec2{kReachScreen.x + 40, kReachScreen.y + 10}}) {
        // For the plain screen, 540 × 960 pixels are 4.5 × 8 units, so the box runs from (-0.25,
        // -7) to (4.25, 1). The larger output adds 40/120 units on the right and 10/120 below,
        // while the top left corner stays put.
        const WorldBox box = plat::VisibleWorld(view, output);
        const Vec2 topLeft = view.ToPixels({box.low.x, box.high.y}), bottomRight = view.ToPixels({box.high.x, box.low.y});
        EXPECT_NEAR(topLeft.x, 0, 1e-3f);
        EXPECT_NEAR(topLeft.y, 0, 1e-3f);
        EXPECT_NEAR(bottomRight.x, output.x, 1e-3f);
        EXPECT_NEAR(bottomRight.y, output.y, 1e-3f);
    }
}

TEST(ShapeReach, BoxesOverlapWhenTheyShareAnyPointEdgesIncluded) {
    const WorldBox box{{0, 0}, {1, 1}};
    struct Case {
        WorldBox other;
        bool overlaps;
    } cases[] = {
        {{{0.5f, 0.5f}, {2, 2}}, true},  {{{1, 0}, {2, 1}}, true},       {{{-1, -1}, {3, 3}}, true},
        {{{1.01f, 0}, {2, 1}}, false},   {{{0, -2}, {1, -0.01f}}, false}, {{{-3, 2}, {3, 3}}, false},
    };
    for (const Case& c : cases) {
        // Asked both ways round, since the answer must not depend on which box asks. The box from
        // -1 to 3 has no corner inside the unit box, so comparing its corners alone would miss it.
        EXPECT_EQ(box.Overlaps(c.other), c.overlaps);
        EXPECT_EQ(c.other.Overlaps(box), c.overlaps);
    }
}

}  // namespace
