/*
 * Checks the functions that turn a situation into a target place: the fan behind a tackle, the
 * line-ups for kicks, cover and marking, and the kicker's aim. They are called directly with plain
 * values or a BallState, so no frames run and no runner moves. An empty optional stands for having
 * nowhere to go, which a caller must tell apart from a real place.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/BallState.h"
#include "records/Records.h"
#include "runners/EnemyMoves.h"
#include "tests/enemy/EnemyFixture.h"

namespace {

constexpr float kW = 16.5f;

// Move_Hit's fan: x of runners 0-4 for a tackled runner c standing at x cx.
TEST(EnemyMovesTest, HitSideTable) {
    struct Case {
        int32_t c;
        float cx;
        std::array<float, 5> x;
    };
    // The gaps are even on each side of the tackled runner but differ between the sides. For
    // runner 2 at x 3 the left step is (8.25 + 3) / 3 = 3.75, giving -0.75 and -4.5, and the right
    // step is (8.25 - 3) / 3 = 1.75, giving 4.75 and 6.5.
    const Case cases[] = {
        {0, 0, {0, 3.3f, 6.6f, 9.9f, 13.2f}},          // beyond the touchline; the clamp holds it
        {0, -5, {-5, -2.7f, -0.4f, 1.9f, 4.2f}},
        {1, -4, {-6.25f, -4, -1, 2, 5}},
        {1, 0, {-4.25f, 0, 2, 4, 6}},
        {2, 0, {-5.5f, -2.75f, 0, 2.75f, 5.5f}},
        {2, 3, {-4.5f, -0.75f, 3, 4.75f, 6.5f}},
        {3, 4, {-5.375f, -2.25f, 0.875f, 4, 6}},
        {3, 0, {-6.375f, -4.25f, -2.125f, 0, 4}},
        {4, 0, {-6.8f, -5.1f, -3.4f, -1.7f, 0}},
        {4, 5, {-5.8f, -3.1f, -0.4f, 2.3f, 5}},
    };
    for (const Case& c : cases) {
        for (int32_t o = 0; o < 5; ++o) {
            SCOPED_TRACE(testing::Message() << "c " << c.c << " cx " << c.cx << " o " << o);
            const auto side = EnemyMoves::HitSide(c.c, o, c.cx, kW);
            // The optional is dereferenced next, so an empty one has to stop the test here.
            ASSERT_TRUE(side.has_value());
            EXPECT_NEAR(*side, c.x[static_cast<size_t>(o)], 1e-4f);
        }
    }
}

TEST(EnemyMovesTest, TheTackledRunnerKeepsItsPlace) {
    for (int32_t c = 0; c < 5; ++c) {
        EXPECT_FLOAT_EQ(*EnemyMoves::HitSide(c, c, -2.5f, kW), -2.5f) << c;
        EXPECT_FLOAT_EQ(EnemyMoves::HitBack(c, c, 3), 3) << c;
    }
}

TEST(EnemyMovesTest, HitSideOfAnUnknownTackledSlotIsNone) {
    // Tries the slots just below and just above 0 to 4 and one further out; the asking runner, 2,
    // is valid, so the tackled slot alone makes the result empty.
    for (int32_t c : {-1, 5, 10}) EXPECT_FALSE(EnemyMoves::HitSide(c, 2, 0, kW).has_value()) << c;
}

TEST(EnemyMovesTest, HitBackIsOneUnitPerSlotAway) {
    // Each place is the tackled runner's y plus the distance in slots: runner 3 is two slots from
    // runner 1, so -2 + 2 = 0.
    const float expected[] = {-1, -2, -1, 0, 1};
    for (int32_t o = 0; o < 5; ++o) EXPECT_FLOAT_EQ(EnemyMoves::HitBack(1, o, -2), expected[o]) << o;
}

TEST(EnemyMovesTest, HitPassIsLedByTheReceiversRun) {
    const eng::Vec2 aim = EnemyMoves::HitPassPos({1, 2}, {2, -4});
    // From (1, 2) with a run of (2, -4) the aim moves 1.2 across and 1.2 down, following the sign
    // of each speed.
    EXPECT_FLOAT_EQ(aim.x, 2.2f);
    EXPECT_FLOAT_EQ(aim.y, 0.8f);
}

// Takes a copy of the shared ball record once the formations are built, then blanks the shared
// one. The functions under test get the copy as an argument, so a function that read the shared
// record instead would find no formations and fail.
class EnemyMovesBallTest : public testing::Test {
protected:
    EnemyMovesBallTest() {
        leveltest::BuildFormations();
        ball = BallRecord();
        BallRecord() = BallState{};
    }
    ~EnemyMovesBallTest() override { ball = BallState{}; }
    BallState ball;
};

// The kick-off or clearance kick flies to opponent kickRand; the others line up 1 beyond it.
TEST_F(EnemyMovesBallTest, ReKickReceiverCases) {
    ball.kickRand = 2;
    ball.kickReciever = {0.2f, 7.8f};
    struct Case {
        int32_t order;
        bool isClearance;
        std::optional<eng::Vec2> target;
    };
    // A runner that is not the receiver keeps its own column and lines up one beyond the landing,
    // 7.8 + 1 = 8.8; the landing's x plays no part.
    const Case cases[] = {
        {0, false, eng::Vec2{-5.5f, 8.8f}}, {1, true, eng::Vec2{-2.75f, 8.8f}}, {4, false, eng::Vec2{5.5f, 8.8f}},
        {2, true, eng::Vec2{0, 8}},  // the receiver runs under a clearance
        {2, false, std::nullopt},    // and waits for the kick-off that was aimed at it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " clearance " << c.isClearance);
        EXPECT_EQ(EnemyMoves::ReKickTarget(ball, c.order, c.isClearance), c.target);
    }
}

TEST_F(EnemyMovesBallTest, RestartLineIsThreeBeyondTheLanding) {
    ball.kickReciever = {-5.3f, -7.8f};
    // The x is runner 3's own column, 2.75, and the y is -7.8 + 3 = -4.8.
    EXPECT_EQ(EnemyMoves::RestartTarget(ball, 3), (eng::Vec2{2.75f, -4.8f}));
}

TEST_F(EnemyMovesBallTest, GameTargetInFrontOfTheBallOrMarkingDeep) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform);
    auto& opposite = engine.CreateObject("player1", "teamPlayer");
    opposite.SetPosition({2.3f, 9, 0});
    // Slot 0 is left null on purpose, for the last check, where there is nobody to mark.
    ball.gamePlayers = {nullptr, &opposite};
    ball.ballPos = {1, 4};

    // At 8.5 the runner still plays in front of the ball: its own column, and the ball's y plus 2,
    // 4 + 2 = 6.
    EXPECT_EQ(EnemyMoves::GameTarget(ball, 1, 8.5f), (eng::Vec2{-2.75f, 6}));
    // Just past 8.5 it marks its opposite number instead: 2.3 / 1.15 = 2 across, and 9 + 1.5 =
    // 10.5 back.
    EXPECT_EQ(EnemyMoves::GameTarget(ball, 1, 8.6f), (eng::Vec2{2.3f / 1.15f, 10.5f}));
    EXPECT_FALSE(EnemyMoves::GameTarget(ball, 0, 9).has_value()) << "no opposite number to mark";
}

TEST_F(EnemyMovesBallTest, CoverBehindTheRunnerOrAtTheBallWhenDeep) {
    ball.closestPlayerX = -1;
    ball.closestPlayerY = 3;
    ball.ballPos = {-0.8f, 3.2f};
    // Two cases either side of the switch. Up to 9.4 the cover goes 2 behind the closest user
    // runner, 3 + 2 = 5, in one second; from 9.5 it goes 1 behind the ball, 3.2 + 1 = 4.2, in 0.65
    // seconds.
    const auto near = EnemyMoves::TackleTarget(ball, 9.4f);
    EXPECT_EQ(near.target, (eng::Vec2{-1, 5}));
    EXPECT_FLOAT_EQ(near.seconds, 1);
    const auto deep = EnemyMoves::TackleTarget(ball, 9.5f);
    EXPECT_EQ(deep.target, (eng::Vec2{-0.8f, 4.2f}));
    EXPECT_FLOAT_EQ(deep.seconds, 0.65f);
}

TEST(EnemyMovesKickTest, KickerAimsInWholeStepsAroundItsRating) {
    for (int32_t draw = 0; draw < 5; ++draw) {
        SCOPED_TRACE(draw);
        const auto aim = EnemyMoves::KickerAim(1.2f, draw);
        // The draw of 0 to 4 is shifted to -2 to 2, so a rating of 1.2 gives aims from -0.8 to 3.2
        // in steps of one.
        const float k = 1.2f + static_cast<float>(draw) - 2;
        EXPECT_EQ(aim.kickPos1, (eng::Vec2{k, -10}));
        EXPECT_EQ(aim.kickPos2, (eng::Vec2{k - 0.15f, -15}));
    }
    EXPECT_EQ(EnemyMoves::KickerTarget(-3.1f), (eng::Vec2{-3.1f, -5.8f}));
}

}  // namespace
