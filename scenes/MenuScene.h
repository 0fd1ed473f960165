// The scene "menu": the camera carrying the menu, the world art behind the tips screen, and the
// sixteen screens laid out on a retained-UI canvas with every button bound to its handler.
#pragma once

namespace eng {
class Engine;
}

namespace tryvaro {

void BuildMenuScene(eng::Engine& engine);

}  // namespace tryvaro
