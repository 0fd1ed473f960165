/*
 * Checks where the match camera stands and which ready flags its moves set. The fixture tests set
 * up a match, choose a phase, step frames and then read the flags, the texts shown or the position
 * of the match's own object. They cover the glide to a kick-off view, the rule for starting it
 * again and the slow following of the ball. The last test lets a bot play instead and checks the
 * view during conversions.
 */
#include <gtest/gtest.h>

#include "records/Records.h"
#include "records/PitchGeometry.h"
#include "scenes/Scenes.h"
#include "tests/autoplay/BotRun.h"
#include "tests/match/MatchFixture.h"

namespace {

using matchtest::MatchTest;

class CameraTest : public MatchTest {
protected:
    eng::Vec3 CameraAt() const { return match->gameObject().Position(); }
    void ExpectCameraAt(eng::Vec3 expected) const {
        const eng::Vec3 at = CameraAt();
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.y, expected.y, 1e-4f);
        EXPECT_NEAR(at.z, expected.z, 1e-4f);
    }
    MatchState& m = Match();
};

TEST_F(CameraTest, GlideSetsTheReadyFlagOfItsKickOffView) {
    struct Case {
        float y;
        bool readyGui;
        bool readyGuiEnemy;
    };
    // The target's y alone picks the flag: 1 sets the first, 5 the second. The rows with 3 and 1.5
    // show that a height in between or close by sets neither.
    const Case cases[] = {{1, true, false}, {5, false, true}, {3, false, false}, {1.5f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        GameManager& gm = SetUpWithoutGlide();
        gm.GameState(MatchPhase::Stop);
        gm.StartRoutine(gm.CamMove({0, c.y, -20}));
        // No frame has run yet, so the routine must mark itself as animating while it is being
        // started.
        EXPECT_TRUE(gm.isAnimating);
        FinishGlide();
        EXPECT_FALSE(gm.isAnimating);
        EXPECT_EQ(gm.isReadyGUI, c.readyGui);
        EXPECT_EQ(m.isReadyGUIEnemy, c.readyGuiEnemy);
    }
}

TEST_F(CameraTest, GlideIsAStraightTwoSecondLinearMove) {
    GameManager& gm = SetUpWithoutGlide();
    gm.GameState(MatchPhase::Stop);
    gm.gameObject().localPosition = {2, -3, -10};
    gm.StartRoutine(gm.CamMove({0, 5, -20}));
    Frames(60);  // one second: halfway
    // Halfway from {2, -3, -10} to {0, 5, -20} is {1, 1, -15}. One frame is 1/120 of the way,
    // about 0.017 in x, 0.067 in y and 0.083 in z, so the tolerances forgive a single frame.
    const eng::Vec3 half = CameraAt();
    EXPECT_NEAR(half.x, 1, 0.02f);
    EXPECT_NEAR(half.y, 1, 0.1f);
    EXPECT_NEAR(half.z, -15, 0.1f);
    // That makes 119 frames of the 120; the two after it step past the end.
    Frames(59);
    EXPECT_FALSE(m.isReadyGUIEnemy);  // not before the two seconds are over
    Frames(2);
    EXPECT_TRUE(m.isReadyGUIEnemy);
}

TEST_F(CameraTest, FirstHalfGlidesToTheOpponentsKickOffAndOffersTheStartButton) {
    GameManager& gm = LoadAndSetUp();
    EXPECT_TRUE(m.isRestart);
    EXPECT_TRUE(m.guiOnce);
    Frames(100);
    EXPECT_FALSE(gm.isReadyGUI);
    EXPECT_FALSE(Shows("TAP HERE\nTO START"));
    FinishGlide();
    EXPECT_TRUE(gm.isReadyGUI);
    EXPECT_FALSE(m.isReadyGUIEnemy);
    ExpectCameraAt({0, 1, -20});
    EXPECT_TRUE(Shows("TAP HERE\nTO START"));
}

TEST_F(CameraTest, SecondHalfGlidesToTheUsersKickOff) {
    // Has to be set before the scene loads, because the set-up chooses the kick-off by it.
    m.isHalfTime = true;
    GameManager& gm = LoadAndSetUp();
    EXPECT_TRUE(m.isKickReStart);
    FinishGlide();
    EXPECT_TRUE(m.isReadyGUIEnemy);
    EXPECT_FALSE(gm.isReadyGUI);
    ExpectCameraAt({0, 5, -20});
}

TEST_F(CameraTest, ASecondRestartGlidesOnlyAfterATryClearedGuiOnce) {
    GameManager& gm = LoadAndSetUp();
    FinishGlide();
    gm.GameState(MatchPhase::BallInHand);
    gm.GameState(MatchPhase::Restart);
    gm.isReadyGUI = false;
    // Longer than a whole glide, so one started by mistake would have ended by now and is caught
    // by the ready flag, not by isAnimating.
    Frames(150);
    EXPECT_FALSE(gm.isAnimating);
    EXPECT_FALSE(gm.isReadyGUI);

    m.guiOnce = false;  // a try
    Frame();
    EXPECT_TRUE(gm.isAnimating);
    FinishGlide();
    EXPECT_TRUE(gm.isReadyGUI);
}

TEST_F(CameraTest, KickOffPhasesHoldTheTackleCountAtZero) {
    for (int phase : {0, 6}) {
        LoadAndSetUp();
        match->GameState(phase);
        m.tackleCount = 3;
        Frame();
        EXPECT_EQ(m.tackleCount, 0) << phase;
    }
    // The counter-case: with the ball in hand the count must survive the frame, so the reset
    // depends on the phase.
    LoadAndSetUp();
    match->GameState(MatchPhase::BallInHand);
    m.tackleCount = 3;
    Frame();
    EXPECT_EQ(m.tackleCount, 3);
}

TEST_F(CameraTest, FollowsTheBallAlongThePitchOnly) {
    struct Case {
        int phase;
        float ballY;
        float targetY;
    };
    // The target is the ball's y plus 1, or minus 1 when defending. In the conversion it is 10
    // although the ball is at -6, so the ball is ignored there.
    const Case cases[] = {
        {static_cast<int>(MatchPhase::BallInHand), 10, 11},
        {static_cast<int>(MatchPhase::Defending), 10, 9},
        {static_cast<int>(MatchPhase::KickRePos), -6, -5},
        {static_cast<int>(MatchPhase::EnemyKickRePos), -6, -5},
        {static_cast<int>(MatchPhase::Conversion), -6, 10},
        {static_cast<int>(MatchPhase::Stop), 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        GameManager& gm = SetUpWithoutGlide();
        gm.GameState(c.phase);
        gm.gameObject().localPosition = {0.5f, 2, -20};
        BallRecord().ballPos = {3, c.ballY};
        Frame();
        // The camera covers 2 percent of the remaining way: from 2 towards 11 it reaches 2.18, and
        // the next frame 2.3564.
        EXPECT_NEAR(CameraAt().y, 2 + (c.targetY - 2) * 0.02f, 1e-4f);
        EXPECT_FLOAT_EQ(CameraAt().x, 0.5f);
        EXPECT_FLOAT_EQ(CameraAt().z, -20);
        // The same share of the way on every frame, whatever the frame's length.
        Frame(0.1f);
        const float afterOne = 2 + (c.targetY - 2) * 0.02f;
        EXPECT_NEAR(CameraAt().y, afterOne + (c.targetY - afterOne) * 0.02f, 1e-4f);
    }
}

// In play as the bot plays it, on phone, tablet and landscape screens: while either side lines up
// and takes its conversion, the posts it kicks at are on the screen.
TEST(ConversionView, ThePostsAreInViewThroughEveryConversion) {
    struct Shape {
        int width, height;
    };
    const Shape shapes[] = {{540, 960}, {720, 1600}, {768, 1024}, {1280, 720}, {1920, 1080}};
    for (const Shape shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        bottest::BotRun run({.seed = 3});
        run.platform.SetScreen(shape.width, shape.height);
        int conversionFrames = 0;
        while (run.frames < bottest::kHalfFrameCap && !tryvaro::ReachedEvent("halftime")) {
            run.Frame();
            const MatchState& m = Match();
            if (!m.isConversion && !m.isEnemyConversion) continue;
            ++conversionFrames;
            // The point midway between the uprights, at the positive end for the user's conversion
            // and at the negative end for the opponents'.
            const eng::Vec2 posts{(tryvaro::pitch::kLeftUprightX + tryvaro::pitch::kRightUprightX) / 2,
                                  m.isConversion ? tryvaro::pitch::kPostsY : -tryvaro::pitch::kPostsY};
            ASSERT_TRUE(run.engine.MainCamera()->Sees(posts, 0.5f)) << "frame " << run.frames;
        }
        // Without this a half that had no conversion would pass with nothing checked.
        EXPECT_GT(conversionFrames, 0);
    }
}

}  // namespace
