#include "match/HudGeometry.h"

#include <algorithm>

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
    return static_cast<int>(width * fractionOfWidth / adjustX);
}

void HudGeometry::Scale() {
    const float r = (width / height) / kLayoutAspect;
    adjustX = std::max(r, 1.f);
    adjustY = std::min(r, 1.f);
    buttonWidth = width / adjustX * 0.5f;
    buttonHeight = height * adjustY / 3;
    scoreSize = static_cast<int32_t>(width * 0.03f / adjustX);
}

void HudGeometry::LayOut() {
    const float W = width, H = height, bw = buttonWidth, bh = buttonHeight;
    const float cardHeight = std::min(bh * 3, H * (1 - 2 * kCardMargin));
    ftButton = {W * 0.5f - bw * 0.5f, H * 0.5f - cardHeight * 0.5f, bw, cardHeight};
    centreButton = {W * 0.5f - bw * 0.5f, H * 0.5f - bh * 0.5f, bw, bh};
    topLeftButton = {W * 1.35f / 6 - bw * 0.5f, H * 0.5f / 6 - bh * 0.5f, bw, bh};
    topRightButton = {W * 1.35f / 6 - bw * 0.5f, H * 0.85f / 6 - bh * 0.5f, bw, bh};
    topRightButton1 = {W * 0.8f / 6 - bw * 0.5f, H * 0.85f / 6 - bh * 0.5f, bw, bh};
    topRightButton2 = {W * 1.9f / 6 - bw * 0.5f, H * 0.85f / 6 - bh * 0.5f, bw, bh};
    botLeftButton = {W * 0.65f / 6 - bw / 7, H * 5.25f / 6 - bh / 3.5f, bw / 3.5f, bh / 1.75f};
    botRightButton = {W * 5.35f / 6 - bw / 7, H * 5.25f / 6 - bh / 3.5f, bw / 3.5f, bh / 1.75f};
    topRightLabel = {W * 1.35f / 6 - bw / 2.6f, H * 0.65f / 6 - bh * 0.25f, bw / 1.3f, bh * 0.5f};
    pracButton = {W * 1.35f / 6 - bw / 3.5f, H * 0.85f / 6 - bh / 3.5f, bw / 1.75f, bh / 1.75f};
    passLabel = {W * 3 / 6 - bw * 0.5f, H * 3 / 6 - bh * 0.25f, bw, bh * 0.5f};
    stepLabel = {W * 3 / 6 - bw * 0.5f, H * 3.3f / 6 - bh * 0.25f, bw, bh * 0.5f};
    kickLabel = {W * 4.25f / 6 - bw * 0.5f, H * 0.5f / 6 - bh * 0.25f, bw, bh * 0.5f};
    newKickLabel = {W * 4.25f / 6 - bw * 0.5f, H * 0.8f / 6 - bh * 0.25f, bw, bh * 0.5f};
    newPassLabel = {W * 4 / 6 - bw * 0.5f, H * 0.7f / 6 - bh * 0.25f, bw, bh * 0.5f};
    newStepLabel = {W * 4 / 6 - bw * 0.5f, H / 6 - bh * 0.25f, bw, bh * 0.5f};
    table1 = {W * 0.5f - bw / 3, H * 4 / 12 - bh * 0.25f, bw / 1.5f, bh * 0.5f};
    // The six table rows, one fourteenth of the height apart.
    struct Row {
        eng::Rect HudGeometry::*rect;
        float k;
    };
    constexpr Row kRows[] = {{&HudGeometry::table2, 5.5f}, {&HudGeometry::table3, 6.5f}, {&HudGeometry::table4, 7.5f},
                             {&HudGeometry::table5, 8.5f}, {&HudGeometry::table6, 9.5f}, {&HudGeometry::table7, 10.5f}};
    for (const Row& row : kRows)
        this->*row.rect = {W * 0.5f - bw / 3, H * row.k / 14 - bh * 0.25f, bw / 1.5f, bh * 0.5f};
}
