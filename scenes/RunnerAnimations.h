// The runners' procedural animations: a running cycle of feet and hands, and the jolt of a tackle.
#pragma once

#include <string>

namespace eng {
class Animator;
}

namespace tryvaro {

struct RunnerAnimationNames {
    std::string runningFlag;   // "isRunning" or "isEnemyRunning"
    std::string tackleTrigger; // "tackle" or "enemy_tackle"
    float facing;              // +1 runs up the pitch, -1 down
};

void AddRunnerAnimations(eng::Animator& animator, const RunnerAnimationNames& names);

}  // namespace tryvaro
