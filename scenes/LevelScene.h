// The match scene "level": one half of a match (or practice) on a pitch seen from above.
#pragma once

namespace eng {
class Engine;
}

namespace tryvaro {

void BuildLevelScene(eng::Engine& engine);

}  // namespace tryvaro
