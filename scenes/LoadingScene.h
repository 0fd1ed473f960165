// The ad-break scene "loading", between the halves and after a match.
#pragma once

namespace eng {
class Engine;
}

namespace tryvaro {

void BuildLoadingScene(eng::Engine& engine);

}  // namespace tryvaro
