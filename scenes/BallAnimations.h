// The ball's animations: a spinning rise and fall on kicks, and the conversion's flight at the posts.
#pragma once

namespace eng {
class Animator;
}

#include "engine/Math.h"

namespace tryvaro {

// The ball's shadow, a child of the ball, lies this far down-right of it on the grass; height
// moves it farther.
inline constexpr const char* kBallShadow = "ballShadow";
inline constexpr eng::Vec2 kBallShadowOffset{0.05f, -0.05f};

void AddBallAnimations(eng::Animator& animator);

}  // namespace tryvaro
