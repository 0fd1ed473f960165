// Keeps a body of the sandbox scene moving: a wandering force every step and a slow colour pulse.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace tryvaro {

class Drifter : public eng::Component {
public:
    float force = 4;
    eng::Color calm{0.3f, 0.7f, 1, 1};
    eng::Color bright{1, 0.85f, 0.3f, 1};

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const eng::Contact& contact) override;

    int TriggerCount() const { return triggers_; }

private:
    eng::Routine Pulse();
    eng::Vec2 heading_{1, 0};
    int triggers_ = 0;
};

}  // namespace tryvaro
