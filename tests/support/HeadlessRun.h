// A headless engine for a scene fixture to build its scenes in, with the frame stepping every
// such fixture shares: touches pumped first, then one frame, as the app's loop does. A fixture
// derives from it and loads its scenes in its own constructor.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/FrameStepping.h"

namespace testsupport {

class HeadlessRun {
public:
    static constexpr float kFrame = testsupport::kFrame;

    explicit HeadlessRun(int width = 540, int height = 960) : platform(width, height) {}

    void Frame(float seconds = kFrame) { StepFrame(platform, engine, seconds); }
    void Frames(int count) { StepFrames(platform, engine, count); }
    void Seconds(double seconds) { Frames(FramesIn(seconds)); }
    // Frames until `done` holds, at most `limit` seconds' worth; whether it came true.
    template <class Done>
    bool Until(Done done, double limit) {
        for (int frames = 0; frames < FramesIn(limit); ++frames) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // Taps the middle of a GUI rectangle; the press and the release have both been read on return.
    void TapOn(eng::Rect rect) {
        platform.Tap(platform.FrameIndex(), engine.input.TouchAtCentreOf(rect));
        Frames(2);
    }
    // Taps the middle of the button the last frame drew under `name`, wherever it stood.
    void TapButton(std::string_view name) {
        const eng::ButtonItem* button = engine.Buttons().FindButton(name);
        ASSERT_TRUE(button) << "no button " << name << " on the screen";
        TapOn(button->rect);
    }
    bool Shows(std::string_view text) const { return engine.Frame().FindText(text) != nullptr; }

    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
};

}  // namespace testsupport
