// Keeps the touchline crowd alive: each fan (tagged "spec") sways gently on its own beat. Set on
// any object of the match scene; it finds the fans before the first frame.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class GameObject;
}

namespace tryvaro {

class CrowdBob : public eng::Component {
public:
    static constexpr float kSway = 0.05f;  // world units
    static constexpr float kBeatsPerSecond = 1.3f;

    void Start() override;
    void Update() override;

private:
    struct Fan {
        eng::GameObject* object;
        eng::Vec3 rest;
        float cosPhase, sinPhase;  // of the fan's own beat
    };
    std::vector<Fan> fans_;
};

}  // namespace tryvaro
