// Builds a runner as seen from above: a shirt in the team colour with a trim in its contrasting
// colour (collar and a hoop), sleeves and hands, socks and boots, a head, a soft shadow, a physics
// body, and a tap marker child. The kit's colours are put on when the match starts (RunnerKit).
#pragma once

#include <string>

#include "engine/Math.h"

namespace eng {
class Engine;
class GameObject;
}

namespace tryvaro {

struct RunnerLook {
    std::string name;
    std::string tag;         // "teamPlayer" or "teamEnemy"
    std::string markerName;  // "hitOb" or "hitObEn"
    float facing = 1;        // +1 runs up the pitch, -1 down
    bool triggerBody = false;
};

// Runner objects have uniform scale 0.2: offsets in a carrier's frame are five times world units.
constexpr float kRunnerScale = 0.2f;
// The drawn figure is larger than its physics body so that it reads well on a phone.
constexpr float kRunnerArtScale = 1.7f;

eng::GameObject& BuildRunner(eng::Engine& engine, const RunnerLook& look, eng::Vec2 position);

}  // namespace tryvaro
