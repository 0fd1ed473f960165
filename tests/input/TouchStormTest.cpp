/*
 * Plays random touches against a match whose state is also changed at random, and checks after
 * every frame that the phase flags and the input record still agree. In a frame the match may be
 * shaken first, then the touches are pushed, then the scene steps, and only then are the records
 * read. Both random generators derive from the seed printed on failure, so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "records/Records.h"
#include "tests/runners/RunnerScene.h"

namespace {

using eng::PointerAction;
using eng::Vec2;
using fixture::MatchScene;

// These three return references, so a write through them, as in ShakeTheMatch, changes the live
// record and not a copy.
MatchState& StormMatch() { return Match(); }
BallState& StormBall() { return BallRecord(); }
InputState& StormInputs() { return Inputs(); }

// Fingers landing, sliding, lifting and being cancelled anywhere on (and just off) the screen,
// with the occasional event the system should never send.
class TouchStorm {
public:
    TouchStorm(MatchScene& scene, uint64_t seed) : s_(scene), rng_(seed) {}

    void Frame() {
        const int events = Pick(0, 3);
        for (int i = 0; i < events; ++i) OneEvent();
    }
    void LiftAll() {
        for (int finger = 0; finger < kFingers; ++finger)
            if (down_[finger]) Send(finger, PointerAction::Up);
    }

private:
    static constexpr int kFingers = 4;

    // The stray event is drawn first, at 3 in 100. Otherwise a lifted finger lands, and one that
    // is down moves on rolls 3 to 59, lifts on 60 to 84 and is cancelled on 85 to 99.
    void OneEvent() {
        const int finger = Pick(0, kFingers);
        const int roll = Pick(0, 100);
        if (roll < 3) {
            Send(finger, static_cast<PointerAction>(Pick(0, 4)));  // whatever the finger's state
        } else if (!down_[finger]) {
            Send(finger, PointerAction::Down);
        } else if (roll < 60) {
            Send(finger, PointerAction::Move);
        } else {
            Send(finger, roll < 85 ? PointerAction::Up : PointerAction::Cancel);
        }
    }
    void Send(int finger, PointerAction action) {
        const Vec2 at{static_cast<float>(Pick(-40, 580)) + 0.5f, static_cast<float>(Pick(-40, 1000)) + 0.25f};
        s_.Push(finger, action, at);
        // Move counts as down too, so a finger that got a stray Move while lifted is also sent an
        // Up by LiftAll.
        down_[finger] = action == PointerAction::Down || action == PointerAction::Move;
    }
    // The upper end is excluded: Pick(0, 3) gives 0, 1 or 2. b must be greater than a, as the
    // distribution needs an ordered range.
    int Pick(int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(rng_); }

    MatchScene& s_;
    std::mt19937 rng_;
    std::array<bool, kFingers> down_{};
};

// Every so often the test plays the ball's and the opponent's part: a new phase, a new carrier,
// passes landing, tackles starting and ending.
void ShakeTheMatch(MatchScene& s, std::mt19937& rng) {
    auto pick = [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(rng); };
    s.Phase(static_cast<MatchPhase>(pick(0, 8)));
    BallState& ball = StormBall();
    const int slot = pick(0, fixture::kRunners);
    switch (pick(0, 3)) {
    case 0: ball.ballPlayer = &s.Runner(slot); break;
    case 1: ball.ballPlayer = &s.Opponent(slot); break;
    default: ball.ballPlayer = nullptr; break;
    }
    // Null in one case out of four, so the frames also run without a defPlayer.
    ball.defPlayer = pick(0, 4) ? &s.Runner(pick(0, fixture::kRunners)) : nullptr;
    ball.ballPos = {static_cast<float>(pick(-8, 9)), static_cast<float>(pick(-12, 13))};
    ball.isPassCompleted = pick(0, 4) == 0;
    ball.isballReady = pick(0, 2) == 0;
    StormMatch().isTackle = pick(0, 4) == 0;
    StormMatch().isReadyGUIEnemy = pick(0, 2) == 0;
    StormMatch().isKickedGUI = pick(0, 3) == 0;
    s.controller->newKickReady = pick(0, 2) == 0;
    // Requests the absent ball would have consumed.
    StormInputs().isPass = false;
    StormInputs().isKick = false;
    StormInputs().isClearance = pick(0, 6) == 0;
    s.Mark(slot);
}

TEST(TouchStorm, RandomTouchesNeverBreakThePhaseMachineOrLeaveSteeringStuck) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        MatchScene s({.seed = seed});
        s.controller->timer = 1e6f;  // the half must not end under the storm
        TouchStorm storm(s, seed);
        // Multiplied so that this generator does not repeat the storm's sequence, which starts
        // from the plain seed.
        std::mt19937 rng(static_cast<uint32_t>(seed) * 7919u);
        for (int frame = 0; frame < 3000; ++frame) {
            // Frame 0 counts as well, so the storm begins in a shaken match.
            if (frame % 90 == 0) ShakeTheMatch(s, rng);
            storm.Frame();
            s.Frames(1);
            const MatchState& match = StormMatch();
            const InputState& input = StormInputs();
            ASSERT_LE(match.PhaseFlagCount(), 1) << "seed " << seed << ", frame " << frame;
            ASSERT_FALSE(input.touchLeft && input.touchRight) << "seed " << seed << ", frame " << frame;
            if (match.isBallInHand && s.engine.input.TouchCount() == 0) {
                ASSERT_EQ(input.playerDir, 0) << "seed " << seed << ", frame " << frame;
            }
            if (input.isPass) {
                ASSERT_TRUE(StormBall().ballPlayer) << "a pass always names its receiver";
            }
        }
        // The fingers must be lifted before the last frames run, since those frames are what
        // brings the steering back to rest. The phase is set to ball in hand whatever the last
        // shake left.
        storm.LiftAll();
        s.Phase(MatchPhase::BallInHand);
        s.Frames(3);
        EXPECT_EQ(StormInputs().playerDir, 0);
        EXPECT_FALSE(StormInputs().touchLeft || StormInputs().touchRight);
        EXPECT_EQ(eng::Log::ErrorCount(), 0);
    }
}

}  // namespace
