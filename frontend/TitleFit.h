// Fits a title layout to the screen: a layout made for a canvas at least kTitleHeight units high
// shrinks, positions and sizes alike, on wider screens, whose canvas is shallower, and grows back
// when the screen turns. Sits on the content object of the title canvas that the splash, the ad
// break and the icon scene share.
#pragma once

#include "engine/Component.h"
#include "frontend/CanvasScale.h"

namespace tryvaro {

class TitleFit : public eng::Component {
public:
    static constexpr float kTitleHeight = 460;
    static constexpr float kSmallest = 0.5f;

    void Start() override { Refit(); }
    void OnScreenResize() override { Refit(); }

    float Fit() const { return fit_.Scale(); }

private:
    void Refit();

    CanvasGroupScale fit_;
};

}  // namespace tryvaro
