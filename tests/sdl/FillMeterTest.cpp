// Fills per pixel: each triangle's area inside the picture, over the picture's area.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/FillMeter.h"
#include "platform/sdl/Mesh.h"
#include "tests/sdl/SoftwareCanvas.h"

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

namespace {

// A list with a world disc under the camera (4 units across, 20 pixels) at `discX` and, on top, a
// screen fill from `low` to `high`.
eng::DrawList ScreenOver(eng::Vec2 low, eng::Vec2 high, float alpha, float discX) {
    eng::DrawList list;
    list.screenSize = {100, 50};
    list.cameraSize = 5;
    eng::WorldItem disc;
    disc.shape = {.kind = eng::ShapeKind::Circle, .center = {discX, 0}, .size = {4, 4}, .color = {1, 0, 0, 1}};
    list.world.push_back(disc);
    list.AddScreenShape(0, {.kind = eng::ShapeKind::RoundedRect, .center = (low + high) * 0.5f, .size = high - low,
                            .color = {0, 0, 1, alpha}});
    list.SortScreen();
    return list;
}

constexpr float kAcrossTheLeftEdge = -8.5f, kInTheMiddle = 0;  // the disc's world x

struct CoverCase {
    const char* name;
    eng::Vec2 low, high;
    float alpha;
    float discX;
    bool hides;  // the disc is left out
};
const CoverCase kCovers[] = {
    {"opaque, a pixel past every edge", {-1, -1}, {101, 51}, 1, kAcrossTheLeftEdge, true},
    {"see-through", {-1, -1}, {101, 51}, 0.5f, kAcrossTheLeftEdge, false},
    {"opaque but its edges' fade on the picture", {0, 0}, {100, 50}, 1, kAcrossTheLeftEdge, false},
    {"opaque but short of an edge", {-1, -1}, {101, 40}, 1, kAcrossTheLeftEdge, false},
    {"an opaque card over the disc", {20, 2}, {80, 48}, 1, kInTheMiddle, true},
    {"an opaque card beside the disc", {40, 2}, {98, 48}, 1, kAcrossTheLeftEdge, false},
};

}  // namespace

TEST(ScreenCover, WhatOpaqueScreenFillsWhollyHideIsLeftOutAndNothingElse) {
    sdltest::SoftwareCanvas canvas(100, 50);
    canvas.Drawer().CountFills(true);
    for (const CoverCase& c : kCovers) {
        const std::vector<uint8_t> pixels = canvas.Draw(ScreenOver(c.low, c.high, c.alpha, c.discX));
        const double fills = canvas.Drawer().LastFills();
        // The screen fill fills its share of the picture and its edge's fade a little more; the
        // disc, drawn, adds about a twentieth.
        const eng::Vec2 low{std::max(c.low.x, 0.f), std::max(c.low.y, 0.f)};
        const eng::Vec2 high{std::min(c.high.x, 100.f), std::min(c.high.y, 50.f)};
        const double coverShare = (high.x - low.x) * (high.y - low.y) / 5000.0;
        if (c.hides) {
            EXPECT_NEAR(fills, coverShare, 0.025) << c.name;  // its edge's fade beyond its box, at most
        } else {
            // Drawn, the disc shows, though what of it the cover hides wholly is cut away.
            EXPECT_GT(fills, coverShare) << c.name;
            bool red = false;
            for (size_t i = 0; i < pixels.size(); i += 3) red = red || pixels[i] > 0;
            EXPECT_TRUE(red) << c.name << ": the disc shows nowhere";
        }
        if (c.high.x < 100) continue;
        for (size_t i = 0; i < pixels.size() && c.hides; i += 3)
            ASSERT_TRUE(pixels[i] == 0 && pixels[i + 2] == 255) << c.name << ": the cover shows everywhere";
    }
}
