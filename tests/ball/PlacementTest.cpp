/*
 * Checks where the ball is put relative to players and pitch: in a carrier's hands, on the
 * kick-off spot, with a conversion kicker, or handed over by a tackle or swap. The tests write
 * phase, carrier and flags into the shared match and ball records, step whole frames, then read
 * the ball's parent and position back. Records must be written before the frames run, since
 * nothing moves until a step reads them. Expected offsets are in the holder's local space, while
 * kick-off spots are world positions.
 */
#include <array>

#include "tests/ball/BallScene.h"

namespace {

using PlacementTest = BallScene;

// Eased positions are products of floats, so they are compared with a tolerance; positions the
// game sets outright are compared exactly elsewhere in these tests.
void ExpectNear(eng::Vec3 actual, eng::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The hold is measured in the carrier's own scaled space. Its y changes sign with the side, so the
// ball is held ahead of the runner in either direction of play.
struct HoldCase {
    MatchPhase phase;
    eng::Vec2 hold;
};

class HandsByPhase : public BallScene, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HandsByPhase, TheBallMovesFortyPercentIntoTheCarriersHandsEachFrame) {
    const HoldCase c = GetParam();
    Phase(c.phase);
    GiveBallTo(user(2));
    // The depth of 1 is there to be removed: z must be 0 after the first frame, so only x and y
    // are eased.
    ball().localPosition = {0, 0, 1};
    Frames(1);
    // From 0 towards 1.1, one frame covers 0.4 of the gap: 1.1 * 0.4 = 0.44.
    ExpectNear(ball().localPosition, eng::Vec3(c.hold * 0.4f, 0));
    Frames(1);
    // Each frame leaves 0.6 of the remaining gap, so two leave 0.36 and the ball has covered 0.64
    // of the way: 1.1 * 0.64 = 0.704.
    ExpectNear(ball().localPosition, eng::Vec3(c.hold * (1 - 0.6f * 0.6f), 0));
}

INSTANTIATE_TEST_SUITE_P(AttackAndDefence, HandsByPhase,
                         ::testing::Values(HoldCase{MatchPhase::BallInHand, {1.1f, 1.1f}},
                                           HoldCase{MatchPhase::Defending, {1.1f, -1.1f}}));

TEST_F(PlacementTest, NoPullWithoutACarrierOrWhileAPassIsInTheAir) {
    Phase(MatchPhase::BallInHand);
    GiveBallTo(user(2));
    ball().localPosition = {0, 0, 0};
    // While this flag is true the pass is still in the air. One frame of pull would already show
    // as 0.44, so an exact zero proves there was none.
    ballState().isPassCompleted = true;
    Frames(1);
    EXPECT_EQ(ball().localPosition, eng::Vec3(0, 0, 0));
    // Cleared before the carrier is removed, so that the missing carrier is the only thing left to
    // stop the pull.
    ballState().isPassCompleted = false;
    ballState().ballPlayer = nullptr;
    Frames(1);
    EXPECT_EQ(ball().localPosition, eng::Vec3(0, 0, 0));
}

struct SpotCase {
    MatchPhase phase;
    eng::Vec2 spot;
};

class KickOffSpot : public BallScene, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(KickOffSpot, TheBallWaitsOnItsSpotReadyOnEveryFrameOfTheKickOff) {
    const SpotCase c = GetParam();
    Phase(c.phase);
    eng::GameObject& sprite = *ball().FindChild("ball");
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        // Everything is disturbed again on each pass of the loop, so a placement done only on
        // entering the phase would fail from the second frame on.
        ball().SetPosition({4, 7, -2});
        sprite.SetActive(false);
        sprite.localPosition = {1, 1, 0};
        ballState().isballReady = false;
        match().isTackle = true;
        Frames(1);
        EXPECT_EQ(ball().Position(), eng::Vec3(c.spot, 0));
        EXPECT_TRUE(sprite.ActiveSelf());
        EXPECT_EQ(sprite.localPosition, eng::Vec3(0, 0, 0));
        EXPECT_TRUE(ballState().isballReady);
        EXPECT_FALSE(match().isTackle);
    }
}

INSTANTIATE_TEST_SUITE_P(BothKickOffs, KickOffSpot,
                         ::testing::Values(SpotCase{MatchPhase::Restart, {0.1f, -0.1f}},
                                           SpotCase{MatchPhase::KickReStart, {0.1f, 0.1f}}));

// Both cases start with the flag true: the user's conversion has to clear it, the opponent's has
// to leave it set.
struct ConversionHoldCase {
    MatchPhase phase;
    eng::Vec2 hold;
    bool enemyScoredBefore;
    bool enemyScoredAfter;
};

class ConversionHold : public BallScene, public ::testing::WithParamInterface<ConversionHoldCase> {};

