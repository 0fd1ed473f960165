/*
 * Plays short moments of a match by pushing pointer events into a fixture scene, and checks what
 * the input code asks of the match. A test arranges runners, ball and phase, steps a frame or more
 * so that the scene takes them up, then sends touches and steps again before it looks. Results are
 * read from the records behind Inputs(), Match(), BallRecord() and Selection(), and from the
 * circle that marks the controlled runner. The fixture classes cover attack, turnover, conversion,
 * defence and kick-off in turn, and plain tests cover what creation resets and how the wind is
 * drawn. Events and flags take effect only through stepped frames, so the frame counts are part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "records/Records.h"
#include "tests/runners/RunnerScene.h"

namespace {

using eng::PointerAction;
using eng::Vec2;
using fixture::MatchScene;


// Each axis is held to the tolerance on its own, not the distance between the points. The
// conversion tests pass a looser 1e-3 because their points go from world to screen and back before
// they are compared.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Screen points of the 540 x 960 fixture: the steering corners are x > 405 or x < 135 with
// y < 240, below every runner.
constexpr Vec2 kRightCorner{500, 40};
// The limits are quarters of the fixture's screen: 540 / 4 = 135 from the left, 540 - 135 = 405
// for the right, and 960 / 4 = 240 in height. Another fixture size would need other points.
constexpr Vec2 kLeftCorner{40, 40};

// The renderer is dereferenced unchecked, so the circle must carry a ShapeRenderer.
eng::Color CircleTint(const MatchScene& s) { return s.circle->GetComponent<eng::ShapeRenderer>()->materialColor; }

// --- attack -------------------------------------------------------------------------------------

class AttackInput : public ::testing::Test {
protected:
    // The carrier stands on the halfway line, which still counts as the own half for a clearance:
    // y = 0 is allowed, while y = 0.1 is refused further down. The closing frame lets the input
    // code see the phase before a test sends its first touch.
    void SetUp() override {
        MatchScene::Place(s.Runner(2), {0, 0});
        s.GiveBall(2);
        s.AddSounds();
        s.Phase(MatchPhase::BallInHand);
        s.Frames(1);
    }
    // A finger held in one place for `frames` frames, then lifted.
    void Hold(Vec2 screen, int frames, int finger = 0) {
        // The position is sent once and the finger rests there until the Up. The release gets a
        // frame of its own, so a call takes `frames` + 1 frames and returns with the touch already
        // handled.
        s.Push(finger, PointerAction::Down, screen);
        s.Frames(frames);
        s.Push(finger, PointerAction::Up, screen);
        s.Frames(1);
    }
    // GoogleTest builds a new fixture object for each test, so the scene is created before SetUp
    // runs and no test inherits another's runners.
    MatchScene s;
};

// The position is local to the parent: zero offset under the carrier means the circle travels with
// him without being moved each frame.
TEST_F(AttackInput, TheCircleGoesUnderTheCarrierShowingRed) {
    EXPECT_EQ(s.circle->Parent(), &s.Runner(2));
    EXPECT_EQ(s.circle->localPosition, (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(s.circle->localScale, (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(CircleTint(s), PlayInput::kCircleRed);
}

// The pass leads the receiver by 0.6 of his speed plus 0.2 on each axis. PassAdjust() is the lead
// in y and PassAdjust2() the lead in x, hence their swapped order in the vector below. At an
// actSpeed of 2 the lead in y is 2 * 0.6 + 0.2 = 1.4; a receiver standing still is still led by
// 0.2.
TEST_F(AttackInput, ATapOnATeamMateBehindPassesAheadOfItsRun) {
    // No Up follows: the pass is made in the frame the touch begins, without waiting for the
    // release.
    s.Push(0, PointerAction::Down, s.ScreenOf(s.Runner(1)));
    s.Frames(1);
    const Player& receiver = s.Mate(1);
    EXPECT_TRUE(Inputs().isPass);
    EXPECT_EQ(BallRecord().ballPlayer.get(), &s.Runner(1));
    EXPECT_FLOAT_EQ(s.input->PassAdjust(), receiver.actSpeed * 0.6f + 0.2f);
    EXPECT_FLOAT_EQ(s.input->PassAdjust2(), receiver.actSpeedX * 0.6f + 0.2f);
    const Vec2 marker = s.Runner(1).FindChild("hitOb")->Position().xy();
    ExpectNear(BallRecord().passPos, marker + Vec2{s.input->PassAdjust2(), s.input->PassAdjust()});
    EXPECT_EQ(s.circle->Parent(), &s.Runner(1));
}

// Being held stops a clearance but not a pass, and the pass itself must lower isTackle, or the new
// carrier would start out held.
TEST_F(AttackInput, APassFreesAHeldCarrier) {
    Match().isTackle = true;
    s.Frames(1);
    s.TapObject(s.Runner(3));
    EXPECT_TRUE(Inputs().isPass);
    EXPECT_FALSE(Match().isTackle);
    EXPECT_EQ(BallRecord().ballPlayer.get(), &s.Runner(3));
}

// The limit is measured across the pitch and excludes 8 itself: 7.9 from the ball at x = 0 is
// accepted here, and the table below refuses a runner placed at 8. His y of -2 keeps him behind
// the ball, so width alone decides.
TEST_F(AttackInput, ATeamMateJustUnderEightAcrossCanTakeAPass) {
    MatchScene::Place(s.Runner(0), {-7.9f, -2});
    s.Frames(2);
    s.TapObject(s.Runner(0));
    EXPECT_TRUE(Inputs().isPass);
    EXPECT_EQ(BallRecord().ballPlayer.get(), &s.Runner(0));
}

// Of the taps that make no pass, only one on a team mate ahead of the ball is told to the HUD as
// a forward pass, naming him.
TEST_F(AttackInput, TapsThatMakeNoPass) {
    // The lambdas capture nothing, so they convert to plain function pointers and act on whichever
    // scene they are handed. `arrange` runs before the phase is set, while `target` is worked out
    // at the moment of the tap, from where the runner then stands.
    struct Case {
        const char* name;
        void (*arrange)(MatchScene&);
        Vec2 (*target)(MatchScene&);
        int forwardTo;  // the runner named as a forward pass's receiver; -1 for none
    };
    const Case cases[] = {
        {"the carrier", [](MatchScene&) {}, [](MatchScene& s) { return s.ScreenOf(s.Runner(2)); }, -1},
        {"a runner ahead of the ball", [](MatchScene& s) { MatchScene::Place(s.Runner(3), {2.75f, 1.5f}); },
         [](MatchScene& s) { return s.ScreenOf(s.Runner(3)); }, 3},
        {"a runner 8 across", [](MatchScene& s) { MatchScene::Place(s.Runner(0), {-8, -2}); },
         [](MatchScene& s) { return s.ScreenOf(s.Runner(0)); }, -1},
        {"while a pass flies", [](MatchScene&) { BallRecord().isPassCompleted = true; },
         [](MatchScene& s) { return s.ScreenOf(s.Runner(1)); }, -1},
        {"ahead of the ball while a pass flies",
         [](MatchScene& s) {
             // Two reasons to refuse meet here. The pass in flight takes precedence, so the tap is
             // not reported as a forward pass although the runner is ahead of the ball.
             MatchScene::Place(s.Runner(3), {2.75f, 1.5f});
             BallRecord().isPassCompleted = true;
         },
         [](MatchScene& s) { return s.ScreenOf(s.Runner(3)); }, -1},
        {"an opponent behind the ball", [](MatchScene& s) { MatchScene::Place(s.Opponent(0), {-3, -6}); },
         [](MatchScene& s) { return s.ScreenOf(s.Opponent(0)); }, -1},
        {"empty grass", [](MatchScene&) {}, [](MatchScene& s) { return s.ScreenOf(Vec2{-6, 6}); }, -1},
    };
    for (const auto& c : cases) {
        // This local scene hides the fixture's `s`. A new one for each row keeps one row's flags
        // and positions out of the next.
        MatchScene s;
        MatchScene::Place(s.Runner(2), {0, 0});
        s.GiveBall(2);
        c.arrange(s);
        s.Phase(MatchPhase::BallInHand);
        s.Frames(2);
        // The counter is compared with its value before the tap, so the check does not depend on
        // it starting at zero.
        const uint32_t refusals = Inputs().forwardPassRefusals;
        s.TapScreen(c.target(s));
        EXPECT_FALSE(Inputs().isPass) << c.name;
        EXPECT_EQ(BallRecord().ballPlayer.get(), &s.Runner(2)) << c.name;
        EXPECT_EQ(Inputs().playerDir, 0) << c.name;
        // Exactly one phase flag may be raised at a time; a refused tap must not add a second.
        EXPECT_EQ(Match().PhaseFlagCount(), 1) << c.name;
        EXPECT_EQ(Inputs().forwardPassRefusals - refusals, c.forwardTo >= 0 ? 1u : 0u) << c.name;
        if (c.forwardTo >= 0) EXPECT_EQ(Inputs().forwardReceiver.get(), &s.Runner(c.forwardTo)) << c.name;
    }
}

// The refusal is counted when the touch begins. Counting it in each frame the finger is down would
// give about 30 here instead of 1, and the HUD would be told again and again.
TEST_F(AttackInput, AFingerHeldOnATeamMateAheadIsOneRefusal) {
    MatchScene::Place(s.Runner(3), {2.75f, 1.5f});
    s.Frames(2);
    const uint32_t refusals = Inputs().forwardPassRefusals;
    Hold(s.ScreenOf(s.Runner(3)), 30);
    EXPECT_EQ(Inputs().forwardPassRefusals - refusals, 1u);
    EXPECT_FALSE(Inputs().isPass);
}

// Steering runs one frame behind the touch: playerDir is 0 after the first frame and 5 after the
// second, with -5 as its mirror for the left corner.
TEST_F(AttackInput, HoldingACornerSteersFromTheSecondFrameUntilRelease) {
    s.Push(0, PointerAction::Down, kRightCorner);
    s.Frames(1);
    EXPECT_EQ(Inputs().playerDir, 0) << "a touch that has just begun does not steer";
    s.Frames(1);
    EXPECT_EQ(Inputs().playerDir, 5);
    EXPECT_TRUE(Inputs().touchRight);
    const float startX = s.Runner(2).Position().x;
    s.Seconds(0.5f);
    // Checks that the direction really moves the carrier and is not merely recorded. The turnover
    // test further down relies on the same half second giving clearly less drift when nobody
    // steers.
    EXPECT_GT(s.Runner(2).Position().x, startX + 0.3f);
    s.Push(0, PointerAction::Up, kRightCorner);
    s.Frames(1);
    EXPECT_EQ(Inputs().playerDir, 0);
    EXPECT_FALSE(Inputs().touchRight);

    // A full press and release on the left must return to 0 before the second press is examined.
    // Its three frames are enough for steering to have started.
    Hold(kLeftCorner, 3);
    EXPECT_EQ(Inputs().playerDir, 0);
    s.Push(0, PointerAction::Down, kLeftCorner);
    s.Frames(2);
    EXPECT_EQ(Inputs().playerDir, -5);
    EXPECT_TRUE(Inputs().touchLeft);
    EXPECT_FALSE(Inputs().touchRight);
}

// The corner matters only where the touch begins. After that the finger may wander, here to open
// grass, and the direction stays at 5 until the touch ends.
TEST_F(AttackInput, AHeldTouchThatSlidesOutOfItsCornerKeepsSteering) {
    s.Push(0, PointerAction::Down, kRightCorner);
    s.Frames(2);
    s.Push(0, PointerAction::Move, s.ScreenOf(Vec2{-6, 6}));
    s.Frames(3);
    EXPECT_EQ(Inputs().playerDir, 5);
}

// The carrier is placed so low and wide that his own marker lies inside the right corner. The two
// assertions guard that arrangement: with the marker outside the corner, the test would pass
// without testing anything. Four frames are more than the two steering needs to start.
TEST_F(AttackInput, ACornerTouchOverAMarkerDoesNotSteer) {
    MatchScene::Place(s.Runner(2), {7, -12});
    s.GiveBall(2);
    s.Frames(2);
    const Vec2 over = s.ScreenOf(s.Runner(2));
    ASSERT_GT(over.x, 405);
    ASSERT_LT(over.y, 240);
    s.Push(0, PointerAction::Down, over);
    s.Frames(4);
    EXPECT_EQ(Inputs().playerDir, 0);
    EXPECT_FALSE(Inputs().isPass);
}

// Departure from the letter of the controls: a touch the system cancels, or one lifted over a
// marker, must not leave the carrier pushed sideways with no finger down.
TEST_F(AttackInput, ACancelledOrStrayReleaseLeavesNoSteeringBehind) {
    s.Push(0, PointerAction::Down, kRightCorner);
    s.Frames(2);
    ASSERT_EQ(Inputs().playerDir, 5);
    s.Push(0, PointerAction::Cancel, kRightCorner);
    s.Frames(1);
    EXPECT_EQ(Inputs().playerDir, 0);
    EXPECT_FALSE(Inputs().touchRight);

    // The second half uses the left corner, so a leftover from the cancelled touch could not pass
    // for the new steering.
    s.Push(0, PointerAction::Down, kLeftCorner);
    s.Frames(2);
    ASSERT_EQ(Inputs().playerDir, -5);
    s.Push(0, PointerAction::Move, s.ScreenOf(s.Runner(2)));  // onto the carrier's marker
    s.Frames(1);
    s.Push(0, PointerAction::Up, s.ScreenOf(s.Runner(2)));
    s.Frames(2);
    EXPECT_EQ(Inputs().playerDir, 0);
    EXPECT_FALSE(Inputs().touchLeft);
}

// Both Downs are pushed before the same frame, so neither finger has time to start anything on its
// own. The clearance leaves nobody carrying the ball, so the circle is detached and parked at
// (-20, 0).
TEST_F(AttackInput, TwoFingersInTheOwnHalfClearTheBallToAnOpponentSpot) {
    s.Push(0, PointerAction::Down, s.ScreenOf(Vec2{-6, 6}));
    s.Push(1, PointerAction::Down, s.ScreenOf(Vec2{6, 6}));
    s.Frames(1);
    EXPECT_TRUE(Match().isEnemyKickRePos);
    EXPECT_EQ(Match().PhaseFlagCount(), 1);
    EXPECT_TRUE(Inputs().isClearance);
    // The spot is picked at random from five, so the index is read back rather than expected. The
    // range is asserted first because it then indexes the array. The ball is aimed 0.2 right of
    // and 0.2 below the spot: (3, 5) would give (3.2, 4.8).
    const int spot = BallRecord().kickRand;
    ASSERT_GE(spot, 0);
    ASSERT_LT(spot, 5);
    ExpectNear(BallRecord().kickReciever, BallRecord().kickEnemyPos[static_cast<size_t>(spot)] + Vec2{0.2f, -0.2f});
    EXPECT_FALSE(BallRecord().ballPlayer);
    EXPECT_EQ(s.circle->Parent(), nullptr);
    ExpectNear(s.circle->Position().xy(), {-20, 0});
    EXPECT_EQ(s.Played("kick"), 1);
}

// Each row spoils one condition of a clearance that would otherwise go ahead. Unlike the pass
// table, `arrange` runs after the phase has had its frames, just before the fingers land.
TEST_F(AttackInput, ClearancesRefused) {
    struct Case {
        const char* name;
        void (*arrange)(MatchScene&);
        bool holdCorner;  // the first of the two fingers has been holding a corner
    };
    const Case cases[] = {
        {"ball just over halfway", [](MatchScene&) { BallRecord().ballPos.y = 0.1f; }, false},
        {"practice", [](MatchScene&) { Match().isPractice = true; }, false},
        {"a pass requested", [](MatchScene&) { Inputs().isPass = true; }, false},
        {"a pass in flight", [](MatchScene&) { BallRecord().isPassCompleted = true; }, false},
        {"carrier held", [](MatchScene&) { Match().isTackle = true; }, false},
        {"a corner already held", [](MatchScene&) {}, true},
    };
    for (const auto& c : cases) {
        MatchScene s;
        MatchScene::Place(s.Runner(2), {0, 0});
        s.GiveBall(2);
        s.Phase(MatchPhase::BallInHand);
        s.Frames(2);
        c.arrange(s);
        // The finger needs two frames to take hold of the corner. The assertion makes sure it
        // steers before the second one lands, or the row would only repeat a plain two-finger
        // touch.
        if (c.holdCorner) {
            s.Push(0, PointerAction::Down, kRightCorner);
            s.Frames(2);
            ASSERT_TRUE(Inputs().touchRight);
        } else {
            s.Push(0, PointerAction::Down, s.ScreenOf(Vec2{-6, 6}));
        }
        s.Push(1, PointerAction::Down, s.ScreenOf(Vec2{6, 6}));
        s.Frames(2);
        // Without both touches registered, the refusal would prove nothing.
        ASSERT_EQ(s.engine.input.TouchCount(), 2) << c.name;
        EXPECT_TRUE(Match().isBallInHand) << c.name;
        EXPECT_FALSE(Inputs().isClearance) << c.name;
        EXPECT_EQ(Match().PhaseFlagCount(), 1) << c.name;
    }
}

// --- a change of possession ---------------------------------------------------------------------

// A finger that steered and then slid off its corner keeps steering while it stays down, so when
// the ball changes hands the steering must be cleared, or that finger would push the carrier of
// the next attack sideways.
class SteeringOnATurnover : public AttackInput {
protected:
    // The base SetUp must come first, since it supplies the carrier and the phase that steering
    // needs. A failed assertion here also stops the test body from running, so no test starts
    // without steering in force.
    void SetUp() override {
        AttackInput::SetUp();
        s.Push(0, PointerAction::Down, kRightCorner);
        s.Frames(2);
        s.Push(0, PointerAction::Move, s.ScreenOf(Vec2{-6, 6}));
        s.Frames(1);
        ASSERT_TRUE(Steered());
    }
    // The direction and both corner flags are checked together, because a flag left up with the
    // direction at 0 would still be a leftover.
    static bool Steered() {
        const InputState& input = Inputs();
        return input.playerDir != 0 || input.touchLeft || input.touchRight;
    }
    // The opponents have the ball, their carrier standing at `at`.
    void OpponentsHaveTheBall(Vec2 at) {
        // The carrier's position and ballPos are set to the same point by hand, so the records
        // agree before the phase changes and the frame runs.
        MatchScene::Place(s.Opponent(2), at);
        BallRecord().ballPlayer = &s.Opponent(2);
        BallRecord().ballPos = at;
        s.Mark(1);
        s.Phase(MatchPhase::Defending);
        s.Frames(1);
    }
};

TEST_F(SteeringOnATurnover, TheBallWonInATackleStartsAnUnsteeredAttackThoughTheFingerStaysDown) {
    Selection().enemyTackle = 0;  // any roll wins the ball
    OpponentsHaveTheBall({0, 2});
    MatchScene::Place(s.Runner(1), {0, 1.7f});  // the tackle
    s.Frames(2);
    // The turnover has to have happened, and to this runner, before the absence of steering means
    // anything.
    ASSERT_TRUE(Match().isBallInHand);
    ASSERT_EQ(BallRecord().ballPlayer.get(), &s.Runner(1));
    EXPECT_FALSE(Steered());
    // The new carrier runs straight on while the finger stays where it is.
    const float startX = s.Runner(1).Position().x;
    // In the same half second a steered carrier moves more than 0.3 sideways, so a limit of 0.1
    // tells the two apart while leaving room for small drift.
    s.Seconds(0.5f);
    EXPECT_NEAR(s.Runner(1).Position().x, startX, 0.1f);
}

// --- conversion ---------------------------------------------------------------------------------

class ConversionInput : public ::testing::Test {
protected:
    // Opens every gate to a kick: the banner flag is down and the kicker is ready. The wind is
    // fixed at 2, and windDirOnce is raised to mark it as already drawn, so that no new draw
    // replaces the value the swipe test counts on.
    void SetUp() override {
        s.Phase(MatchPhase::Conversion);
        Match().isKickedGUI = false;
        s.controller->newKickReady = true;
        Inputs().windDir = 2;
        Inputs().windDirOnce = true;
        s.Frames(1);
    }
    // The points are in world units. Down, a halfway Move and Up each get a frame, so the input
    // code sees the swipe as three separate steps.
    void Swipe(Vec2 from, Vec2 to) {
        s.Push(0, PointerAction::Down, s.ScreenOf(from));
        s.Frames(1);
        s.Push(0, PointerAction::Move, s.ScreenOf((from + to) * 0.5f));
        s.Frames(1);
        s.Push(0, PointerAction::Up, s.ScreenOf(to));
        s.Frames(1);
    }
    MatchScene s;
};

// The wind is subtracted from the end point's x: with a wind of 2, an end at (1, 11) gives
// kickPos2 = (-1, 11), while kickPos keeps the unshifted end. The kick also lowers newKickReady,
// which closes the gate to a second swipe, and windDirOnce, which lets a new wind be drawn.
TEST_F(ConversionInput, ASwipeKicksFromItsStartToItsEndShiftedByTheWind) {
    Swipe({0.5f, 8}, {1.0f, 11});
    EXPECT_TRUE(Inputs().isKick);
    ExpectNear(Inputs().kickPos1, {0.5f, 8}, 1e-3f);
    ExpectNear(Inputs().kickPos, {1.0f, 11}, 1e-3f);
    ExpectNear(Inputs().kickPos2, {-1.0f, 11}, 1e-3f);
    EXPECT_FALSE(s.controller->newKickReady);
    EXPECT_FALSE(Inputs().windDirOnce);
    EXPECT_FALSE(s.input->IsFirstKick());
}

// No least length is asked of a swipe: with no movement between them, start and end are the same
// point.
TEST_F(ConversionInput, APlainTapKicksToo) {
    s.TapWorld({0, 10});
    EXPECT_TRUE(Inputs().isKick);
    ExpectNear(Inputs().kickPos1, Inputs().kickPos, 1e-3f);
}

// Readiness counts at the Down as well as at the Up. The kicker becomes ready in mid-swipe, yet
// the release is ignored, and newKickReady stays up for the next swipe.
TEST_F(ConversionInput, ASwipeBegunBeforeTheKickerIsReadyNeverKicks) {
    s.controller->newKickReady = false;
    s.Push(0, PointerAction::Down, s.ScreenOf(Vec2{0, 8}));
    s.Frames(1);
    s.controller->newKickReady = true;
    s.Push(0, PointerAction::Up, s.ScreenOf(Vec2{0, 11}));
    s.Frames(1);
    EXPECT_FALSE(Inputs().isKick);
    EXPECT_TRUE(s.controller->newKickReady);
}

// SetUp left the kicker ready, so the banner flag alone holds the kick back.
TEST_F(ConversionInput, NoKickWhileTheTryBannerShows) {
    Match().isKickedGUI = true;
    Swipe({0, 8}, {0, 11});
    EXPECT_FALSE(Inputs().isKick);
}

TEST_F(ConversionInput, ACancelledSwipeIsVoidAndTheNextOneCounts) {
    s.Push(0, PointerAction::Down, s.ScreenOf(Vec2{0, 8}));
    s.Frames(1);
    s.Push(0, PointerAction::Cancel, s.ScreenOf(Vec2{0, 11}));
    s.Frames(1);
    EXPECT_FALSE(Inputs().isKick);
    // Nothing of the void swipe may remain, or the next kick could take its starting point from
    // it.
    EXPECT_FALSE(s.input->IsFirstKick());
    Swipe({0, 8}, {0.25f, 11});
    EXPECT_TRUE(Inputs().isKick);
}

// --- defence ------------------------------------------------------------------------------------

class DefenceInput : public ::testing::Test {
protected:
    // The defender starts five units below the carrier, so the dive tests begin well short of
    // contact; the turnover test above places its tackle 0.3 away.
    void SetUp() override {
        MatchScene::Place(s.Opponent(2), {0, 4});
        BallRecord().ballPlayer = &s.Opponent(2);
        BallRecord().ballPos = {0, 4};
        BallRecord().defPlayer = &s.Runner(3);
        MatchScene::Place(s.Runner(3), {0.5f, -1});
        s.Mark(3);
        s.AddSounds();
        s.Phase(MatchPhase::Defending);
        s.Frames(2);
    }
    MatchScene s;
};

// Changing defPlayer is enough to move the circle: it is read again in the next frame, without any
// touch.
TEST_F(DefenceInput, TheCircleMarksTheDefenderRedWhileItMayTackle) {
    EXPECT_EQ(s.circle->Parent(), &s.Runner(3));
    EXPECT_EQ(s.circle->localScale, (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(CircleTint(s), PlayInput::kCircleRed);
    BallRecord().defPlayer = &s.Runner(1);
    s.Frames(1);
    EXPECT_EQ(s.circle->Parent(), &s.Runner(1));
}

// The tap is only a signal. The dive heads for (0, 2), not for the tapped (-6, 6).
TEST_F(DefenceInput, ATapAnywhereMakesTheDefenderDiveAndTheCircleTurnsBlue) {
    s.TapWorld({-6, 6});
    s.Frames(1);  // the dive starts on the next physics step
    EXPECT_FALSE(s.Mate(3).IsReady());
    EXPECT_FALSE(Inputs().playerOkToTackle);
    EXPECT_EQ(CircleTint(s), PlayInput::kCircleBlue);
    EXPECT_EQ(s.Mate(3).TacklePos(), (Vec2{0, 2}));

    // A tap during the dive is dropped, not kept for later.
    s.TapWorld({6, 6});
    EXPECT_FALSE(Inputs().isHit);
    // Long enough for the dive to end and the defender to be allowed another. A tap that had been
    // kept would show up here as a new request or a blue circle.
    s.Seconds(1.3f);
    EXPECT_TRUE(Inputs().playerOkToTackle);
    EXPECT_EQ(CircleTint(s), PlayInput::kCircleRed);
    EXPECT_FALSE(Inputs().isHit);
}

TEST_F(DefenceInput, TheOpponentsClearanceFliesToAUserSpot) {
    Inputs().isClearance = true;
    s.Frames(1);
    EXPECT_TRUE(Match().isKickRePos);
    EXPECT_EQ(Match().PhaseFlagCount(), 1);
    const int spot = BallRecord().kickRand;
    ASSERT_GE(spot, 0);
    ASSERT_LT(spot, 5);
    ExpectNear(BallRecord().kickReciever, BallRecord().startPlayerPos[static_cast<size_t>(spot)] + Vec2{0.2f, 0.2f});
    EXPECT_FALSE(BallRecord().ballPlayer);
    EXPECT_EQ(s.circle->Parent(), &s.Runner(3)) << "the circle goes straight back under the defender";
    EXPECT_EQ(s.Played("kick"), 1);
}

// The request stays raised while it waits. Two frames under each obstacle show that it is held
// back and not merely late, and one frame after the last obstacle goes it is carried out.
TEST_F(DefenceInput, TheOpponentsClearanceWaitsForATackleOrPassToFinish) {
    Inputs().isClearance = true;
    Match().isTackle = true;
    s.Frames(2);
    EXPECT_TRUE(Match().isDefending);
    Match().isTackle = false;
    Inputs().isPass = true;
    s.Frames(2);
    EXPECT_TRUE(Match().isDefending);
    Inputs().isPass = false;
    s.Frames(1);
    EXPECT_TRUE(Match().isKickRePos);
}

// --- kick-off -----------------------------------------------------------------------------------

class KickOffInput : public ::testing::Test {
protected:
    // The two ready flags are raised by hand once the phase has run, so the kick-off waits only
    // for a tap. isLastTackle is raised as well, so that a test can see whether the kick-off
    // lowers it.
    void SetUp() override {
        s.AddSounds();
        s.Phase(MatchPhase::KickReStart);
        s.Frames(2);
        Match().isReadyGUIEnemy = true;
        BallRecord().isballReady = true;
        Match().isLastTackle = true;
    }
    MatchScene s;
};

// The tapped opponent's number becomes kickRand, so nothing is random here: opponent 3 gives 3,
// and the ball is aimed 0.2 to the right of and 0.2 below him.
TEST_F(KickOffInput, TappingAnOpponentKicksOffToIt) {
    EXPECT_EQ(s.circle->Parent(), nullptr);
    EXPECT_EQ(s.circle->localScale, (eng::Vec3{1, 1, 1}));
    s.TapObject(s.Opponent(3));
    EXPECT_TRUE(Match().isEnemyKickRePos);
    EXPECT_EQ(Match().PhaseFlagCount(), 1);
    EXPECT_EQ(BallRecord().kickRand, 3);
    ExpectNear(BallRecord().kickReciever, s.Opponent(3).Position().xy() + Vec2{0.2f, -0.2f});
    EXPECT_FALSE(BallRecord().ballPlayer);
    EXPECT_FALSE(Match().isLastTackle);
    EXPECT_FALSE(Match().isReadyGUIEnemy);
    EXPECT_EQ(s.Played("whistle"), 1);
}

// Each ready flag is lowered alone, then both are raised for two taps on wrong targets. The
// whistle count and isLastTackle are checked at the end, over all four taps together.
TEST_F(KickOffInput, NoKickOffBeforeTheViewOrTheBallIsReadyNorOnATeamMate) {
    Match().isReadyGUIEnemy = false;
    s.TapObject(s.Opponent(1));
    EXPECT_TRUE(Match().isKickReStart);
    Match().isReadyGUIEnemy = true;
    BallRecord().isballReady = false;
    s.TapObject(s.Opponent(1));
    EXPECT_TRUE(Match().isKickReStart);
    BallRecord().isballReady = true;
    s.TapObject(s.Runner(1));
    s.TapWorld({-7, 2});
    EXPECT_TRUE(Match().isKickReStart);
    EXPECT_TRUE(Match().isLastTackle);
    EXPECT_EQ(s.Played("whistle"), 0);
}

// --- creation and wind --------------------------------------------------------------------------

TEST(InputCreation, ResetsTheRequestsAndSteering) {
    // The hook dirties the record before the scene's input is created, so every value checked
    // below has to be put back by creation itself. playerOkToTackle is the odd one out: its
    // resting value is true.
    MatchScene s({.setUp = [] {
        InputState& i = Inputs();
        i.isClearance = i.isPass = i.isKick = i.isHit = true;
        i.touchLeft = i.touchRight = i.windDirOnce = true;
        i.playerOkToTackle = false;
        i.playerDir = 5;
    }});
    const InputState& i = Inputs();
    EXPECT_FALSE(i.isClearance || i.isPass || i.isKick || i.isHit || i.touchLeft || i.touchRight);
    EXPECT_TRUE(i.playerOkToTackle);
    EXPECT_EQ(i.playerDir, 0);
    EXPECT_FALSE(s.input->IsFirstKick());
}

// The wind is a whole number of steps from -3 to 3 times teamKick: with 1.2 that gives -3.6, -2.4,
// -1.2, 0, 1.2, 2.4 and 3.6. Sixty rounds leave ample room for all seven to turn up, and the
// rounds alternate between the two kick-off phases, so both must draw.
TEST(InputWind, DrawnOncePerKickOffFromSevenStrengths) {
    MatchScene s({.setUp = [] { Selection().teamKick = 1.2f; }});
    std::set<float> seen;
    for (int round = 0; round < 60; ++round) {
        Inputs().windDirOnce = false;
        s.Phase(round % 2 ? MatchPhase::Restart : MatchPhase::KickReStart);
        s.Frames(1);
        const float wind = Inputs().windDir;
        EXPECT_TRUE(Inputs().windDirOnce);
        s.Frames(3);
        // Exact equality is meant: with windDirOnce raised, later frames must leave the value
        // alone.
        EXPECT_EQ(Inputs().windDir, wind) << "the wind holds until the next conversion";
        seen.insert(wind);
    }
    EXPECT_EQ(seen.size(), 7u);
    // std::remainder measures to the nearest multiple, on either side of it, so a wind a rounding
    // error short of 2.4 still gives nearly 0, where std::fmod would give nearly 1.2.
    for (float wind : seen) EXPECT_NEAR(std::remainder(wind, 1.2f), 0, 1e-4f);
    EXPECT_NEAR(*seen.begin(), -3.6f, 1e-4f);
    EXPECT_NEAR(*seen.rbegin(), 3.6f, 1e-4f);
}

TEST(InputWind, TheCircleIsParkedOffThePitchAtTheOpponentsKickOff) {
    MatchScene s;
    s.GiveBall(1);
    s.Phase(MatchPhase::BallInHand);
    s.Frames(1);
    // The circle must first be in use and visible, or its being detached and hidden afterwards
    // would show no change.
    ASSERT_EQ(s.circle->Parent(), &s.Runner(1));
    EXPECT_TRUE(s.circle->ActiveSelf());
    s.Phase(MatchPhase::Restart);
    s.Frames(1);
    EXPECT_EQ(s.circle->Parent(), nullptr);
    ExpectNear(s.circle->Position().xy(), {-20, 0});
    EXPECT_FALSE(s.circle->ActiveSelf()) << "a landscape view of the stands sees that spot";
    EXPECT_EQ(CircleTint(s), PlayInput::kCircleRed);
}

}  // namespace
