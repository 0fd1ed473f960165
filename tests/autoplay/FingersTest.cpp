#include <gtest/gtest.h>

#include <vector>

#include "autoplay/Fingers.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;

// The hand and the engine's input, one frame at a time as the bot and the engine run them: the
// bot's events of one frame become the touches of the next.
class FingersTest : public testing::Test {
protected:
    FingersTest() { eng::Log::Clear(); }

    // The touches the game sees in the next frame.
    std::vector<eng::Touch> Frame() {
        hand.Tick(input);
        input.BeginFrame();
        return {input.Touches().begin(), input.Touches().end()};
    }
    std::vector<TouchPhase> Phases(int frames) {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < frames; ++i) {
            const auto touches = Frame();
            EXPECT_LE(touches.size(), 1u);
            if (!touches.empty()) phases.push_back(touches[0].phase);
        }
        return phases;
    }

    Fingers hand;
    eng::Input input;
};

TEST_F(FingersTest, TapIsPressedHeldAndReleasedWhereItLanded) {
    hand.Tap({100, 200}, 2);
    EXPECT_FALSE(hand.Idle());
    const auto touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].position, Vec2(100, 200));
    EXPECT_EQ(touches[0].fingerId, Fingers::kFirstId);
    EXPECT_EQ(Phases(3), (std::vector{TouchPhase::Stationary, TouchPhase::Ended}));
    EXPECT_EQ(eng::Log::Lines().size(), 0u);
}

TEST_F(FingersTest, HandIsIdleOnlyOnceTheGameHasSeenTheLift) {
    hand.Tap({10, 10}, 1);
    int busyFrames = 0;
    while (!hand.Idle()) {
        Frame();
        ++busyFrames;
    }
    EXPECT_EQ(busyFrames, 2);  // the press, then the lift, which the game has seen by now
    // A gesture begun now is the only touch on the screen in its first frame.
    hand.Tap({50, 60}, 1);
    const auto touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].position, Vec2(50, 60));
}

TEST_F(FingersTest, PressIsHeldUntilLifted) {
    hand.Press({30, 40});
    EXPECT_EQ(Phases(5), (std::vector{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Stationary,
                                      TouchPhase::Stationary, TouchPhase::Stationary}));
    EXPECT_TRUE(hand.IsPressing());
    EXPECT_EQ(hand.PressedAt(), Vec2(30, 40));
    hand.Lift();
    EXPECT_EQ(Phases(2), (std::vector{TouchPhase::Ended}));
    EXPECT_FALSE(hand.IsPressing());
    EXPECT_TRUE(hand.Idle());
}

TEST_F(FingersTest, SwipeSlidesEvenlyAndEndsAtItsEnd) {
    hand.Swipe({0, 0}, {40, 80}, 4);
    std::vector<eng::Touch> seen;
    for (int i = 0; i < 7; ++i)
        for (const auto& touch : Frame()) seen.push_back(touch);
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.front().phase, TouchPhase::Began);
    EXPECT_EQ(seen.front().position, Vec2(0, 0));
    EXPECT_EQ(seen[2].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[2].position, Vec2(20, 40));
    EXPECT_EQ(seen.back().phase, TouchPhase::Ended);
    EXPECT_EQ(seen.back().position, Vec2(40, 80));
}

TEST_F(FingersTest, TwoFingersLandAndLiftTogether) {
    hand.TwoFingerTap({10, 10}, {90, 10}, 2);
    auto touches = Frame();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[1].phase, TouchPhase::Began);
    Frame();
    touches = Frame();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
}

TEST_F(FingersTest, LiftDropsTheRestOfAGesture) {
    hand.Swipe({0, 0}, {100, 100}, 10);
    Frame();
    Frame();
    hand.Lift();
    EXPECT_EQ(Phases(20), (std::vector{TouchPhase::Ended}));
    EXPECT_TRUE(hand.Idle());
    // No move or release for a finger that is already up.
    EXPECT_EQ(eng::Log::Lines().size(), 0u);
}

}  // namespace
