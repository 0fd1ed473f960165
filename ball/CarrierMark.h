// A gold ring on the grass of the match scene under whoever carries the ball, of either side, so
// the carrier stands out at a glance on a phone; hidden while no one holds the ball. Sits on its
// own object, which it moves, and shows or hides its child "ring".
#pragma once

#include "engine/Component.h"

namespace eng {
class GameObject;
}

namespace tryvaro {

class CarrierMark : public eng::Component {
public:
    void Start() override;
    void Update() override;

private:
    eng::GameObject* ring_ = nullptr;
};

}  // namespace tryvaro
