// The input record: the pass, kick, clearance and tackle requests, the steering value, the
// conversion kick path and the wind.
#pragma once

#include "engine/Math.h"

struct InputState {
    bool isClearance = false;
    bool isPass = false;
    bool isKick = false;
    float playerDir = 0;  // -5 left, +5 right, else 0
    eng::Vec2 kickPos;
    float windDir = 0;
    eng::Vec2 kickPos1;
    eng::Vec2 kickPos2;
    bool windDirOnce = false;
    bool touchLeft = false;
    bool touchRight = false;
    bool playerOkToTackle = true;
    bool isHit = false;

    // No steering button held: the carrier runs straight on.
    void ClearSteering() {
        playerDir = 0;
        touchLeft = touchRight = false;
    }
};
