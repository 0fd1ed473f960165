// The match's pause, in the real match scene: the HUD's pause button and the app going into the
// background hold the match under a card with the score and RESUME; nothing moves until RESUME is
// tapped, coming back does not resume, a touch on the pause button makes no gesture, and nothing
// beneath the card takes a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameCost.h"
#include "match/BreakScreens.h"
#include "match/MatchHud.h"
#include "match/PauseOverlay.h"
#include "records/Records.h"
#include "tests/autoplay/BotRun.h"

namespace {

using bottest::BotRun;
using eng::Vec3;

// The match scene with nobody playing it: the test's taps are the only touches.
struct PauseRun : BotRun {
    PauseRun() : BotRun({.seed = 3, .bot = false}) { Frame(); }

    GameManager& Controller() const { return *GameManager::Current(); }
    PauseOverlay& Overlay() const { return *GameManager::CurrentPart<PauseOverlay>(); }
    // The button the last frame drew under this name; an empty rectangle when it drew none.
    eng::Rect Shown(const char* name) const {
        const eng::ButtonItem* button = engine.Buttons().FindButton(name);
        return button ? button->rect : eng::Rect{};
    }
    bool ShowsButton(const char* name) const { return engine.Buttons().FindButton(name) != nullptr; }

    void TapPause() { TapOn(Shown(PauseOverlay::kPauseButton)); }
    void TapResume() { TapOn(Shown(PauseOverlay::kResumeButton)); }
    // The app goes into the background and comes back, as the app's loop tells the engine.
    void AwayAndBack() {
        engine.SetPaused(true);
        Frame();
        engine.SetPaused(false);
        Frame();
    }
    void PastTheGlide() { Seconds(GameManager::kCamMoveSeconds + 0.1); }
    void KickOff() {
        PastTheGlide();
        TapOn(Shown(MatchHud::kStartButton));
    }
};

// Everything of the match that time moves.
struct Moment {
    double time;
    float clock;
    Vec3 camera, ball;
    std::vector<Vec3> runners;
    bool operator==(const Moment&) const = default;
};

Moment Now(const PauseRun& m) {
    Moment moment{m.engine.time.time, m.Controller().timer, m.Controller().gameObject().Position(),
                  Vec3(BallRecord().ballPos), {}};
    for (const char* team : {"teamPlayer", "teamEnemy"})
        for (const eng::GameObject* runner : m.engine.FindObjectsWithTag(team))
            moment.runners.push_back(runner->Position());
    return moment;
}

bool PitchMoved(const Moment& a, const Moment& b) {
    return a.camera != b.camera || a.ball != b.ball || a.runners != b.runners;
}

struct Way {
    const char* name;
    void (*pause)(PauseRun&);
};
const Way kWays[] = {
    {"the pause button", [](PauseRun& m) { m.TapPause(); }},
    {"the app away and back", [](PauseRun& m) { m.AwayAndBack(); }},
};

struct Spell {
    const char* name;
    void (*reach)(PauseRun&);
};
const Spell kSpells[] = {
    {"the kick-off glide", [](PauseRun& m) { m.Seconds(0.5); }},
    {"the kick-off's flight", [](PauseRun& m) {
         m.KickOff();
         m.Seconds(0.5);
     }},
    {"open play", [](PauseRun& m) {
         m.KickOff();
         m.Seconds(3);
     }},
};

TEST(Pause, HoldsTheMatchStillUnderItsCardUntilResume) {
    for (const Way& way : kWays)
        for (const Spell& spell : kSpells) {
            SCOPED_TRACE(std::string(way.name) + " in " + spell.name);
            PauseRun m;
            spell.reach(m);
            way.pause(m);
            ASSERT_TRUE(m.Overlay().IsPaused());
            EXPECT_TRUE(m.Shows("PAUSED"));
            EXPECT_TRUE(m.Shows(MatchHud::Current()->ScoreLine()));
            const Moment held = Now(m);
            m.Seconds(3);
            EXPECT_EQ(Now(m), held) << "nothing moves, and coming back did not resume";
            EXPECT_FALSE(m.ShowsButton(PauseOverlay::kPauseButton));
            m.TapResume();
            EXPECT_FALSE(m.Overlay().IsPaused());
            m.Seconds(0.5);
            EXPECT_NEAR(m.engine.time.time, held.time + 0.5, 1e-3) << "the pause took no game time";
            EXPECT_TRUE(PitchMoved(held, Now(m))) << "play goes on";
            EXPECT_TRUE(m.ShowsButton(PauseOverlay::kPauseButton));
        }
}

// What the frame costs are counted against: the paused match is a card over the play, whose fills
// are a card's, not open play's.
TEST(Pause, ThePausedMatchIsACardScreenUntilResume) {
    PauseRun m;
    m.KickOff();
    m.Seconds(3);
    ASSERT_EQ(tryvaro::ScreenOf(m.engine), tryvaro::Screen::OpenPlay);
    m.TapPause();
    EXPECT_EQ(tryvaro::ScreenOf(m.engine), tryvaro::Screen::Card);
    m.TapResume();
    EXPECT_EQ(tryvaro::ScreenOf(m.engine), tryvaro::Screen::OpenPlay);
}

// The pause button's touch is the button's: it neither tackles nor kicks, where a touch on the
// grass beside it would.
TEST(Pause, ATouchOnThePauseButtonMakesNoGesture) {
    struct Case {
        const char* name;
        bool onThePauseButton;
        bool gesture;
    };
    const Case cases[] = {{"on the pause button", true, false}, {"on the grass", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PauseRun tackle;
        tackle.KickOff();
        tackle.Controller().GameState(MatchPhase::Defending);
        tackle.Frame();
        const eng::Rect pause = tackle.Shown(PauseOverlay::kPauseButton);
        const eng::Rect grass{pause.x - pause.width * 3, pause.y + pause.height * 3, pause.width, pause.height};
        const eng::Vec2 at = tackle.engine.input.TouchAtCentreOf(c.onThePauseButton ? pause : grass);
        Inputs().playerOkToTackle = true;
        tackle.platform.Tap(tackle.platform.FrameIndex(), at);
        tackle.Frame();
        EXPECT_EQ(Inputs().isHit, c.gesture) << "a tackle";

        PauseRun kick;
        kick.KickOff();
        kick.Controller().GameState(MatchPhase::Conversion);
        Match().isKickedGUI = false;
        kick.Controller().newKickReady = true;
        kick.Frame();
        kick.platform.Tap(kick.platform.FrameIndex(), at);
        kick.Frames(3);
        EXPECT_EQ(!kick.Controller().newKickReady, c.gesture) << "a conversion kick";
    }
}

TEST(Pause, NothingBeneathTheCardTakesATap) {
    PauseRun m;
    m.PastTheGlide();
    const eng::Rect start = m.Shown(MatchHud::kStartButton);
    ASSERT_GT(start.width, 0);
    m.TapPause();
    m.TapOn(start);
    m.TapResume();
    EXPECT_TRUE(Match().isRestart) << "the start button under the card did not start play";
    m.Frame();  // the card gone from the screen
    m.TapOn(start);
    EXPECT_TRUE(Match().isKickRePos);
}

TEST(Pause, OnceTheHalfIsOverThereIsNothingToPause) {
    PauseRun m;
    m.KickOff();
    m.Controller().timer = 0.5f;
    Match().isLastTackle = true;
    m.Frames(2);
    ASSERT_TRUE(m.Controller().isOkToEnd);
    EXPECT_FALSE(m.ShowsButton(PauseOverlay::kPauseButton));
    m.AwayAndBack();
    EXPECT_FALSE(m.Overlay().IsPaused());
    EXPECT_TRUE(m.ShowsButton(BreakScreens::kSecondHalfButton));
}

}  // namespace
