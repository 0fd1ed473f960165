// The input handler: turns the user's touches into passes, steering, tackles, kicks and
// conversions, and keeps the select circle under the right runner.
#pragma once

#include "engine/Component.h"
#include "input/InputState.h"

class PlayInput : public eng::Component {
public:
    static inline InputState inputState;
};