TEST_P(ConversionHold, TheKickerCarriesTheBallToTheKickingSpot) {
    const ConversionHoldCase c = GetParam();
    Phase(c.phase);
    ballState().kickPlayer = &user(2);
    ballState().isEnemyorPlayerScore = c.enemyScoredBefore;
    ball().FindChild("kickhit")->localPosition = {2, 2, 0};
    // Two stops in a row show that the ball keeps the same local offset while the kicker moves.
    // The hold is exact on the first frame, without the easing used in open play.
    for (const eng::Vec2 walk : {eng::Vec2(0, 3), eng::Vec2(0.5f, 5)}) {
        user(2).SetPosition(eng::Vec3(walk, 0));
        Frames(1);
        EXPECT_EQ(ball().Parent(), &user(2));
        // A local scale of 5 with a world scale of 1 means the kicker is scaled by 0.2, so a local
        // hold of 1.1 is 0.22 in the world.
        EXPECT_EQ(ball().localScale, eng::Vec3(5, 5, 5));
        EXPECT_NEAR(ball().LossyScale().x, 1, 1e-5f);
        EXPECT_EQ(ball().localPosition, eng::Vec3(c.hold, 0));
        EXPECT_EQ(ball().FindChild("kickhit")->localPosition, eng::Vec3(0, 0, 0));
        EXPECT_EQ(ballState().isEnemyorPlayerScore, c.enemyScoredAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(BothConversions, ConversionHold,
                         ::testing::Values(ConversionHoldCase{MatchPhase::Conversion, {1.1f, 1.1f}, true, false},
                                           ConversionHoldCase{MatchPhase::EnemyConversion, {1.1f, -1.1f}, true, true}));

TEST_F(PlacementTest, AConversionWithoutAKickerLeavesTheBallAlone) {
    Phase(MatchPhase::Conversion);
    ballState().kickPlayer = nullptr;
    // With a kicker this phase clears the flag, so finding it still true shows that the whole step
    // was skipped, not just the attaching.
    ballState().isEnemyorPlayerScore = true;
    ball().SetPosition({2, 3, 0});
    Frames(2);
    EXPECT_EQ(ball().Parent(), nullptr);
    EXPECT_EQ(ball().Position(), eng::Vec3(2, 3, 0));
    EXPECT_TRUE(ballState().isEnemyorPlayerScore);
}

TEST_F(PlacementTest, AKickerFromAFinishedSceneCountsAsNone) {
    // Kept only as a pointer value to store again after the reload. The record must report it as
    // empty, because the object belonged to the scene that ended.
    eng::GameObject* oldKicker = &user(1);
    match().isHalfTime = true;
    engine.LoadSceneNow("level");
    ballState().kickPlayer = oldKicker;  // as the record held it before the reload
    EXPECT_FALSE(ballState().kickPlayer);
    Phase(MatchPhase::Conversion);
    Frames(2);
    EXPECT_EQ(ball().Parent(), nullptr);
}

struct PassLineCase {
    MatchPhase phase;
    float inGoalY;  // where the runner stands, beyond the try line
};

class PassLine : public BallScene, public ::testing::WithParamInterface<PassLineCase> {};

// A runner who reached the in-goal before the ball did (a pass landing over the line, a pass in the
// air as he went in) scores as soon as he is the carrier; a pass he asks for there would wait for the
// ball to come back inside, and play would stand still.
TEST_P(PassLine, ACarrierAlreadyInTheInGoalScoresOnceHeHasTheBall) {
    const auto [phase, inGoalY] = GetParam();
    const bool attack = phase == MatchPhase::BallInHand;
    std::array<eng::GameObject*, 5>& side = attack ? users : opponents;
    Phase(phase);
    // With the hold of 0.22 added, the ball ends near y = 12.52 or -12.52, deeper in than the
    // runner himself.
    side[2]->SetPosition({0, inGoalY, 0});
    Frames(3);
    // In attack the carrier is the runner nearest the ball; an opponent is elected by x alone.
    if (attack) {
        EXPECT_EQ(match().score, 0) << "no try without the ball";
    }
    GiveBallTo(*side[2]);
    Frames(3);
    EXPECT_EQ(attack ? match().score : match().scoreEnemy, 5);
    EXPECT_TRUE(attack ? match().isConversion : match().isEnemyConversion);
    EXPECT_EQ(ballState().kickPlayer.get(), side[2]);
}

// The ball is held up to 0.22 from the carrier's centre, towards +y in attack and -y in defence.
INSTANTIATE_TEST_SUITE_P(AttackAndDefence, PassLine,
                         ::testing::Values(PassLineCase{MatchPhase::BallInHand, 12.3f},
                                           PassLineCase{MatchPhase::Defending, -12.3f}));

TEST_F(PlacementTest, ATackleHoldsTheBallOnTheCarrier) {
    Phase(MatchPhase::Defending);
    ball().SetPosition({0, 0, 0});
    // Naming the carrier writes the record and nothing else, so the parent checked below has to
    // come from the tackled frame itself.
    ballState().ballPlayer = &opponent(1);
    match().isTackle = true;
    Frames(1);
    EXPECT_EQ(ball().Parent(), &opponent(1));
}

TEST_F(PlacementTest, ASwapRequestAttachesTheBallToTheNewCarrierOnce) {
    Phase(MatchPhase::BallInHand);
    GiveBallTo(user(0));
    Frames(1);
    // The new carrier is from the other side, while the phase is still the user's attack: the swap
    // follows the record, not the phase.
    ballState().ballPlayer = &opponent(3);
    ballState().ballSwap = true;
    Frames(1);
    EXPECT_EQ(ball().Parent(), &opponent(3));
    EXPECT_FALSE(ballState().ballSwap);
    // With no carrier named the request is dropped, not followed.
    ballState().ballPlayer = nullptr;
    ballState().ballSwap = true;
    Frames(1);
    EXPECT_EQ(ball().Parent(), &opponent(3));
    EXPECT_FALSE(ballState().ballSwap);
}

TEST_F(PlacementTest, TheBallIsNeverPushedByARunnerItTouches) {
    Phase(MatchPhase::BallInHand);
    user(2).SetPosition({0, 0, 0});
    GiveBallTo(user(2));
    Frames(3);
    auto* ballCollider = ball().GetComponent<eng::CircleCollider>();
    EXPECT_TRUE(engine.physics.IsIgnored(*ballCollider, *user(2).GetComponent<eng::CircleCollider>()));
    // The teammate is the control: collisions are switched off for the pair of ball and carrier,
    // not for the ball as a whole.
    EXPECT_FALSE(engine.physics.IsIgnored(*ballCollider, *user(1).GetComponent<eng::CircleCollider>()));
}

}  // namespace
