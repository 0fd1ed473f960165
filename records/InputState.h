// The input record: the pass, kick, clearance and tackle requests, the steering value, the
// conversion kick path, the wind and the refused forward passes.
#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/Object.h"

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
    // Pass taps refused because the team mate stood ahead of the ball, and the latest one's
    // would-be receiver: the HUD shows the player why nothing happened.
    uint32_t forwardPassRefusals = 0;
    eng::Ref<eng::GameObject> forwardReceiver;

    // No steering button held: the carrier runs straight on.
    void ClearSteering() {
        playerDir = 0;
        touchLeft = touchRight = false;
    }
};
