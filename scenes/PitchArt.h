// Builds the ground seen from above: grass with mowing stripes, every marking, the in-goals, the
// posts at both ends, the corner flags' poles, and the stadium around it (advertising boards,
// stands with the crowd, the roof), so that whatever the screen's shape shows is the ground.
#pragma once

#include "engine/Math.h"

namespace eng {
class Engine;
class GameObject;
}

namespace tryvaro {

// The grass in its two mowing stripes; kits are told apart from it.
inline constexpr eng::Color kGrassLight{0.27f, 0.58f, 0.25f, 1};
inline constexpr eng::Color kGrassDark{0.23f, 0.52f, 0.22f, 1};
// The grass as it reads at a glance, between its stripes.
inline constexpr eng::Color kGrass{0.25f, 0.55f, 0.235f, 1};
// The ground round the pitch, under the boards and the stands: what the camera clears the
// picture to, so that no layer is drawn for it.
inline constexpr eng::Color kStadiumGround{0.13f, 0.3f, 0.15f, 1};

void BuildPitch(eng::Engine& engine);
// One end's posts: an H whose uprights rise towards the viewer and lean out past the dead-ball
// line; `end` is +1 for the far end, -1 for the near end.
eng::GameObject& BuildPosts(eng::Engine& engine, int end);
// The stands at both ends and the spectators along the touchlines (tagged "spec").
void BuildCrowd(eng::Engine& engine);
void BuildCornerPoles(eng::Engine& engine);

}  // namespace tryvaro
