// The tutorial scene played through touches: the welcome and its layout, the steering corners,
// each lesson's success and failure paths from prepared states, the kick's landing window, the
// way back to the menu, and a storm of bad touches.
#include <gtest/gtest.h>

#include <string>

#include "autoplay/TouchStorm.h"
#include "effects/SoundEffectsHelper.h"
#include "match/PauseOverlay.h"
#include "records/Records.h"
#include "teams/Competitions.h"
#include "tests/support/AllocationCounter.h"
#include "tests/tutorial/TutorialFixture.h"

namespace tuttest {
namespace {

// Compared whole with helpText, so a changed line break or blank line fails a test just as a
// changed word does.
constexpr const char* kWelcome = "\n\nWelcome to\nTRYVARO!\n\nTAP HERE to learn\nthe basic controls.";
constexpr const char* kLesson0 =
    "\n\nPRESS and HOLD\nthe RED BUTTONS\nto MOVE sideways.\n\nTry this now to run\nbetween the flags.";
constexpr const char* kLesson1 =
    "\n\nWell done!\nNow try to pass before\ngetting tackled.\n\nTAP A PLAYER\nwho's behind you to pass.";
constexpr const char* kLesson5 =
    "\n\nCongratulations!\nYou are ready.\n\nUse PRACTICE MODE\nto tune your skills\nbefore playing matches.";

void ExpectRect(eng::Rect actual, eng::Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// Leaves z out, so callers may pass any depth.
void ExpectAt(eng::Vec3 actual, eng::Vec3 expected, float tolerance = 0.05f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Ignores alpha, so a circle that fades while keeping its hue still matches.
bool IsColour(const eng::Color& a, const eng::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

bool IsRed(const eng::Color& c) { return c.r > 0.5f && c.g < 0.5f && c.b < 0.5f; }

// --- start-up and layout ------------------------------------------------------------------------

TEST_F(TutorialTest, OpensOnTheWelcomeWithEveryLaterPartHidden) {
    const TutPlayer& t = Tutor();
    EXPECT_EQ(t.helpText, kWelcome);
    EXPECT_EQ(t.lesson, Lesson::Steer);
    EXPECT_TRUE(t.isCentText);
    EXPECT_FALSE(t.firstClick);
    for (const auto* hidden : {&t.hints.finger1, &t.hints.finger2, &t.hints.finger3, &t.hitEnemy, &t.tut2})
        EXPECT_FALSE((*hidden)->ActiveSelf());
    EXPECT_TRUE(t.tut1->ActiveSelf());
    EXPECT_EQ(t.gameObject().name, "rugby_player_0");
    EXPECT_TRUE(TutPlayer::tutorialTally.isPlayed);
    Frame();
    EXPECT_TRUE(Shows("Welcome to"));
    EXPECT_FALSE(Shows("SKIP"));  // only while the lesson text is away
}

TEST_F(TutorialTest, LaysOutAPortraitPhone) {
    const TutPlayer& t = Tutor();
    // 540 x 960: r = 0.5625, so bw = 270 and bh = 0.375 * 960 / 3 = 120.
    EXPECT_FLOAT_EQ(t.layout.adjustX, 1);
    EXPECT_FLOAT_EQ(t.layout.adjustY, 0.375f);
    // Widened about the centre so that no line breaks: 16.5 ems of the 22 px text, more than 1.3 bw.
    ExpectRect(t.ftButton, {270 - 181.5f, 300, 363, 360});
    ExpectRect(t.botLeftButton, {58.5f - 270 / 7.f, 840 - 120 / 3.5f, 270 / 3.5f, 120 / 1.75f});
    ExpectRect(t.botRightButton, {481.5f - 270 / 7.f, 840 - 120 / 3.5f, 270 / 3.5f, 120 / 1.75f});
    ExpectRect(t.pracButton, {121.5f - 270 / 3.5f, 136 - 120 / 3.5f, 270 / 1.75f, 120 / 1.75f});
    ExpectRect(t.centButton, {270 - 143, 480 - 48, 286, 96});  // 13 ems of the 22 px messages
    EXPECT_NEAR(engine.MainCamera()->orthographicSize, 19.25f / 1.125f, 1e-4f);
    Frame();
    EXPECT_EQ(t.ftSkin->button.fontSize, 22);  // floor(540 * 0.04) = 21 is below the match HUD's smallest
}

// The fixture takes the screen size when it is constructed, so a different screen needs a class of
// its own.
class WideTutorialTest : public TutorialTest {
protected:
    WideTutorialTest() : TutorialTest(1920, 1080) {}
};

TEST_F(WideTutorialTest, LaysOutALandscapeScreen) {
    const TutPlayer& t = Tutor();
    // r = 16 / 9: widths shrink by r / 1.5, heights keep their third of the screen.
    EXPECT_NEAR(t.layout.adjustX, 1.18519f, 1e-4f);
    EXPECT_FLOAT_EQ(t.layout.adjustY, 1);
    // 16.5 ems of its 64 px text wide, a twentieth of the height clear of each edge.
    ExpectRect(t.ftButton, {960 - 528, 54, 1056, 972});
    // As deep a view as a 9:16 phone's: 19.25 across that phone is 34.2 along the pitch.
    EXPECT_NEAR(engine.MainCamera()->orthographicSize, 19.25f * 16 / 9 / 2, 1e-4f);
    Frame();
    EXPECT_EQ(t.ftSkin->button.fontSize, 64);  // floor(1920 * 0.04 / 1.18519)
}

// --- the first lesson ---------------------------------------------------------------------------

TEST_F(TutorialTest, TheWelcomeTouchShowsTheFirstLessonAndAnyLaterTouchStartsTheRun) {
    TutPlayer& t = Tutor();
    platform.Hold(platform.FrameIndex(), 20, engine.input.TouchAtCentreOf(t.ftButton));  // on the welcome text, held
    Frames(10);
    EXPECT_EQ(t.speedMag, 0) << "the very first touch does not start the run";
    Frames(12);
    EXPECT_TRUE(t.firstClick);
    EXPECT_EQ(t.helpText, kLesson0);
    EXPECT_TRUE(t.isCentText);

    platform.Hold(platform.FrameIndex(), 5, {40, 900});  // off the text, top left
    Frames(3);
    EXPECT_FALSE(t.isCentText);
    EXPECT_EQ(t.speedMag, TutPlayer::kRunForce);
    Frames(5);
    EXPECT_FALSE(Shows("Try this now"));
    EXPECT_TRUE(Shows("SKIP"));
}

// The lessons have no pause button, but going into the background pauses them as it pauses a
// match: nothing moves until RESUME, coming back or not.
TEST_F(TutorialTest, TheAppGoingIntoTheBackgroundPausesALessonUntilResume) {
    StartLesson(Lesson::Steer);
    Frames(10);
    EXPECT_EQ(engine.Buttons().FindButton(PauseOverlay::kPauseButton), nullptr);
    engine.SetPaused(true);
    Frame();
    engine.SetPaused(false);
    const eng::Vec3 held = Runner();
    Seconds(2);
    EXPECT_EQ(Runner(), held);
    EXPECT_TRUE(Shows("PAUSED"));
    const eng::ButtonItem* resume = engine.Buttons().FindButton(PauseOverlay::kResumeButton);
    ASSERT_NE(resume, nullptr);
    TapOn(resume->rect);
    Seconds(0.5);
    EXPECT_GT(Runner().y, held.y + 0.5f) << "the run goes on";
    EXPECT_FALSE(Shows("PAUSED"));
}

TEST_F(TutorialTest, SteeringNeedsTheBottomQuarterAndAnOuterQuarter) {
    StartLesson(Lesson::Steer);
    TutPlayer& t = Tutor();
    struct Case {
        const char* where;
        eng::Vec2 at;  // fraction of the screen, from the bottom left
        float speedDir;
    };
    const Case cases[] = {
        {"bottom right", {0.9f, 0.1f}, 5},  {"bottom left", {0.1f, 0.1f}, -5},
        {"bottom middle", {0.5f, 0.1f}, 0}, {"top right", {0.9f, 0.9f}, 0},
        {"right, just above the bottom quarter", {0.9f, 0.26f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const eng::Vec2 pixel{c.at.x * 540, c.at.y * 960};
        platform.Hold(platform.FrameIndex(), 6, pixel);
        Frames(4);
        EXPECT_EQ(t.speedDir, c.speedDir);
        Frames(4);
        EXPECT_EQ(t.speedDir, 0) << "lifting the finger stops the steering";
    }
}

TEST_F(TutorialTest, RunningIntoTheFlagsSendsTheRunnerBackAndTheLessonGoesOn) {
    StartLesson(Lesson::Steer);
    TutPlayer& t = Tutor();
    ASSERT_TRUE(Until([&] { return t.isTimer; }, 8));
    EXPECT_EQ(t.centText, LessonScript::kFlagText);
    EXPECT_LT(Runner().y, -11.5f);
    EXPECT_EQ(t.speedMag, TutPlayer::kRunForce) << "the runner keeps running";
    EXPECT_EQ(TutPlayer::tutorialTally.lessonFailures, 1);
    Seconds(1.6);
    EXPECT_FALSE(t.isTimer);
    EXPECT_EQ(t.lesson, Lesson::Steer);
    EXPECT_FALSE(t.isCentText);
}

TEST_F(TutorialTest, ARunnerHuggingTheTouchlineStillMeetsTheFlags) {
    StartLesson(Lesson::Steer);
    TutPlayer& t = Tutor();
    t.gameObject().SetPosition({-8.5f, -10, 0});
    platform.Hold(platform.FrameIndex(), 600, {20, 40});  // the left corner, held
    ASSERT_TRUE(Until([&] { return t.isTimer; }, 8));
    EXPECT_EQ(t.centText, LessonScript::kFlagText);
}

TEST_F(TutorialTest, ReachingTheTryZoneScoresAndSetsUpPassing) {
    StartLesson(Lesson::Steer);
    TutPlayer& t = Tutor();
    t.gameObject().SetPosition({0, 9, 0});  // past both lines of flags
    ASSERT_TRUE(Until([&] { return t.isTimer; }, 5));
    EXPECT_EQ(t.centText, LessonScript::kTryText);
    EXPECT_EQ(t.speedMag, 0);
    Seconds(1.6);
    EXPECT_EQ(t.lesson, Lesson::Pass);
    EXPECT_EQ(t.helpText, kLesson1);
    EXPECT_TRUE(t.isCentText);
    EXPECT_FALSE(t.tut1->ActiveSelf());
    EXPECT_TRUE(t.tut2->ActiveSelf());
    ExpectAt(Runner(), {0, 5, 0});
    EXPECT_EQ(TutPlayer::tutorialTally.lessonsPassed, 1);
}

// --- passing ------------------------------------------------------------------------------------

TEST_F(TutorialTest, ContactBeforeThePassIsAFailureThatPutsTheRunnerBack) {
    for (Lesson lesson : {Lesson::Pass, Lesson::OuterPass}) {
        SCOPED_TRACE(static_cast<int>(lesson));
        StartLesson(lesson);
        TutPlayer& t = Tutor();
        ASSERT_TRUE(Until([&] { return t.isTimer; }, 8));
        EXPECT_EQ(t.centText, lesson == Lesson::Pass ? LessonScript::kLatePassText : LessonScript::kOuterPassText);
        EXPECT_LT(Runner().y, 3.5f);
        EXPECT_GT(Runner().y, 2.4f);
        Seconds(1.6);
        EXPECT_EQ(t.lesson, lesson) << "the lesson goes on";
    }
    EXPECT_EQ(TutPlayer::tutorialTally.lessonFailures, 2);
}

TEST_F(TutorialTest, APassJustBeforeContactLetsTheSupportRunnerScore) {
    StartLesson(Lesson::Pass);
    TutPlayer& t = Tutor();
    EXPECT_TRUE(t.hints.finger1->ActiveSelf());
    ASSERT_TRUE(Until([&] { return Runner().y > 7.5f; }, 5));
    TapAt(PixelAt(t.teamMate->FindChild("hitPlayer")->Position().xy()));
    ASSERT_TRUE(t.isTutPass);
    EXPECT_EQ(t.spec->Parent(), t.teamMate.get());
    EXPECT_FALSE(t.hints.finger1->ActiveSelf());
    ASSERT_TRUE(Until([&] { return t.isTimer; }, 8));
    EXPECT_EQ(t.centText, LessonScript::kTryText);
    EXPECT_GE(t.MateLocal().y, 3);
    EXPECT_EQ(t.ball->Parent(), t.teamMate.get());
    Seconds(1.6);
    EXPECT_EQ(t.lesson, Lesson::OuterPass);
    EXPECT_TRUE(t.hitEnemy->ActiveSelf());
    ExpectAt(t.MateLocal(), {5, -1, 0});
    EXPECT_EQ(t.ball->Parent(), &t.gameObject());
    EXPECT_EQ(TutPlayer::tutorialTally.lessonFailures, 0);
}

TEST_F(TutorialTest, ATapOnTheSupportRunnerFromBehindItDoesNothing) {
    StartLesson(Lesson::OuterPass);  // the outer runner stands ahead of the runner's start
    TutPlayer& t = Tutor();
    EXPECT_TRUE(t.hints.finger2->ActiveSelf());
    ASSERT_LT(Runner().y, t.teamMate->Position().y);
    TapAt(PixelAt(t.teamMate->Position().xy()));
    EXPECT_FALSE(t.isTutPass);
}

// --- tackling -----------------------------------------------------------------------------------

TEST_F(TutorialTest, ATackleWhileTheOpponentIsFarIsTooSoon) {
    StartLesson(Lesson::Tackle);
    TutPlayer& t = Tutor();
    EXPECT_TRUE(IsColour(t.spec->GetComponent<eng::ShapeRenderer>()->materialColor, eng::Color::White()));
    TapAt({270, 300});
    ASSERT_TRUE(Until([&] { return t.isTimer; }, 3));
    EXPECT_EQ(t.centText, LessonScript::kTooSoonText);
    ExpectAt(t.EnemyLocal(), TutPlayer::kEnemyStart);
    ExpectAt(Runner(), TutPlayer::kTackleStart);
    EXPECT_FALSE(t.isTutTackle);
    EXPECT_TRUE(IsColour(t.spec->GetComponent<eng::ShapeRenderer>()->materialColor, eng::Color::White()));
    Seconds(1.6);
    EXPECT_EQ(t.lesson, Lesson::Tackle) << "a failure never passes the tackling lesson";
    EXPECT_FALSE(t.isCentText);
}

TEST_F(TutorialTest, NoTackleIsTooLate) {
    StartLesson(Lesson::Tackle);
    TutPlayer& t = Tutor();
    ASSERT_TRUE(Until([&] { return t.isTimer; }, 8));
    EXPECT_EQ(t.centText, LessonScript::kTooLateText);
    ExpectAt(t.EnemyLocal(), TutPlayer::kEnemyStart);
    Seconds(1.6);
    EXPECT_EQ(t.lesson, Lesson::Tackle);
}

TEST_F(TutorialTest, ATackleWhileTheCircleIsRedIsNiceAndPassesTheLesson) {
    StartLesson(Lesson::Tackle);
    TutPlayer& t = Tutor();
    const auto& circle = *t.spec->GetComponent<eng::ShapeRenderer>();
    ASSERT_TRUE(Until([&] { return t.IsTackleInReach() && t.EnemyLocal().y < -1; }, 6));
    EXPECT_FALSE(IsColour(circle.materialColor, eng::Color::White()));
    EXPECT_GT(circle.materialColor.r, 0.5f);  // red
    platform.Tap(platform.FrameIndex(), {270, 300});
    Frames(2);
    EXPECT_TRUE(IsColour(circle.materialColor, eng::Color::Black()));
    const int hits = platform.Audio().CountOneShots("hit");
    ASSERT_TRUE(Until([&] { return t.isTimer; }, 3));
    EXPECT_EQ(t.centText, LessonScript::kNiceText);
    EXPECT_EQ(platform.Audio().CountOneShots("hit"), hits + 1);
    EXPECT_EQ(t.ball->Parent(), &t.gameObject());
    // The opponent may coast on past the runner while "NICE!" shows: that is no "Too late".
    while (t.isTimer) {
        EXPECT_EQ(t.centText, LessonScript::kNiceText);
        Frame();
    }
    EXPECT_EQ(TutPlayer::tutorialTally.lessonFailures, 0);
    EXPECT_EQ(t.lesson, Lesson::Kick);
    EXPECT_TRUE(t.hints.finger3->ActiveSelf());
    ExpectAt(Runner(), {-3.5f, 6, 0});
}

// One attempt at the tackle for every frame on which a tap could come, each from a fresh start of
// the lesson: the circle was red on the frame before the tap exactly when the tap brings the
// opponent down. Starting the lesson a frame or more later moves the physics steps against the
// frames, so each boundary is met at every phase.
TEST_F(TutorialTest, TheCircleIsRedExactlyWhileATapWouldReach) {
    int reds = 0, tackles = 0;
    for (int lateStart = 0; lateStart < 5; ++lateStart)
        for (int wait = 0;; ++wait) {
            engine.LoadSceneNow("tutorial");
            Frames(1 + lateStart);
            StartLesson(Lesson::Tackle);
            TutPlayer& t = Tutor();
            Frames(wait);
            if (t.isTimer) break;  // the opponent ran past before this tap could come
            const bool red = IsRed(t.spec->GetComponent<eng::ShapeRenderer>()->materialColor);
            TapAt({270, 300});
            ASSERT_TRUE(Until([&] { return t.isTimer; }, 8));
            const bool tackled = t.centText == LessonScript::kNiceText;
            EXPECT_EQ(red, tackled) << "a tap " << wait << " frames in, the lesson started " << lateStart
                                    << " frames late, answered " << t.centText;
            reds += red;
            tackles += tackled;
        }
    EXPECT_GT(reds, 5 * 30) << "the red lasts about a second";
    EXPECT_EQ(reds, tackles);
}

// --- kicking ------------------------------------------------------------------------------------

struct Landing {
    // A position in the world, not in pixels; SwipeWorld converts it.
    eng::Vec2 at;
    bool scores;
};

class KickTest : public TutorialTest, public testing::WithParamInterface<Landing> {};

TEST_P(KickTest, TheBallLandsWhereTheSwipeEndsAndScoresOnlyBetweenThePosts) {
    StartLesson(Lesson::Kick);
    TutPlayer& t = Tutor();
    SwipeWorld(t.ball->Position().xy(), GetParam().at);
    EXPECT_FALSE(t.hints.finger3->ActiveSelf());
    EXPECT_TRUE(Kicker().isAnimating);
    ASSERT_TRUE(Until([&] { return t.isTimer; }, 3));
    if (GetParam().scores) {
        EXPECT_EQ(t.centText, LessonScript::kSuccessText);
        EXPECT_NEAR(t.ball->Position().x, GetParam().at.x, 0.05f);
        EXPECT_NEAR(t.ball->Position().y, GetParam().at.y, 0.05f);
        Seconds(1.6);
        EXPECT_EQ(t.lesson, Lesson::Finished);
        EXPECT_EQ(t.helpText, kLesson5);
        EXPECT_FALSE(t.ball->ActiveSelf());
    } else {
        EXPECT_EQ(t.centText, LessonScript::kMissText);
        ExpectAt(t.ball->Position(), Runner() + eng::Vec3{0.2f, 0.2f, 0});
        EXPECT_TRUE(t.hints.finger3->ActiveSelf());
        Seconds(1.6);
        EXPECT_EQ(t.lesson, Lesson::Kick);
    }
}

// Pairs of points close in on each edge: the left lies between x -1.3 and -1.15, the right between
// 1.5 and 1.7, the lower between y 11.9 and 12.5. The last point is well between the posts, so
// only its height makes it miss.
INSTANTIATE_TEST_SUITE_P(Window, KickTest,
                         testing::Values(Landing{{0.2f, 13}, true}, Landing{{1.5f, 12.5f}, true},
                                         Landing{{-1.15f, 12.5f}, true}, Landing{{-1.3f, 13}, false},
                                         Landing{{1.7f, 13}, false}, Landing{{0.2f, 11.9f}, false}));

TEST_F(TutorialTest, ACancelledSwipeKicksNothingAndASwipeInFlightIsNotQueued) {
    StartLesson(Lesson::Kick);
    TutPlayer& t = Tutor();
    const eng::Vec2 ball = PixelAt(t.ball->Position().xy());
    const int frame = platform.FrameIndex();
    platform.Script(frame, {0, eng::PointerAction::Down, ball});
    platform.Script(frame + 2, {0, eng::PointerAction::Move, ball + eng::Vec2{0, 200}});
    platform.Script(frame + 4, {0, eng::PointerAction::Cancel, ball + eng::Vec2{0, 200}});
    Frames(8);
    EXPECT_FALSE(Kicker().isAnimating);
    EXPECT_FALSE(Kicker().isTutKick);

    SwipeWorld(t.ball->Position().xy(), {0.2f, 13});
    ASSERT_TRUE(Kicker().isAnimating);
    SwipeWorld({-3, 6}, {5, 13});  // a second swipe while the ball is in the air
    ASSERT_TRUE(Until([&] { return t.isTimer; }, 3));
    EXPECT_EQ(t.centText, LessonScript::kSuccessText);
    Frames(30);
    EXPECT_FALSE(Kicker().isAnimating);
    EXPECT_FALSE(Kicker().isTutKick);
}

// --- leaving ------------------------------------------------------------------------------------

TEST_F(TutorialTest, TheLastTextTakesTheLearnerToTheMainMenu) {
    PrepareLesson(Lesson::Finished);
    TutPlayer& t = Tutor();
    EXPECT_EQ(t.helpText, kLesson5);
    TapOn(t.ftButton);
    TapOn(t.ftButton);  // a second tap while the fade runs changes nothing
    EXPECT_TRUE(Competition().isMenu);
    EXPECT_TRUE(TutPlayer::tutorialTally.isFinished);
    ASSERT_TRUE(Until([&] { return engine.SceneName() == "menu"; }, 4));
    Seconds(2);
    EXPECT_EQ(SceneChanges(), 1);
    EXPECT_TRUE(tryvaro::TutorialFinished(engine));
}

TEST_F(TutorialTest, SkipDuringAMessageLeavesOnceForTheMenu) {
    StartLesson(Lesson::Steer);
    TutPlayer& t = Tutor();
    ASSERT_TRUE(Until([&] { return t.isTimer; }, 8));
    Frame();
    ASSERT_TRUE(Shows("SKIP"));
    TapOn(t.pracButton);
    TapOn(t.pracButton);
    EXPECT_TRUE(Competition().isMenu);
    ASSERT_TRUE(Until([&] { return engine.SceneName() == "menu"; }, 4));
    Seconds(2);
    EXPECT_EQ(SceneChanges(), 1);
}

TEST_F(TutorialTest, MusicPlaysOnlyWithSoundOn) {
    // Asks again on each call, so the second check sees the loops playing after the reload.
    auto loops = [&] { return platform.Audio().PlayingLoops(); };
    Frame();
    EXPECT_EQ(loops().size(), 1u);
    SoundEffectsHelper::isSoundOn = false;
    // Loaded again after the switch, so what is checked is a tutorial that starts with sound off,
    // not one silenced midway.
    engine.LoadSceneNow("tutorial");
    Frames(2);
    EXPECT_TRUE(loops().empty());
}

// Sanitizer builds take every coroutine frame from the heap: there the kick, a routine, allocates.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKickAllocates = true;
#else
// In these builds the kick is held to zero allocations like the other lessons.
constexpr bool kKickAllocates = false;
#endif

// Steady play, once each lesson's first attempt has brought every list to its working size: the
// runner steered into the flags again and again, the opponent running past a standing runner
// again, another kick in the air.
TEST_F(TutorialTest, LessonFramesDoNotTouchTheHeap) {
    TutPlayer& t = Tutor();
    auto allocationsOver = [&](int frames) {
        const long before = testsupport::AllocationCount();
        Frames(frames);
        return testsupport::AllocationCount() - before;
    };
    auto firstMessage = [&] {
        EXPECT_TRUE(Until([&] { return t.isTimer; }, 8)) << "lesson " << static_cast<int>(t.lesson);
    };
    StartLesson(Lesson::Steer);
    const eng::Vec2 right{520, 40};
    platform.Script(platform.FrameIndex(), {0, eng::PointerAction::Down, right});  // steering into the flags
    firstMessage();
    EXPECT_EQ(allocationsOver(600), 0);
    platform.Script(platform.FrameIndex(), {0, eng::PointerAction::Up, right});
    Frames(2);
    StartLesson(Lesson::Tackle);
    firstMessage();
    EXPECT_EQ(allocationsOver(600), 0);
    if (kKickAllocates) return;
    StartLesson(Lesson::Kick);
    SwipeWorld(t.ball->Position().xy(), {4, 13});
    firstMessage();
    Seconds(1.6);
    const long before = testsupport::AllocationCount();
    SwipeWorld(t.ball->Position().xy(), {4, 13});
    Seconds(1.5);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
}

// Fingers everywhere, two at once, lifted, slid and cancelled, on every lesson: the lesson stays
// one of 0-5 and the tutorial leaves for the menu at most once.
TEST_F(TutorialTest, AStormOfTouchesNeitherBreaksTheLessonsNorLeavesTwice) {
    for (uint64_t seed : {3u, 8u}) {
        SCOPED_TRACE(seed);
        tryvaro::ResetRecords();
        engine.LoadSceneNow("tutorial");
        const int loads = engine.SceneLoads();
        auto& storm = TouchStorm::Attach(engine, seed);
        for (int frame = 0; frame < testsupport::FramesIn(60) && engine.SceneName() == "tutorial"; ++frame) {
            Frame();
            if (const TutPlayer* t = engine.FindObjectOfType<TutPlayer>()) {
                ASSERT_GE(t->lesson, Lesson::Steer);
                ASSERT_LE(t->lesson, Lesson::Finished);
            }
        }
        Seconds(3);
        EXPECT_LE(engine.SceneLoads() - loads, 1);
        EXPECT_GT(storm.EventsSent(), 100);
        engine.Destroy(storm.gameObject());
        Frame();
    }
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace tuttest
