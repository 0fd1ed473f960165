// Team colours in text as the window draws them: each tinted run stands on a chip of its colour,
// lettered in the ink that contrasts with it; whole lines share one width, so a table's rows line
// up; and a marked line is pointed at from its left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Ink.h"
#include "platform/sdl/OffscreenDrawing.h"
#include "platform/sdl/TextLayout.h"
#include "tests/text/ShippedFont.h"

namespace {

constexpr int kCanvasWidth = 320, kCanvasHeight = 160;
const eng::Color kGround{0, 0.5f, 0, 1};
const eng::Color kStyle = eng::Color::White();
constexpr eng::Color32 kBlue{23, 95, 236, 255};
constexpr eng::Color32 kOffWhite{250, 250, 247, 255};
constexpr eng::Color32 kRed{234, 28, 28, 255};

class TextChip : public testing::Test {
protected:
    // Lays `text` out and draws it, chipped, on the green ground.
    void Draw(const std::string& text, int markedLine = -1) {
        eng::DrawList list;
        list.screenSize = {kCanvasWidth, kCanvasHeight};
        list.clearColor = kGround;
        cmd.rect = {60, 0, kCanvasWidth - 60, kCanvasHeight};  // room for a pointer at the left
        cmd.fontSize = 24;
        cmd.alignment = eng::TextAnchor::MiddleLeft;
        cmd.color = kStyle;
        cmd.chipTints = true;
        cmd.markedLine = markedLine;
        list.AddScreenText(0, cmd, text);
        plat::TextLayout(*font).Layout(text, plat::StyleOf(cmd), cmd.rect, quads);
        pixels = plat::DrawOffscreen(list, *font, kCanvasWidth, kCanvasHeight);
        ASSERT_EQ(pixels.size(), size_t{kCanvasWidth * kCanvasHeight * 3});
    }
    eng::Color32 At(float x, float y) const {
        const size_t i = (static_cast<size_t>(y) * kCanvasWidth + static_cast<size_t>(x)) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2], 255};
    }
    static bool Near(eng::Color32 a, eng::Color32 b) {
        return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
    }
    static float Middle(const plat::GlyphQuad& q) { return (q.bandTop + q.bandBottom) * 0.5f; }
    static float Right(const plat::GlyphQuad& q) { return q.dest.x + q.dest.width; }

    plat::Font* font = texttest::ShippedFont();
    eng::TextCmd cmd;
    std::vector<plat::GlyphQuad> quads;
    std::vector<uint8_t> pixels;
};

TEST_F(TextChip, EachTintedRunStandsOnAChipOfItsColourLetteredInTheContrastingInk) {
    ASSERT_NE(font, nullptr);
    // Glyphs: F R A 7, the dash, 0 S C O.
    Draw("<color=#175FECff>FRA 7</color> - <color=#FAFAF7ff>0 SCO</color>");
    ASSERT_EQ(quads.size(), 9u);
    const float row = Middle(quads[0]);
    const eng::Color32 ground = eng::Color32::FromColor(kGround);
    // Just outside each run's letters lies its chip; between the chips, round the dash, the ground.
    EXPECT_TRUE(Near(At(quads[0].dest.x - 1, row), kBlue));
    EXPECT_TRUE(Near(At(Right(quads[3]) + 1, row), kBlue));
    EXPECT_TRUE(Near(At(quads[5].dest.x - 1, row), kOffWhite));
    EXPECT_TRUE(Near(At(quads[4].dest.x - 1, row), ground));
    EXPECT_TRUE(Near(At(Right(quads[4]) + 1, row), ground));
    // The letters: light on the blue chip, dark on the off-white one; the dash in the style's white.
    const auto inkAcross = [&](float from, float to, eng::Color ink) {
        int pixels = 0;
        for (float x = from; x < to; ++x) pixels += Near(At(x, row), eng::Color32::FromColor(ink));
        return pixels;
    };
    const int light = inkAcross(quads[0].dest.x, Right(quads[3]), eng::Ink::kLight);
    const int dark = inkAcross(quads[5].dest.x, Right(quads[8]), eng::Ink::kDark);
    EXPECT_GT(light, 4);
    EXPECT_GT(dark, 4);
    EXPECT_TRUE(Near(At(quads[4].dest.x + quads[4].dest.width * 0.5f, quads[4].dest.y + quads[4].dest.height * 0.5f),
                     eng::Color32::FromColor(kStyle)));
}

TEST_F(TextChip, RunsThatMakeWholeLinesShareOneWidthAndAMarkedLineIsPointedAt) {
    ASSERT_NE(font, nullptr);
    const std::string table = "<color=#EA1C1Cff>WAL\t 1</color>\n<color=#175FECff>FRA\t 0  0  1  -18</color>";
    for (const int marked : {-1, 1}) {
        SCOPED_TRACE(marked);
        Draw(table, marked);
        const plat::GlyphQuad& firstRow = quads.front();
        const plat::GlyphQuad& lastGlyph = quads.back();
        // The short row's chip reaches as far as the long row's letters.
        EXPECT_TRUE(Near(At(Right(lastGlyph) + 1, Middle(firstRow)), kRed));
        EXPECT_TRUE(Near(At(Right(lastGlyph) + 1, Middle(lastGlyph)), kBlue));
        // Left of the rows, clear of their chips: the pointer marks the second row, and only it.
        const float band = firstRow.bandBottom - firstRow.bandTop;
        const float pointer = firstRow.dest.x - band * 0.8f;
        ASSERT_GT(pointer, 0);
        EXPECT_EQ(Near(At(pointer, Middle(lastGlyph)), eng::Color32::FromColor(kStyle)), marked == 1);
        EXPECT_FALSE(Near(At(pointer, Middle(firstRow)), eng::Color32::FromColor(kStyle)));
    }
}

}  // namespace
