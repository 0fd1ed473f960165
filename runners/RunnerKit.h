// Dresses a runner in its team's kit when the match starts: sleeves in the shirt colour, collar,
// hoop and socks in the contrasting trim, and a shirt that melts into the grass (green on green)
// edged in the trim too. Reads the runner's side from its tag ("teamPlayer" or
// "teamEnemy") and the colours from the team selection; expects the children RunnerArt builds
// and the grass colour set by the scene.
#pragma once

#include <cstddef>

#include "engine/Component.h"
#include "engine/Math.h"

namespace tryvaro {

class RunnerKit : public eng::Component {
public:
    static constexpr const char* kTrim = "trim";
    static constexpr const char* kSleeve = "sleeve";
    // The trim's part that edges the shoulders.
    static constexpr size_t kEdgePart = 2;

    // Set by the scene: the grass a shirt may melt into.
    eng::Color grass;

    void Start() override;
};

}  // namespace tryvaro
