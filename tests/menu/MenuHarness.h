// Runs the real menu scene in an engine on any backend and drives it with real taps on the
// buttons a player would see.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "autoplay/MenuButtons.h"
#include "engine/Engine.h"
#include "frontend/Menu.h"
#include "match/GameManager.h"
#include "records/Records.h"
#include "scenes/Scenes.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"
#include "tests/support/FrameStepping.h"

class MenuHarness {
public:
    static constexpr float kFrame = testsupport::kFrame;
    static constexpr float kSettleSeconds = 1.1f;  // slides take 0.75 s, the tips pictures 1 s

    explicit MenuHarness(eng::Platform& platform) : platform_(platform), engine(platform) {
        tryvaro::ResetRecords();
        tryvaro::RegisterScenes(engine);
        tryvaro::StartRun(engine, {});
        // As the splash does in a run: the run's objects start, and the banner is asked for.
        Frame();
    }

    // Back to the records of a fresh launch, as the splash leaves them, for the next visit.
    static void ForgetCompetitions() {
        Competitions::ResetRecord();
        Teams::ResetRecord();
        Match() = MatchState{};
    }
    // Loads the menu and runs its first frame (the menu entry). The screen is known by then,
    // as the splash's frames have measured it in a run.
    void Open() {
        platform_.PumpEvents(engine);
        engine.LoadSceneNow("menu");
        Frame();
    }
    Menu& menu() const { return *engine.FindObjectOfType<Menu>(); }
    eng::GameObject& Screen(int screen) const { return *menu().nav.ScreenPanel(screen); }

    // Frames are not drawn: a test that looks at the screen presents the frame it looks at.
    void Frame() { testsupport::StepFrame(platform_, engine); }
    void Frames(int count) { testsupport::StepFrames(platform_, engine, count); }
    void Seconds(float seconds) { Frames(testsupport::FramesIn(seconds)); }
    void Settle() { Seconds(kSettleSeconds); }

    // Presses and releases the tappable button with this label or handler name; false (and a
    // test failure) when no such button can be tapped now.
    bool Tap(std::string_view labelOrName, int finger = 0) {
        const auto button = tryvaro::FindMenuButton(engine, labelOrName);
        EXPECT_TRUE(button) << "no tappable button " << labelOrName;
        if (!button) return false;
        Press(button->tap, finger);
        Release(button->tap, finger);
        return true;
    }
    // Presses and releases where the button with this label or handler name shows, on the screen,
    // whether or not it would take a press now (a slide under way, another scene on its way);
    // false when none shows.
    bool TapWherever(std::string_view labelOrName) {
        for (const tryvaro::MenuButton& b : tryvaro::MenuButtons(engine)) {
            if ((b.label != labelOrName && b.name != labelOrName) || b.tap.x < 0 || b.tap.x > engine.input.ScreenWidth())
                continue;
            Press(b.tap);
            Release(b.tap);
            return true;
        }
        return false;
    }
    // Taps and waits until everything has come to rest.
    bool TapAndSettle(std::string_view labelOrName) {
        const bool tapped = Tap(labelOrName);
        Settle();
        return tapped;
    }
    void Press(eng::Vec2 at, int finger = 0) {
        engine.input.Push({finger, eng::PointerAction::Down, at});
        Frame();
    }
    void Release(eng::Vec2 at, int finger = 0) {
        engine.input.Push({finger, eng::PointerAction::Up, at});
        Frame();
    }

private:
    eng::Platform& platform_;

public:
    eng::Engine engine;
};
