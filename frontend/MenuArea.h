// Keeps the menu's canvas to the part of the screen above the banner ad, so the banner never
// covers a button, link or text. Sits on the menu's canvas object and sets its area every frame.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UiCanvas.h"

namespace tryvaro {

class MenuArea : public eng::Component {
public:
    // Set by the scene.
    eng::Ref<eng::UiCanvas> canvas;

    void Start() override { Apply(); }
    void Update() override { Apply(); }
    // Lays the canvas out in the usable area now; the scene calls it before it lays out the screens.
    void Apply();

    // The screen (GUI pixels, origin top left) less the banner's strip at its foot. The canvas fits
    // its layout into it as it does into a squat screen.
    static eng::Rect UsableArea(eng::Vec2 screen, float bannerHeight);
};

}  // namespace tryvaro
