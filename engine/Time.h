// Game time as the components see it: the frame's seconds, the fixed physics step, the clock.
#pragma once

namespace eng {

struct Time {
    static constexpr float kFixedStep = 0.02f;  // 50 Hz physics

    float deltaTime = 0;    // seconds of the current frame
    double time = 0;        // game seconds at the start of the current frame
    long frameCount = 0;
    bool inFixedStep = false;

    // Inside a fixed-step callback the frame's time is the fixed step, as physics code expects.
    float DeltaTime() const { return inFixedStep ? kFixedStep : deltaTime; }
};

}  // namespace eng
