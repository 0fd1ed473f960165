// A headless engine for a scene fixture to build its scenes in, with the frame stepping every
// such fixture shares: touches pumped first, then one frame, as the app's loop does. A fixture
// derives from it and loads its scenes in its own constructor.
#pragma once

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/FrameStepping.h"

namespace testsupport {

class HeadlessRun {
public:
    static constexpr float kFrame = testsupport::kFrame;

    explicit HeadlessRun(int width = 540, int height = 960) : platform(width, height) {}

    void Frame(float seconds = kFrame) { StepFrame(platform, engine, seconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(double seconds) { Frames(FramesIn(seconds)); }
    // Frames until `done` holds, at most `limit` seconds' worth; whether it came true.
    template <class Done>
    bool Until(Done done, double limit) {
        for (int frames = 0; frames < limit / kFrame; ++frames) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
};

}  // namespace testsupport
