// Builds the ball of the match and the tutorial: a kinematic trigger body, its look on the grass,
// and a child "kickhit" with its look in the air (scaled as it rises and falls on a kick at goal).
#pragma once

namespace eng {
class Engine;
class GameObject;
}

namespace tryvaro {

eng::GameObject& BuildBallObject(eng::Engine& engine);

}  // namespace tryvaro
