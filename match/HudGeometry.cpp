/*
 * Turns a screen size into the rectangles and text sizes of the match HUD. For stores the size,
 * then Scale compares the screen's shape with kLayoutAspect to get the base button size, and
 * LayOut places everything from that. The order matters, as LayOut reads what Scale wrote. A new
 * screen size needs a new geometry from For.
 */
#include "match/HudGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/Gui.h"

HudGeometry HudGeometry::For(float screenWidth, float screenHeight) {
    HudGeometry geometry;
    geometry.width = screenWidth;
    geometry.height = screenHeight;
    geometry.Scale();
    geometry.LayOut();
    return geometry;
}

int HudGeometry::Font(float fractionOfWidth) const { return static_cast<int>(width * fractionOfWidth); }

int HudGeometry::FontAdjusted(float fractionOfWidth) const {
    // On screens wider than the layout, dividing by adjustX makes the text follow the height, as
    // the buttons do.
    return static_cast<int>(width * fractionOfWidth / adjustX);
}

int HudGeometry::SmallestText() const {
    // Taken from the shorter side, so turning the screen doesn't change it.
    return static_cast<int>(std::lround(std::min(width, height) * kSmallestTextShare));
}

eng::Vec2 HudGeometry::TextBox(int characters, int lines, int fontSize) {
    const auto size = static_cast<float>(fontSize);
    // One font size of spare width and 0.6 of spare height surround the text, whatever its length.
    return {(static_cast<float>(characters) * kCapitalWidth + 1) * size,
            (static_cast<float>(lines) * kLineHeight + 0.6f) * size};
}

eng::Rect HudGeometry::MessageRoom() const {
    const float margin = static_cast<float>(SmallestText()) * 0.5f;
    return {margin, margin, width - 2 * margin, height - 2 * margin};
}

void HudGeometry::Scale() {
    // At most one of the two factors differs from 1. At r = 2 adjustX is 2 and buttons are a
    // quarter of the width; at r = 0.5 adjustY is 0.5 and they are a sixth of the height.
    const float r = (width / height) / kLayoutAspect;
    adjustX = std::max(r, 1.f);
    adjustY = std::min(r, 1.f);
    buttonWidth = width / adjustX * 0.5f;
    buttonHeight = height * adjustY / 3;
    scoreSize = static_cast<int32_t>(width * 0.03f / adjustX);
}

void HudGeometry::LayOut() {
    const float W = width, H = height, bw = buttonWidth, bh = buttonHeight;
    // On wide screens three button heights equal the full height, so the margin limit decides.
    const float cardHeight = std::min(bh * 3, H * (1 - 2 * kCardMargin));
    ftButton = {W * 0.5f - bw * 0.5f, H * 0.5f - cardHeight * 0.5f, bw, cardHeight};
    centreButton = {W * 0.5f - bw * 0.5f, H * 0.5f - bh * 0.5f, bw, bh};
    // Centres are given in sixths of the screen, less half the box: 1.35 / 6 puts this one at
    // 22.5% of the width. When a size changes, its offset must stay half of it, as bw / 7 is for
    // bw / 3.5.
    topLeftButton = {W * 1.35f / 6 - bw * 0.5f, H * 0.5f / 6 - bh * 0.5f, bw, bh};
    topRightButton = {W * 1.35f / 6 - bw * 0.5f, H * 0.85f / 6 - bh * 0.5f, bw, bh};
    topRightButton1 = {W * 0.8f / 6 - bw * 0.5f, H * 0.85f / 6 - bh * 0.5f, bw, bh};
    topRightButton2 = {W * 1.9f / 6 - bw * 0.5f, H * 0.85f / 6 - bh * 0.5f, bw, bh};
    botLeftButton = {W * 0.65f / 6 - bw / 7, H * 5.25f / 6 - bh / 3.5f, bw / 3.5f, bh / 1.75f};
    botRightButton = {W * 5.35f / 6 - bw / 7, H * 5.25f / 6 - bh / 3.5f, bw / 3.5f, bh / 1.75f};
    topRightLabel = {W * 1.35f / 6 - bw / 2.6f, H * 0.65f / 6 - bh * 0.25f, bw / 1.3f, bh * 0.5f};
    pracButton = {W * 1.35f / 6 - bw / 3.5f, H * 0.85f / 6 - bh / 3.5f, bw / 1.75f, bh / 1.75f};
    // A share of the shorter side, but never below the smallest size for a tap.
    const float pause = std::max(eng::Gui::kMinTapSize, std::min(W, H) * 0.075f), pauseMargin = pause * 0.25f;
    pauseButton = {W - pauseMargin - pause, pauseMargin, pause, pause};
    passLabel = {W * 3 / 6 - bw * 0.5f, H * 3 / 6 - bh * 0.25f, bw, bh * 0.5f};
    stepLabel = {W * 3 / 6 - bw * 0.5f, H * 3.3f / 6 - bh * 0.25f, bw, bh * 0.5f};
    kickLabel = {W * 4.25f / 6 - bw * 0.5f, H * 0.5f / 6 - bh * 0.25f, bw, bh * 0.5f};
    newKickLabel = {W * 4.25f / 6 - bw * 0.5f, H * 0.8f / 6 - bh * 0.25f, bw, bh * 0.5f};
    newPassLabel = {W * 4 / 6 - bw * 0.5f, H * 0.7f / 6 - bh * 0.25f, bw, bh * 0.5f};
    newStepLabel = {W * 4 / 6 - bw * 0.5f, H / 6 - bh * 0.25f, bw, bh * 0.5f};
}
