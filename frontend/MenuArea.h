// Keeps the menu's canvas to the part of the screen above the banner ad, so the banner never
// covers a button, link or text, and gives it the shape that part of the screen calls for: on a
// screen taller than it is wide one column of the layout; on a wider one two columns side by side,
// the titles, toolbars and back buttons of the screens in the left one and their content in the
// right. Sits on the menu's canvas object and fits the canvas every frame and whenever the screen
// changes size.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UiCanvas.h"

namespace tryvaro {

class MenuArea : public eng::Component {
public:
    // The squattest tall area the one-column layout is made for (3:4), in canvas units.
    static constexpr float kColumnHeight = 1066;
    // The least height the two columns need: the screens' content without their titles.
    static constexpr float kWideHeight = 800;

    // Set by the scene.
    eng::Ref<eng::UiCanvas> canvas;

    void Start() override { Apply(); }
    void Update() override { Apply(); }
    void OnScreenResize() override { Apply(); }
    // Lays the canvas out in the usable area now; the scene calls it before it lays out the screens.
    void Apply();

    // The screen (GUI pixels, origin top left) less the banner's strip at its foot. The canvas fits
    // its layout into it as it does into a squat screen.
    static eng::Rect UsableArea(eng::Vec2 screen, float bannerHeight);

    // The canvas has the two columns.
    static bool IsWide(const eng::UiCanvas& canvas);
    // Canvas x of the middle of the column the screens' titles, toolbars and back buttons keep to,
    // and of the one their content keeps to: both the middle of the one column on a tall screen.
    static float SideX(const eng::UiCanvas& canvas);
    static float ContentX(const eng::UiCanvas& canvas);
    // How far off the middle a screen waits out of view: one screen's width.
    static float ParkX(const eng::UiCanvas& canvas);

private:
    static void Fit(eng::UiCanvas& canvas, bool wide);
};

}  // namespace tryvaro
