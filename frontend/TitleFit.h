// Fits a title layout to the screen once its size is known, before the first frame: a layout made
// for a canvas at least kTitleHeight units high shrinks, positions and sizes alike, on wider
// screens, whose canvas is shallower. Sits on the content object of the title canvas that the
// splash, the ad break and the icon scene share.
#pragma once

#include "engine/Component.h"

namespace eng {
class GameObject;
}

namespace tryvaro {

class TitleFit : public eng::Component {
public:
    static constexpr float kTitleHeight = 460;
    static constexpr float kSmallest = 0.5f;

    void Start() override;

    float Fit() const { return fit_; }

private:
    void Shrink(eng::GameObject& object) const;

    float fit_ = 1;
};

}  // namespace tryvaro
