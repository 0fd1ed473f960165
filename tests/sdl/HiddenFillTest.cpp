// What an opaque card hides is not filled: the dimming beneath it and its shadow are cut round
// it, and the picture is the one they make drawn whole.
#include <gtest/gtest.h>

#include "tests/sdl/SoftwareCanvas.h"

namespace {

constexpr int kWidth = 200, kHeight = 300;

eng::ShapeCmd Box(eng::Vec2 center, eng::Vec2 size, eng::Color color, float corner) {
    eng::ShapeCmd shape;
    shape.kind = eng::ShapeKind::RoundedRect;
    shape.center = center;
    shape.size = size;
    shape.corner = corner;
    shape.color = color;
    return shape;
}

TEST(HiddenFill, ACardOverADimmedPictureFillsLittleMoreThanThePicture) {
    eng::DrawList list;
    list.screenSize = {kWidth, kHeight};
    list.clearColor = {0, 1, 0, 1};
    const eng::Vec2 middle{kWidth / 2.f, kHeight / 2.f}, card{160, 200};
    list.AddScreenShape(0, Box(middle, {kWidth + 20.f, kHeight + 20.f}, {0, 0, 0, 0.5f}, 0));  // the dimming
    list.AddScreenShape(1, Box(middle + eng::Vec2{0, 8}, card, {0, 0, 0, 0.35f}, 12));          // the shadow
    list.AddScreenShape(2, Box(middle, card, {0.1f, 0.1f, 0.3f, 1}, 12));                        // the card
    sdltest::SoftwareCanvas canvas(kWidth, kHeight);
    canvas.Drawer().CountFills(true);
    const std::vector<uint8_t> pixels = canvas.Draw(list);
    const double cardShare = double(card.x * card.y) / (kWidth * kHeight);
    // Drawn whole: the dimming, the shadow and the card, 1 + 2 cards' share.
    EXPECT_LT(canvas.Drawer().LastFills(), 1 + cardShare + 0.1);
    const auto green = [&](int x, int y) { return int(pixels[size_t((y * kWidth + x) * 3 + 1)]); };
    EXPECT_NEAR(green(5, 5), 127, 2);                                        // dimmed
    EXPECT_NEAR(green(kWidth / 2, kHeight / 2), 26, 1);                      // the card
    EXPECT_NEAR(green(kWidth / 2, int(middle.y + card.y / 2) + 4), 83, 2);  // dimmed and shadowed
}

}  // namespace
