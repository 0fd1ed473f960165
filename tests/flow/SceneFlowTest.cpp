// The splash, the fader and its overlays, and the loading text: how and when scenes change.
#include <gtest/gtest.h>

#include "frontend/LoadTextScript.h"
#include "frontend/Logo.h"
#include "frontend/fadeScript.h"
#include "records/Records.h"
#include "tests/flow/FlowFixture.h"

namespace {

using flowtest::FlowTest;

TEST_F(FlowTest, TheSplashStartsTheRunAndHandsOverToTheMenuAboutSevenSecondsLater) {
    WithMenu();
    CompetitionState& c = Competition();
    // Sets every flag the splash has to clear, so that one left over from an earlier run would be
    // noticed.
    c.isMenu = c.isMenu2 = c.isMenu3 = c.isTourn = c.is6Nat = c.isRC = c.isLions = true;
    c.matchNumber = 3;
    Match().isPractice = true;
    Load("splash");
    EXPECT_TRUE(Shows("TRYVARO"));
    EXPECT_FALSE(c.isMenu || c.isMenu2 || c.isMenu3 || c.isTourn || c.is6Nat || c.isRC || c.isLions);
    EXPECT_EQ(c.matchNumber, 0);
    EXPECT_FALSE(Match().isPractice);
    EXPECT_TRUE(platform.KeepAwake());

    Seconds(5);
    EXPECT_FALSE(Fader().Fading);
    // UntilSceneChange gives the seconds it waited. No fade is running at 5 seconds, and the
    // two-second fade that follows brings the total to about 7.
    const double rest = UntilSceneChange(4);
    EXPECT_NEAR(5 + rest, 7, 0.1);
    EXPECT_EQ(engine.SceneName(), "menu");
    // The run's objects came with the splash and stay.
    EXPECT_NE(AutoFade::inst.get(), nullptr);
    EXPECT_NE(engine.FindObjectOfType<LocalAdsService>(), nullptr);
}

TEST_F(FlowTest, TheTitleShrinksToFitWideScreens) {
    struct Case {
        int width, height;
        float fit;  // the canvas is 800 units wide; the title wants 460 of height
    };
    // The canvas is 800 x height / width units high, and the title shrinks when that is below 460.
    // At 960 x 540 it is 450, giving 450 / 460; at 540 x 960 it is about 1422, so the fit stays 1.
    for (const Case& c : {Case{540, 960, 1}, Case{960, 540, 450 / 460.f}, Case{2340, 1080, 1080 * 800 / 2340.f / 460}}) {
        SCOPED_TRACE(c.width);
        platform.SetScreen(c.width, c.height);
        Frame();
        Load("splash");
        Frame();
        const eng::ScreenItem* title = engine.Frame().FindText("TRYVARO");
        ASSERT_NE(title, nullptr);
        // Font sizes are in canvas units, so width / 800 turns them into pixels: at 960 x 540, 118
        // x 0.978 x 1.2 is about 138.5.
        EXPECT_NEAR(title->text.fontSize, 118 * c.fit * c.width / 800.f, 1);
        // The lowest line stays on screen.
        const eng::ScreenItem* last = engine.Frame().FindText("Convert");
        ASSERT_NE(last, nullptr);
        // Half the height down the rectangle is its middle; a whole font size below that is a
        // generous bound for the bottom of the text.
        EXPECT_LT(last->text.rect.y + last->text.rect.height * 0.5f + last->text.fontSize, c.height);
    }
}

TEST_F(FlowTest, WithoutAMenuTheSplashSaysSoOnceAndStays) {
    Load("splash");
    // Well past the usual seven seconds, so an attempt repeated on later frames would log more
    // than one line.
    Seconds(12);
    EXPECT_EQ(engine.SceneName(), "splash");
    EXPECT_EQ(eng::Log::Count("no scene named 'menu'"), 1);
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

TEST_F(FlowTest, ASecondFaderSaysSoAndTakesOver) {
    StartRun();
    Frame();
    AutoFade* first = AutoFade::inst.get();
    // Loading the splash again does not make another.
    Load("splash");
    EXPECT_EQ(AutoFade::inst.get(), first);
    EXPECT_FALSE(eng::Log::Contains("Multiple instances of AutoFade!"));

    auto& second = engine.CreateObject("AutoFade2").AddComponent<AutoFade>();
    Frame();
    EXPECT_EQ(eng::Log::Count("Multiple instances of AutoFade!"), 1);
    // The newest fader becomes the shared instance, so later requests through inst go to it.
    EXPECT_EQ(AutoFade::inst.get(), &second);
}

class FaderTest : public FlowTest {
protected:
    // The menu has to exist before a fade can lead to it, and StartRun supplies the fader. Loading
    // the level last makes it the scene each test starts from.
    FaderTest() {
        WithMenu();
        StartRun();
        Load("level");
    }
};

TEST_F(FlowTest, LeavingPracticeFadesToTheMenuLikeEverySceneChange) {
    WithMenu();
    StartRun();
    Match().isPractice = true;
    Load("level");
    Controller()->GameState(MatchPhase::BallInHand);
    Frame();
    TapOn(Layout().pracButton);
    // The tap starts the fade and leaves the scene as it is; the change comes when the screen has
    // darkened.
    EXPECT_EQ(engine.SceneName(), "level");
    EXPECT_TRUE(Fader().Fading);
    EXPECT_GT(UntilSceneChange(3), 1.5);
    EXPECT_EQ(engine.SceneName(), "menu");
    EXPECT_TRUE(Competition().isMenu);
}

TEST_F(FlowTest, TheHalfTimeScoreKeptForTheSummaryBelongsToTheMatchUnderWay) {
    Match().score = 7;
    Load("level");
    EndHalf();
    Frame();  // the half-time screen is drawn
    ASSERT_TRUE(HalfTimeRecord().isRecorded);
    EXPECT_EQ(HalfTimeRecord().score, 7);
    // Marks the next load of the level as the second half. With the flag off, the same load begins
    // a new match and clears the record.
    Match().isHalfTime = true;
    Load("level");
    EXPECT_TRUE(HalfTimeRecord().isRecorded) << "the second half keeps it";
    // The next match, stopped before its half time, has no first-half score yet.
    Match().isHalfTime = false;
    Load("level");
    EXPECT_FALSE(HalfTimeRecord().isRecorded);
}

TEST_F(FaderTest, AFadeTakesTwoSecondsWhateverItIsAskedFor) {
    for (float seconds : {0.1f, 0.75f, 10.f}) {
        SCOPED_TRACE(seconds);
        // Goes to whichever of the two scenes is not current, so each round is a real change:
        // level to menu, menu to level, level to menu.
        Fader().LoadLevel(engine.SceneName() == "menu" ? "level" : "menu", seconds, seconds, eng::Color::White());
        EXPECT_TRUE(Fader().Fading);
        EXPECT_NEAR(UntilSceneChange(3), 2, 0.02);
        // The flag is already down when the scene changes, so the next round's request is not
        // turned away.
        EXPECT_FALSE(Fader().Fading);
    }
}

TEST_F(FaderTest, TheFirstOfTwoQuickRequestsWins) {
    struct Case {
        const char* name;
        bool secondAtOnce;
        int framesBetween;
    };
    for (const Case& c : {Case{"fade then fade", false, 3}, Case{"fade then at once", true, 3},
                          Case{"at once, twice in a frame", true, 0}}) {
        SCOPED_TRACE(c.name);
        // The previous case ended in the menu, so each one starts again from the level. The load
        // count is taken after this, which leaves just the loads caused by the requests.
        Load("level");
        const int loads = engine.SceneLoads();
        // No frames between also means that the first request is an immediate one; Frames(0) then
        // keeps both requests within one frame.
        if (c.framesBetween == 0)
            Fader().JustLoadLevel("menu");
        else
            Fader().LoadLevel("menu", 0.75f, 0.5f, eng::Color::Black());
        Frames(c.framesBetween);
        if (c.secondAtOnce)
            Fader().JustLoadLevel("loading");
        else
            Fader().LoadLevel("loading", 0.75f, 0.5f, eng::Color::Black());
        // Longer than the two-second fade, so a second request that had been queued would have
        // changed the scene again by now.
        Seconds(3);
        EXPECT_EQ(engine.SceneName(), "menu");
        EXPECT_EQ(engine.SceneLoads(), loads + 1);
    }
}

TEST_F(FaderTest, TheFadeDarkensTheWholeScreenAndGoesWithTheOldScene) {
    Fader().LoadLevel("menu", 0.75f, 0.5f, eng::Color::Black());
    Frame();
    auto* overlay = engine.FindObjectOfType<fadeScript>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isFadeIn);
    Seconds(1);
    // One second of a two-second fade is half dark. The tolerance covers the frame already run
    // before the wait.
    EXPECT_NEAR(overlay->alpha, 0.5f, 0.02f);
    const eng::ScreenItem* top = nullptr;
    // Finds the overlay's drawn shape by its depth, so the checks below cover what reaches the
    // screen and not just the component's own alpha.
    for (const eng::ScreenItem& item : engine.Frame().screen)
        if (item.depth == overlay->drawDepth) top = &item;
    ASSERT_NE(top, nullptr);
    // It reaches every edge of the 540 x 960 screen.
    const eng::Vec2 low = top->shape.center - top->shape.size * 0.5f, high = top->shape.center + top->shape.size * 0.5f;
    EXPECT_TRUE(low.x <= 0 && low.y <= 0 && high.x >= 540 && high.y >= 960) << low.x << "," << low.y << " " << high.x << "," << high.y;
    EXPECT_NEAR(top->shape.color.a, 0.5f, 0.02f);
    UntilSceneChange(2);
    Frame();
    // Searched for again instead of using the earlier pointer, since the overlay goes with the old
    // scene.
    EXPECT_EQ(engine.FindObjectOfType<fadeScript>(), nullptr);
}

TEST_F(FaderTest, AFadeInClearsInFourSecondsAndRemovesItself) {
    Load("loading");
    auto* overlay = engine.FindObjectOfType<fadeScript>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->isFadeIn);
    Seconds(2);
    // A fade in runs the other way, from opaque to clear, so 2 of its 4 seconds leave alpha at
    // 0.5. The next 2.1 seconds take it just past the end.
    EXPECT_NEAR(overlay->alpha, 0.5f, 0.02f);
    Seconds(2.1);
    EXPECT_EQ(engine.FindObjectOfType<fadeScript>(), nullptr);
}

