// The window backend's showcase: every shape kind, rich text, a button with a sound, and a fade.
#pragma once

namespace eng {
class Engine;
}

namespace tryvaro {

void BuildDemoScene(eng::Engine& engine);

}  // namespace tryvaro
