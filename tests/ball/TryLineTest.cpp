// Play at the try lines never stands still: the runner holding the ball scores in the in-goal,
// passes land in the field, and a pass that waits at the line always gets away.
#include "records/PitchGeometry.h"
#include "tests/ball/BallScene.h"

namespace {

constexpr float kRunnerSpeed = 6;

class TryLineTest : public BallScene {
protected:
    // Runs a runner along y under physics for `frames` frames.
    void Run(eng::GameObject& runner, float direction, int frames) {
        runner.GetComponent<eng::RigidBody>()->SetVelocity({0, direction * kRunnerSpeed});
        Frames(frames);
        runner.GetComponent<eng::RigidBody>()->SetVelocity({0, 0});
    }
    // A pass from the ball's holder to `receiver`, aimed at `aim`, as the opponent's fan-out asks.
    void AskForPass(eng::GameObject& receiver, eng::Vec2 aim) {
        ballState().ballPlayer = &receiver;
        ballState().passPos = aim;
        input().isPass = true;
    }
};

TEST_F(TryLineTest, TheRunnerHoldingTheBallScoresThoughATeamMateIsNearerItAcross) {
    Phase(MatchPhase::Defending);
    opponent(1).SetPosition({-3, -9, 0});
    GiveBallTo(opponent(1));
    // Level with the ball across the pitch, far behind it: the marked runner, not the holder.
    opponent(2).SetPosition({-2.78f, -4, 0});
    Frames(2);
    ASSERT_TRUE(Marked(opponent(2)));
    ASSERT_FALSE(Marked(opponent(1)));
    match().isTackle = true;  // held by a defender just short of the line
    Run(opponent(1), -1, 40);
    EXPECT_EQ(match().scoreEnemy, 5);
    EXPECT_TRUE(match().isEnemyConversion);
    EXPECT_EQ(ballState().kickPlayer.get(), &opponent(1));
    EXPECT_FALSE(match().isTackle);
}

TEST_F(TryLineTest, APassLedBeyondTheTryLineLandsOnItAndTheNextPassGetsAway) {
    Phase(MatchPhase::Defending);
    opponent(0).SetPosition({-3, -9, 0});
    GiveBallTo(opponent(0));
    opponent(1).SetPosition({0, -11, 0});
    Frames(1);
    // Led by the receiver's pace towards the line: the aim lies in the in-goal.
    AskForPass(opponent(1), {0, -14.5f});
    float deepest = 0;
    FramesUntil([&] {
        deepest = std::min(deepest, ball().Position().y);
        return !input().isPass && !ballState().isPassCompleted;
    });
    EXPECT_GE(deepest, -tryvaro::pitch::kTryLineY - 1e-4f);
    EXPECT_EQ(ball().Parent(), &opponent(1));
    EXPECT_EQ(match().scoreEnemy, 0) << "the receiver stands in the field";

    // The receiver is tackled at once and the fan-out asks for the next pass: it leaves.
    match().isTackle = true;
    opponent(3).SetPosition({3, -7, 0});
    AskForPass(opponent(3), {3, -7});
    EXPECT_LT(FramesUntil([] { return !input().isPass && !ballState().isPassCompleted; }, 120), 120);
    EXPECT_EQ(ball().Parent(), &opponent(3));
    EXPECT_FALSE(match().isTackle);
}

struct WaitingPassCase {
    const char* name;
    MatchPhase phase;
    bool opponents;
    float holderY, ballY, receiverY;  // the ball knocked beyond the line, its holder in the field
};

class WaitingPass : public TryLineTest, public ::testing::WithParamInterface<WaitingPassCase> {};

TEST_P(WaitingPass, TheBallGoesBackIntoTheThrowersHandsAndThePassLeaves) {
    const WaitingPassCase c = GetParam();
    eng::GameObject& holder = c.opponents ? opponent(0) : user(0);
    eng::GameObject& receiver = c.opponents ? opponent(3) : user(3);
    Phase(c.phase);
    holder.SetPosition({-3, c.holderY, 0});
    receiver.SetPosition({3, c.receiverY, 0});
    GiveBallTo(holder);
    ball().SetPosition({-3, c.ballY, 0});
    match().isTackle = true;
    AskForPass(receiver, receiver.Position().xy());
    Frames(1);
    EXPECT_TRUE(input().isPass) << "beyond the line the pass waits";
    EXPECT_EQ(ball().Parent(), &holder) << "the named receiver has not got the ball yet";
    EXPECT_LT(FramesUntil([] { return !input().isPass && !ballState().isPassCompleted; }, 60), 60);
    EXPECT_EQ(ball().Parent(), &receiver);
    EXPECT_FALSE(match().isTackle);
    EXPECT_EQ(match().score + match().scoreEnemy, 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothEnds, WaitingPass,
    ::testing::Values(WaitingPassCase{"opponents", MatchPhase::Defending, true, -10.5f, -14, -7},
                      WaitingPassCase{"users", MatchPhase::BallInHand, false, 10.5f, 14, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TryLineTest, ACarrierWhoseHandsReachBeyondTheLineScoresAndHisPassIsVoid) {
    Phase(MatchPhase::Defending);
    opponent(1).SetPosition({-3, -11, 0});
    GiveBallTo(opponent(1));
    opponent(3).SetPosition({3, -7, 0});
    Frames(1);
    // Held with the ball in his hands just beyond the line, he is asked to pass.
    opponent(1).SetPosition({-3, -11.85f, 0});
    match().isTackle = true;
    AskForPass(opponent(3), {3, -7});
    Frames(3);
    EXPECT_EQ(match().scoreEnemy, 5);
    EXPECT_EQ(ballState().kickPlayer.get(), &opponent(1));
    EXPECT_FALSE(input().isPass);
    EXPECT_FALSE(ballState().isPassCompleted);
}

}  // namespace
