// The full-screen house ad of the local ads service, an ad for this game itself: laid out for the
// screen, drawn with the GUI, and reporting which of its two buttons the user tapped.
#pragma once

#include "engine/Gui.h"
#include "engine/Math.h"

class HouseAdCard {
public:
    enum class Tap { None, Close, CallToAction };
    // The names its buttons are listed under in the frame's list of drawn buttons.
    static constexpr const char* kCloseButton = "ad close";
    static constexpr const char* kCallToActionButton = "ad link";

    HouseAdCard();

    // Places the card and its buttons for a screen of this size (pixels).
    void Layout(eng::Vec2 screen);
    // Draws the card at the GUI's current depth; only inside a GUI pass.
    Tap Draw(eng::Gui& gui);

    eng::Rect CloseRect() const { return close_; }
    eng::Rect CallToActionRect() const { return callToAction_; }

private:
    void DrawBall(eng::Gui& gui);
    void DrawTexts(eng::Gui& gui);

    eng::Vec2 screen_;
    eng::Rect panel_, badge_, ball_, title_, tagline_, features_, callToAction_, close_;
    eng::GuiSkin panelSkin_, badgeSkin_, ballSkin_, closeSkin_, actionSkin_;
    eng::GuiStyle titleStyle_, taglineStyle_, featureStyle_;
};
