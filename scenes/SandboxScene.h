// A small scene without rugby: drifting bodies, trigger pads and a gliding camera.
#pragma once

namespace eng {
class Engine;
}

namespace tryvaro {

void BuildSandboxScene(eng::Engine& engine);

}  // namespace tryvaro
