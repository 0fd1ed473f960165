// One frame as the app's loop runs it, for every fixture that steps an engine itself: the
// platform's touches pumped first, then the step. Fixtures on any backend share it, and time
// their waits through the helpers here.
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
inline constexpr int FramesIn(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
// The game time that many frames cover.
inline constexpr double SecondsIn(int frames) { return frames * static_cast<double>(kFrame); }

}  // namespace testsupport
