// Steering left over from an attack: a finger that steered and then slid off its corner keeps
// steering while it stays down, so when the ball changes hands the steering must be cleared, or
// that finger would push the carrier of the next attack sideways.
#include <gtest/gtest.h>

#include "records/Records.h"
#include "tests/runners/RunnerScene.h"

namespace {

using eng::PointerAction;
using eng::Vec2;
using fixture::MatchScene;

constexpr Vec2 kRightSteeringCorner{500, 40};  // a steering corner of the 540 x 960 fixture

bool Steered() {
    const InputState& input = Inputs();
    return input.playerDir != 0 || input.touchLeft || input.touchRight;
}

class SteeringOnATurnover : public ::testing::Test {
protected:
    // The user's carrier steered right by a finger that has slid off its corner and stays down.
    void SetUp() override {
        MatchScene::Place(s.Runner(2), {0, 0});
        s.GiveBall(2);
        s.AddSounds();
        s.Phase(MatchPhase::BallInHand);
        s.Frames(1);
        s.Push(0, PointerAction::Down, kRightSteeringCorner);
        s.Frames(2);
        s.Push(0, PointerAction::Move, s.ScreenOf(Vec2{-6, 6}));
        s.Frames(1);
        ASSERT_TRUE(Steered());
    }
    // The opponents have the ball, their carrier standing at `at`.
    void OpponentsHaveTheBall(Vec2 at) {
        MatchScene::Place(s.Opponent(2), at);
        BallRecord().ballPlayer = &s.Opponent(2);
        BallRecord().ballPos = at;
        s.Mark(1);
        s.Phase(MatchPhase::Defending);
        s.Frames(1);
    }
    MatchScene s;
};

TEST_F(SteeringOnATurnover, TheBallWonInATackleStartsAnUnsteeredAttackThoughTheFingerStaysDown) {
    Selection().enemyTackle = 0;  // any roll wins the ball
    OpponentsHaveTheBall({0, 2});
    MatchScene::Place(s.Runner(1), {0, 1.7f});  // the tackle
    s.Frames(2);
    ASSERT_TRUE(Match().isBallInHand);
    ASSERT_EQ(BallRecord().ballPlayer.get(), &s.Runner(1));
    EXPECT_FALSE(Steered());
    // The new carrier runs straight on while the finger stays where it is.
    const float startX = s.Runner(1).Position().x;
    s.Seconds(0.5f);
    EXPECT_NEAR(s.Runner(1).Position().x, startX, 0.1f);
}

}  // namespace
