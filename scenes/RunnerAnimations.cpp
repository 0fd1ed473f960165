#include "scenes/RunnerAnimations.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Object.h"
#include "scenes/RunnerArt.h"

namespace tryvaro {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kPi = 3.14159265f;
constexpr float kRunCycleSeconds = 0.42f;
constexpr float kTackleSeconds = 0.5f;

// Rest places in the runner's frame (world size divided by the runner's scale).
constexpr float kArt = kRunnerArtScale / kRunnerScale;
constexpr float kHandSide = 0.36f * kArt;
constexpr float kHandAhead = 0.12f * kArt;
constexpr float kFootSide = 0.13f * kArt;
constexpr float kStride = 0.2f * kArt;
constexpr float kArmSwing = 0.1f * kArt;

void Place(eng::GameObject& runner, eng::Name child, float x, float y) {
    if (eng::GameObject* part = runner.FindChild(child)) part->localPosition = {x, y, 0};
}

// The limbs' names, held once: the animations place them every frame.
struct Limbs {
    eng::Name foot1{"foot1"}, foot2{"foot2"}, hand1{"hand1"}, hand2{"hand2"};
};

}  // namespace

void AddRunnerAnimations(eng::Animator& animator, const RunnerAnimationNames& names) {
    const float facing = names.facing;
    animator.BindLoop(names.runningFlag, kRunCycleSeconds, [facing, limbs = Limbs{}](eng::GameObject& runner, float phase) {
        // Feet stride in turn; each hand swings with the opposite foot.
        const float swing = std::sin(kTwoPi * phase);
        Place(runner, limbs.foot1, -kFootSide, swing * kStride * 0.5f * facing);
        Place(runner, limbs.foot2, kFootSide, -swing * kStride * 0.5f * facing);
        Place(runner, limbs.hand1, -kHandSide, (kHandAhead - swing * kArmSwing) * facing);
        Place(runner, limbs.hand2, kHandSide, (kHandAhead + swing * kArmSwing) * facing);
    });
    animator.BindTrigger(names.tackleTrigger, kTackleSeconds, [facing, limbs = Limbs{}](eng::GameObject& runner, float phase) {
        // Arms fly out and the feet splay as the hit lands, then settle.
        const float jolt = std::sin(kPi * phase);
        Place(runner, limbs.hand1, -kHandSide * (1 + 0.7f * jolt), (kHandAhead - 0.8f * jolt * kHandAhead) * facing);
        Place(runner, limbs.hand2, kHandSide * (1 + 0.7f * jolt), (kHandAhead - 0.8f * jolt * kHandAhead) * facing);
        Place(runner, limbs.foot1, -kFootSide * (1 + jolt), -jolt * kStride * 0.4f * facing);
        Place(runner, limbs.foot2, kFootSide * (1 + jolt), -jolt * kStride * 0.4f * facing);
    });
}

}  // namespace tryvaro
