// The splash scene "splash": the title screen shown at launch, which starts the run.
#pragma once

namespace eng {
class Engine;
}

namespace tryvaro {

void BuildSplashScene(eng::Engine& engine);

}  // namespace tryvaro
