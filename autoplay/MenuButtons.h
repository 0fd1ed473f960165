// Finds the menu's buttons as a player sees them, for bots and tests that drive the menu with
// real taps: in the last frame's list of drawn buttons, where each is named after the handler it
// calls ("QuickClick", "TeamClick3(10)") and captioned with the text of its child "label".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Engine;
}

namespace tryvaro {

struct MenuButton {
    std::string name;   // the handler call, e.g. "BackClick(7)"
    std::string label;  // the text on it, line breaks as spaces ("" for none)
    eng::Rect rect;     // on the screen, in GUI pixels (origin top left)
    eng::Vec2 tap;      // its centre as a touch position (pixels, origin bottom left)
    // Wholly on the screen and not covered by another button (a pop-up's tap blocker, say).
    bool tappable = false;
};

// Every button the canvas drew in the last frame that has a handler, in drawing order.
std::vector<MenuButton> MenuButtons(const eng::Engine& engine);
// The tappable button whose label or name is `labelOrName`; none while it is off the screen,
// hidden or covered. While the menu's panels slide a button may be found mid-way: a bot waits
// for the menu's isAnimating to clear first.
std::optional<MenuButton> FindMenuButton(const eng::Engine& engine, std::string_view labelOrName);

}  // namespace tryvaro
