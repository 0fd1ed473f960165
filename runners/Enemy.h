// One of the opponent's five runners: defends, attacks, passes and kicks on its own.
#pragma once

#include <cstdint>

#include "engine/Component.h"

class Enemy : public eng::Component {
public:
    int32_t enemyOrder = 0;       // slot 0-4, given by the ball
    bool isClosestEnemy = false;  // elected by the ball every frame
};
