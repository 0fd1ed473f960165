// Where the HUD stands on one screen shape: its rectangles (GUI pixels, origin top left) and font
// sizes, worked out from the screen's width and height alone. The match HUD and the tutorial both
// lay out from it, so their buttons sit in the same places; it needs no scene.
#pragma once

#include <cstdint>

#include "engine/Math.h"

struct HudGeometry {
    // The layout is drawn for a 3:2 screen and squeezed on others.
    static constexpr float kLayoutAspect = 1.5f;
    // The room the large card keeps from the top and bottom edges, as a share of the height: on a
    // screen as wide as 3:2 or wider it would otherwise reach both.
    static constexpr float kCardMargin = 0.05f;

    static HudGeometry For(float screenWidth, float screenHeight);

    // A font size as a share of the screen's width, or of the width the layout keeps on wide screens.
    int Font(float fractionOfWidth) const;
    int FontAdjusted(float fractionOfWidth) const;

    float width = 0;
    float height = 0;
    float adjustX = 1;  // shrinks widths on screens wider than 3:2
    float adjustY = 1;  // shrinks heights on screens narrower than 3:2
    float buttonWidth = 0;
    float buttonHeight = 0;
    int32_t scoreSize = 0;  // font of the other matches' results at full time
    eng::Rect ftButton, centreButton, topLeftButton, topRightButton, topRightButton1, topRightButton2;
    eng::Rect botLeftButton, botRightButton, topRightLabel, pracButton;
    eng::Rect passLabel, stepLabel, kickLabel, newKickLabel, newPassLabel, newStepLabel;
    eng::Rect table1, table2, table3, table4, table5, table6, table7;

private:
    void Scale();
    void LayOut();
};
