// One of the user's five runners: runs under forces in attack and defence, walks to its spot for
// set pieces, and resolves its own tackles.
#pragma once

#include <cstdint>

#include "engine/Component.h"

class Player : public eng::Component {
public:
    int32_t playerOrder = 0;       // slot 0-4, given by the ball
    bool isClosestPlayer = false;  // elected by the ball every frame
};
