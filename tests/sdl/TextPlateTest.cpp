// A text's plate: the see-through backing drawn round the text's own ink, so that a hint reads
// over the play, drawn by the window's drawing code.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/OffscreenDrawing.h"

namespace {

TEST(TextPlate, APlatedTextSitsOnABackingRoundItsInkAndAPlainOneOnNothing) {
    std::unique_ptr<plat::Font> font = plat::Font::Load(TRYVARO_ASSET_DIR "/DejaVuSans-Bold.ttf");
    ASSERT_NE(font, nullptr);
    constexpr int kWidth = 200, kHeight = 100;
    for (bool plated : {false, true}) {
        SCOPED_TRACE(plated);
        eng::DrawList list;
        list.screenSize = {kWidth, kHeight};
        list.clearColor = {0, 1, 0, 1};
        eng::TextCmd text;
        text.rect = {0, 0, kWidth, kHeight};
        text.fontSize = 20;
        text.alignment = eng::TextAnchor::MiddleCenter;
        text.color = eng::Color::White();
        if (plated) text.plate = {0, 0, 0, 0.6f};
        list.AddScreenText(0, text, "HINT");
        const std::vector<uint8_t> pixels = plat::DrawOffscreen(list, *font, kWidth, kHeight);
        ASSERT_EQ(pixels.size(), size_t{kWidth * kHeight * 3});
        const auto green = [&](int x, int y) { return pixels[static_cast<size_t>((y * kWidth + x) * 3 + 1)]; };
        // Just left of the word's ink (some 50 px across the middle), within the plate's margin.
        EXPECT_EQ(green(kWidth / 2 - 30, kHeight / 2) < 200, plated);
        // Well away from the word the pitch shows through either way.
        EXPECT_EQ(green(8, 8), 255);
        EXPECT_EQ(green(kWidth - 8, kHeight - 8), 255);
    }
}

}  // namespace
