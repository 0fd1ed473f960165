// The software drawing of headless screenshots: a shape is one even colour inside its smoothed
// edge, with no seam where its triangles meet, wherever it lies on the pixel grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/OffscreenDrawing.h"

namespace offscreentest {
namespace {

constexpr int kWidth = 240, kHeight = 120;
constexpr float kEdge = 1.5f;  // the smoothed edge, and a little more, is left out of the check

// Center, size and corner are in pixels of the picture; WellInside reads corner for the rounded
// kind only. The name ends the test's name, so it must be unique and hold letters and digits
// alone.
struct Case {
    const char* name;
    eng::ShapeKind kind;
    eng::Vec2 center, size;
    float corner;
    float alpha;
};

// Whether a point lies inside the shape by more than the edge's width.
bool WellInside(const Case& c, eng::Vec2 p) {
    // Distances from the centre fold the four quarters into one, so a single corner stands for all
    // four.
    const float dx = std::abs(p.x - c.center.x), dy = std::abs(p.y - c.center.y);
    const float halfW = c.size.x * 0.5f - kEdge, halfH = c.size.y * 0.5f - kEdge;
    if (c.kind == eng::ShapeKind::Ellipse) return (dx * dx) / (halfW * halfW) + (dy * dy) / (halfH * halfH) <= 1;
    // The corner shrinks with the sides, which keeps the inset outline parallel to the real one:
    // the Card's 12 becomes 10.5. A corner smaller than the edge becomes square.
    const float r = std::max(c.corner - kEdge, 0.f);
    // Both are zero along the straight sides, so the radius matters only where a corner curves.
    const float qx = std::max(dx - (halfW - r), 0.f), qy = std::max(dy - (halfH - r), 0.f);
    return dx <= halfW && dy <= halfH && qx * qx + qy * qy <= r * r;
}

class OffscreenDrawingTest : public testing::TestWithParam<Case> {};

TEST_P(OffscreenDrawingTest, AShapeIsOneColourInsideItsEdge) {
    const std::unique_ptr<plat::Font> font = plat::Font::Load(std::string(TRYVARO_ASSET_DIR) + "/DejaVuSans-Bold.ttf");
    ASSERT_NE(font, nullptr);
    const Case& c = GetParam();
    const eng::Color ground{0.1f, 0.3f, 0.1f, 1}, fill{1, 0.8f, 0.2f, c.alpha};
    eng::DrawList list;
    list.screenSize = {kWidth, kHeight};
    list.clearColor = ground;
    list.AddScreenShape(0, {.kind = c.kind, .center = c.center, .size = c.size, .color = fill, .corner = c.corner});
    list.SortScreen();
    const std::vector<uint8_t> pixels = plat::DrawOffscreen(list, *font, kWidth, kHeight);
    ASSERT_EQ(pixels.size(), size_t{kWidth * kHeight * 3});

    // Plain source-over blending on the opaque ground: red in SeeThroughPill is 1 * 0.6 + 0.1 *
    // 0.4 = 0.64, about 163 of 255.
    const float expected[3] = {fill.r * c.alpha + ground.r * (1 - c.alpha), fill.g * c.alpha + ground.g * (1 - c.alpha),
                               fill.b * c.alpha + ground.b * (1 - c.alpha)};
    int inside = 0, off = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Pixels are judged at their centres, hence the half.
            if (!WellInside(c, {x + 0.5f, y + 0.5f})) continue;
            ++inside;
            for (int channel = 0; channel < 3; ++channel) {
                const int value = pixels[size_t((y * kWidth + x) * 3 + channel)];
                // Three levels of slack absorb rounding in the blend; the break counts a pixel
                // once however many channels differ.
                if (std::abs(value - expected[channel] * 255) > 3) {
                    ++off;
                    break;
                }
            }
        }
    // Without this, a WellInside that accepted nothing would let the next check pass; the smallest
    // shape, Ball, has roughly 5700 such pixels.
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(off, 0) << "of " << inside << " pixels inside";
}

// Centres lie off the pixel grid. Both pills have a corner of half their height, so their ends are
// half circles.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OffscreenDrawingTest,
    testing::Values(Case{"Pill", eng::ShapeKind::RoundedRect, {120.3f, 60.4f}, {180.5f, 56.3f}, 28.15f, 1},
                    Case{"SeeThroughPill", eng::ShapeKind::RoundedRect, {119.7f, 59.6f}, {170, 50}, 25, 0.6f},
                    Case{"Card", eng::ShapeKind::RoundedRect, {120.25f, 60.75f}, {200.5f, 90.5f}, 12, 0.85f},
                    Case{"Ball", eng::ShapeKind::Ellipse, {120.4f, 60.2f}, {110.3f, 70.7f}, 0, 1},
                    Case{"SeeThroughDisc", eng::ShapeKind::Ellipse, {119.6f, 59.3f}, {90, 90}, 0, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace offscreentest