TEST_F(FaderTest, AnUnknownSceneIsReportedOnceAndNothingChanges) {
    // Ten requests over five frames, by both routes, must share a single log line.
    for (int i = 0; i < 5; ++i) {
        Fader().LoadLevel("nowhere", 0.75f, 0.5f, eng::Color::Black());
        Fader().JustLoadLevel("nowhere");
        Frame();
    }
    // A refused request must not leave the flag up, as that would hold back later scene changes.
    EXPECT_FALSE(Fader().Fading);
    EXPECT_EQ(engine.SceneName(), "level");
    EXPECT_EQ(eng::Log::Count("no scene named 'nowhere'"), 1);
}

TEST_F(FlowTest, TheLoadingTextCyclesItsDotsEverySixTenthsOfASecond) {
    StartRun();
    Ads().loadSeconds = 1000;  // no ad, so the break does not end the scene early
    Load("loading");
    auto* texts = engine.FindObjectOfType<LoadTextScript>();
    ASSERT_NE(texts, nullptr);
    struct Step {
        double at;
        const char* text;
    };
    // The text changes at 0.6, 1.2, 1.8 and 2.4 seconds, and each sample lies 0.05 seconds to one
    // side of a change. The third change goes back to one dot.
    const Step steps[] = {{0.55, "Loading ."}, {0.65, "Loading . ."}, {1.25, "Loading . . ."}, {1.85, "Loading ."},
                          {2.45, "Loading . ."}};
    double now = 0;
    for (const Step& step : steps) {
        // The times count from the loading of the scene, so each wait is the difference from the
        // last one: 0.65 - 0.55 = 0.1 seconds for the second step.
        Seconds(step.at - now);
        now = step.at;
        EXPECT_EQ(texts->loadText->text, step.text) << step.at;
    }
}

}  // namespace
