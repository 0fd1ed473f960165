/*
 * Places runners by hand, runs a frame or two and checks whom the ball elects as the closest of
 * each side. The result shows in two places that must agree: the mark on the runner and the slot
 * and position in the shared BallState. Opponents are compared by their distance across the pitch
 * alone, the user's runners in a straight line except while defending. Equal distances go to the
 * lower slot.
 */
#include <array>
#include <vector>

#include "tests/ball/BallScene.h"

namespace {

using ElectionTest = BallScene;

// Parks every runner of both sides far from the ball, out of every election.
void ParkAll(const std::array<eng::GameObject*, 5>& side, float y) {
    // Slots 0 to 4 stand at x -8 to -6. Being far off in y would not keep a runner out of a
    // contest decided by x alone.
    for (size_t i = 0; i < side.size(); ++i) side[i]->SetPosition({-8 + 0.5f * static_cast<float>(i), y, 0});
}

TEST_F(ElectionTest, TiesGoToTheLowestSlotAndExactlyOneRunnerIsMarked) {
    Phase(MatchPhase::BallInHand);
    ball().SetPosition({0, 0, 0});
    ParkAll(users, -12);
    ParkAll(opponents, 12);
    // Mirror images about the ball: the same distance both ways, by x and in a straight line.
    user(3).SetPosition({-2, 1, 0});
    user(1).SetPosition({2, 1, 0});
    opponent(4).SetPosition({-1.5f, 3, 0});
    opponent(2).SetPosition({1.5f, 3, 0});
    Frames(2);
    EXPECT_TRUE(Marked(user(1)));
    EXPECT_FALSE(Marked(user(3)));
    EXPECT_EQ(MarkedCount(users), 1);
    EXPECT_EQ(ballState().closestPlayerOrder, 1);
    EXPECT_FLOAT_EQ(ballState().closestPlayerX, 2);
    EXPECT_FLOAT_EQ(ballState().closestPlayerY, 1);
    EXPECT_TRUE(Marked(opponent(2)));
    EXPECT_FALSE(Marked(opponent(4)));
    EXPECT_EQ(MarkedCount(opponents), 1);
    EXPECT_EQ(ballState().closestEnemyOrder, 2);
    EXPECT_FLOAT_EQ(ballState().closestEnemyX, 1.5f);
    EXPECT_FLOAT_EQ(ballState().closestEnemyY, 3);
}

struct DistanceCase {
    MatchPhase phase;
    int userWinner;  // slot 0 is level with the ball across the pitch but far up it; slot 1 is near
};

class ElectionByPhase : public BallScene, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(ElectionByPhase, UserRunnersGoByLaneOnlyInDefenceOpponentsAlways) {
    const DistanceCase c = GetParam();
    ballState().kickReciever = {0, 0};  // a kick in the air stays on the ball's spot
    // Cleared first, so that a tackler found at the end was named by this frame's election.
    ballState().defPlayer = nullptr;
    Phase(c.phase);
    ball().SetPosition({0, 0, 0});
    ParkAll(users, -12);
    ParkAll(opponents, 12);
    // Slot 0 is 0.05 off in x but 10 away; slot 1 is 1.5 off in x but only about 1.6 away. The
    // winner therefore tells which measure was used.
    user(0).SetPosition({0.05f, 10, 0});
    user(1).SetPosition({1.5f, 0.5f, 0});
    opponent(0).SetPosition({0.05f, -10, 0});
    opponent(1).SetPosition({1.5f, 0.5f, 0});
    Frames(1);
    EXPECT_EQ(ballState().closestPlayerOrder, c.userWinner);
    EXPECT_TRUE(Marked(user(c.userWinner)));
    EXPECT_EQ(MarkedCount(users), 1);
    EXPECT_EQ(ballState().closestEnemyOrder, 0);
    EXPECT_EQ(MarkedCount(opponents), 1);
    // Only the defence names a would-be tackler.
    EXPECT_EQ(ballState().defPlayer.get(), c.phase == MatchPhase::Defending ? &user(0) : nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, ElectionByPhase,
                         ::testing::Values(DistanceCase{MatchPhase::Restart, 1}, DistanceCase{MatchPhase::Conversion, 1},
                                           DistanceCase{MatchPhase::BallInHand, 1},
                                           DistanceCase{MatchPhase::Defending, 0},
                                           DistanceCase{MatchPhase::KickRePos, 1},
                                           DistanceCase{MatchPhase::EnemyConversion, 1},
                                           DistanceCase{MatchPhase::KickReStart, 1},
                                           DistanceCase{MatchPhase::EnemyKickRePos, 1}));

TEST_F(ElectionTest, TheBallPublishesItsWorldPositionEveryFrame) {
    Phase(MatchPhase::BallInHand);
    GiveBallTo(user(2));
    user(2).SetPosition({1, -3, 0});
    Frames(1);
    // The carrier stands still, so the position read here also holds after the next frame and can
    // be compared exactly.
    const eng::Vec3 at = ball().Position();
    Frames(1);
    EXPECT_EQ(ballState().ballPos, at.xy());
    EXPECT_NE(ballState().ballPos, eng::Vec2(0, 0));
}

TEST_F(ElectionTest, InPracticeTheFrozenOpponentsAreStillElected) {
    // The records outlive a scene, so a flag set before the reload makes the new scene start as
    // practice.
    match().isPractice = true;
    engine.LoadSceneNow("level");
    Frames(1);
    for (const eng::GameObject* runner : opponents) EXPECT_FALSE(runner->ActiveSelf());
    // The tag search passes over switched-off runners, so an election that searched by tag now
    // would find nobody.
    EXPECT_TRUE(engine.FindObjectsWithTag("teamEnemy").empty());
    for (size_t i = 0; i < kRunners; ++i)
        EXPECT_EQ(opponent(static_cast<int>(i)).GetComponent<Enemy>()->enemyOrder, static_cast<int32_t>(i));
    // The ball waits at the kick-off spot (0.1, -0.1); move a frozen runner into its lane.
    opponent(4).SetPosition({0.1f, 9, 0});
    Frames(1);
    // BuildLevel puts slot 2 at x 0, only 0.1 from the ball's lane, so slot 4 wins because its
    // move brings that distance to 0.
    EXPECT_EQ(ballState().closestEnemyOrder, 4);
    EXPECT_TRUE(Marked(opponent(4)));
}

TEST_F(ElectionTest, ASideWithNoRunnersLeftKeepsItsLastClosestRunner) {
    Phase(MatchPhase::BallInHand);
    ball().SetPosition({0, 0, 0});
    Frames(1);
    const int32_t order = ballState().closestEnemyOrder;
    const float x = ballState().closestEnemyX, y = ballState().closestEnemyY;
    // With no candidates the record must stay as it was; a reset to zeros would name slot 0, a
    // runner that is gone.
    for (eng::GameObject* runner : opponents) engine.Destroy(*runner);
    Frames(2);
    EXPECT_EQ(ballState().closestEnemyOrder, order);
    EXPECT_EQ(ballState().closestEnemyX, x);
    EXPECT_EQ(ballState().closestEnemyY, y);
}

}  // namespace
