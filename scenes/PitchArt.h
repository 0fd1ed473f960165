// Builds the ground seen from above: grass with mowing stripes, every marking, the in-goals, the
// posts at both ends, the corner flags' poles, and the stadium around it (advertising boards,
// stands with the crowd, the roof), so that whatever the screen's shape shows is the ground.
#pragma once

namespace eng {
class Engine;
class GameObject;
}

namespace tryvaro {

void BuildPitch(eng::Engine& engine);
// One end's posts: an H whose uprights rise towards the viewer and lean out past the dead-ball
// line; `end` is +1 for the far end, -1 for the near end.
eng::GameObject& BuildPosts(eng::Engine& engine, int end);
// The stands at both ends and the spectators along the touchlines (tagged "spec").
void BuildCrowd(eng::Engine& engine);
void BuildCornerPoles(eng::Engine& engine);

}  // namespace tryvaro
