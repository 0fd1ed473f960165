// Fills per pixel: each triangle's area inside the picture, over the picture's area.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/FillMeter.h"
#include "platform/sdl/Mesh.h"

namespace {

struct AreaCase {
    const char* name;
    SDL_FPoint a, b, c;
    double area;  // inside a 100 x 50 picture
};
const AreaCase kAreas[] = {
    {"inside", {10, 10}, {30, 10}, {10, 40}, 300},
    {"either winding", {10, 10}, {10, 40}, {30, 10}, 300},
    {"half across the right edge", {80, 0}, {120, 0}, {80, 40}, 20 * 40 - 20 * 20 * 0.5},
    {"over a corner", {-10, -10}, {30, -10}, {-10, 30}, 20 * 20 * 0.5},
    {"wholly outside", {110, 10}, {130, 10}, {110, 30}, 0},
    {"larger than the picture", {-1000, -1000}, {3000, -1000}, {-1000, 3000}, 100 * 50},
    {"a sliver", {0, 0}, {100, 0}, {100, 0.5f}, 25},
};

TEST(ClippedArea, IsTheTrianglesAreaInsideThePicture) {
    for (const AreaCase& c : kAreas) EXPECT_NEAR(plat::ClippedArea(c.a, c.b, c.c, {100, 50}), c.area, 1e-3) << c.name;
}

TEST(FillMeter, CountsEveryLayerOfEveryDrawCallOverThePicture) {
    plat::Mesh screen;  // a quad over the whole picture and one over its left half
    const SDL_Color white{255, 255, 255, 255};
    const auto quad = [&](float right) {
        screen.AddQuad(screen.AddVertex({0, 0}, white), screen.AddVertex({right, 0}, white),
                       screen.AddVertex({right, 50}, white), screen.AddVertex({0, 50}, white));
    };
    quad(100);
    quad(50);
    plat::FillMeter meter;
    meter.Begin({100, 50});
    meter.Add(screen.vertices, screen.indices);
    EXPECT_NEAR(meter.Fills(), 1.5, 1e-9);
    meter.Add(screen.vertices, screen.indices);
    EXPECT_NEAR(meter.Fills(), 3, 1e-9) << "a second draw call adds its own";
    meter.Begin({100, 50});
    EXPECT_EQ(meter.Fills(), 0) << "each frame counts afresh";
}

}  // namespace
