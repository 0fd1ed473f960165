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
    // No match HUD text is drawn smaller than this share of the screen's shorter side: 22 px on a
    // phone 540 wide, and as much larger as the screen is.
    static constexpr float kSmallestTextShare = 22.f / 540;
    int SmallestText() const;
    // `fontSize`, raised to the smallest readable size.
    int Readable(int fontSize) const { return fontSize > SmallestText() ? fontSize : SmallestText(); }

    // The shipped bold font's capitals, spaces included, run about this wide on average, in
    // font sizes (a little over, so that boxes sized by it hold their text), in lines this tall.
    static constexpr float kCapitalWidth = 0.72f;
    static constexpr float kLineHeight = 1.17f;
    // The box `lines` lines of up to `characters` capitals at `fontSize` need, with a margin of
    // half a letter round them.
    static eng::Vec2 TextBox(int characters, int lines, int fontSize);
    // Where messages over the play may stand: the screen kept in from every edge. The scorebug,
    // the practice exit and the sideways buttons stand in it too, and messages keep clear of them.
    eng::Rect MessageRoom() const;

    float width = 0;
    float height = 0;
    float adjustX = 1;  // shrinks widths on screens wider than 3:2
    float adjustY = 1;  // shrinks heights on screens narrower than 3:2
    float buttonWidth = 0;
    float buttonHeight = 0;
    int32_t scoreSize = 0;  // font of the other matches' results at full time
    eng::Rect ftButton, centreButton, topLeftButton, topRightButton, topRightButton1, topRightButton2;
    eng::Rect botLeftButton, botRightButton, topRightLabel, pracButton;
    eng::Rect pauseButton;  // in the top right corner, above the hints
    eng::Rect passLabel, stepLabel, kickLabel, newKickLabel, newPassLabel, newStepLabel;

private:
    void Scale();
    void LayOut();
};
