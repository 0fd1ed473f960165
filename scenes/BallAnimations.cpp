#include "scenes/BallAnimations.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Object.h"

namespace tryvaro {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kKickSeconds = 2.f;    // as long as a kick-off's flight
constexpr float kConvSeconds = 1.5f;   // as long as a conversion's flight

constexpr float kShadowDrift = 0.9f;  // how far the shadow slides from the ball at full height

// Seen from above, height reads as size and as the gap to the shadow: the ball swells as it
// rises and shrinks as it drops, turning end over end, while its shadow, smaller and fainter,
// slides away from it on the grass and back.
void Loft(eng::GameObject& ball, eng::GameObject* art, float phase, float height, float turns) {
    if (!art) return;
    const float lift = phase < 1 ? std::sin(kPi * phase) : 0.f;
    const float scale = 1 + height * lift;
    art->localScale = {scale, scale, scale};
    art->localRotation = phase < 1 ? 360.f * turns * phase : 0.f;
    if (eng::GameObject* shadow = ball.FindChild(kBallShadow)) {
        const float drift = kShadowDrift * height * lift * 0.7071f;  // down-right, as the light falls
        shadow->localPosition = {kBallShadowOffset.x + drift, kBallShadowOffset.y - drift, 0};
        const float shrink = 1 - 0.3f * lift;
        shadow->localScale = {shrink, shrink, shrink};
    }
}

}  // namespace

void AddBallAnimations(eng::Animator& animator) {
    animator.BindTrigger("kick", kKickSeconds, [](eng::GameObject& ball, float phase) {
        Loft(ball, ball.FindChild("ball"), phase, 1.2f, 3);
    });
    animator.BindTrigger("conv", kConvSeconds, [](eng::GameObject& ball, float phase) {
        Loft(ball, ball.FindChild("kickhit/flight"), phase, 1.6f, 2);
    });
}

}  // namespace tryvaro
