// The on-screen buttons the bot presses between spells of play, one table row each: the kick-off
// button, the end-of-half and full-time buttons, the close button of an ad card, the way out of a
// practice, and RESUME under a pause. They are found only among the buttons the last frame drew, as a player would
// see them.
#pragma once

#include <optional>

#include "engine/Math.h"

namespace eng {
class Engine;
}

class ScreenButtons {
public:
    struct Shown {
        const char* name;
        eng::Rect rect;  // GUI pixels, origin top left
    };

    // The button on the screen that the bot should press, if any; while it `staysInPractice`, the
    // way out of a practice is not one.
    static std::optional<Shown> Find(const eng::Engine& engine, bool staysInPractice = false);
};
