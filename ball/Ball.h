// The ball: the hub of play. It publishes its position, elects the closest runner of each side,
// keeps itself in the carrier's hands or on the kick-off spot, and flies passes and kicks.
#pragma once

#include "ball/BallState.h"
#include "engine/Component.h"

class Ball : public eng::Component {
public:
    static inline BallState ballState;
};
