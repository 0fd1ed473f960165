// A trigger zone of the first tutorial lesson: a flag, which sends the runner back, or the try zone.
#pragma once

#include "engine/Component.h"

class TutCol : public eng::Component {
public:
    static constexpr const char* kRunnerName = "rugby_player_0";

    bool isTry = false;

    void OnTriggerEnter(const eng::Contact& contact) override;
};
