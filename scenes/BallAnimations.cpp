#include "scenes/BallAnimations.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Object.h"

namespace tryvaro {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kKickSeconds = 2.f;    // as long as a kick-off's flight
constexpr float kConvSeconds = 1.5f;   // as long as a conversion's flight

// Seen from above, height reads as size: the ball swells as it rises and shrinks as it drops,
// turning end over end.
void Loft(eng::GameObject* art, float phase, float height, float turns) {
    if (!art) return;
    const float scale = 1 + height * std::sin(kPi * phase);
    art->localScale = {scale, scale, scale};
    art->localRotation = phase < 1 ? 360.f * turns * phase : 0.f;
}

}  // namespace

void AddBallAnimations(eng::Animator& animator) {
    animator.BindTrigger("kick", kKickSeconds, [](eng::GameObject& ball, float phase) {
        Loft(ball.FindChild("ball"), phase, 1.2f, 3);
    });
    animator.BindTrigger("conv", kConvSeconds, [](eng::GameObject& ball, float phase) {
        Loft(ball.FindChild("kickhit/flight"), phase, 1.6f, 2);
    });
}

}  // namespace tryvaro
