// What the screen offers to press, as one JSON object: the screen's size in pixels, the scene, the
// game time, the banner's size and the tappable buttons with their handler, label and rectangle.
// A page's tests read it to tap the game's buttons by name with real touches.
#pragma once

#include <string>

namespace eng {
class Engine;
}

namespace tryvaro {

std::string DescribeScreen(const eng::Engine& engine);

}  // namespace tryvaro
