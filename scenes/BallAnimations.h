// The ball's animations: a spinning rise and fall on kicks, and the conversion's flight at the posts.
#pragma once

namespace eng {
class Animator;
}

namespace tryvaro {

void AddBallAnimations(eng::Animator& animator);

}  // namespace tryvaro
