// Builds the pitch seen from above: grass with mowing stripes, every marking, the posts at both
// ends, the corner flags' poles and the crowd along the touchlines.
#pragma once

namespace eng {
class Engine;
class GameObject;
}

namespace tryvaro {

void BuildPitch(eng::Engine& engine);
// One end's posts: two uprights and the bar; `end` is +1 for the far end, -1 for the near end.
eng::GameObject& BuildPosts(eng::Engine& engine, int end);
void BuildCrowd(eng::Engine& engine);
void BuildCornerPoles(eng::Engine& engine);

}  // namespace tryvaro
