// One frame as the app's loop runs it, for every fixture that steps an engine itself: the
// platform's touches pumped first, then the step. Fixtures on any backend share it.
#pragma once

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace testsupport {

inline constexpr float kFrame = eng::HeadlessPlatform::kFrameSeconds;

inline void StepFrame(eng::Platform& platform, eng::Engine& engine, float seconds = kFrame) {
    platform.PumpEvents(engine);
    engine.Step(seconds);
}

inline void StepFrames(eng::Platform& platform, eng::Engine& engine, int count) {
    for (int i = 0; i < count; ++i) StepFrame(platform, engine);
}

// Whole frames in a stretch of game time, to the nearest.
inline int FramesIn(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

}  // namespace testsupport
