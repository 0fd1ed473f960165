/*
 * Feeds positions, flags and ratings straight into the static functions of TouchRules and compares
 * the results, with no scene or frame loop in between. Rules with several conditions are tables of
 * cases whose loops print the failing row. Rows stand on both sides of a bound, so turning a
 * strict comparison into an inclusive one makes a row fail.
 */
#include "input/TouchRules.h"

#include <gtest/gtest.h>

#include "records/BallState.h"
#include "records/InputState.h"
#include "records/MatchState.h"

namespace {

using Corner = TouchRules::Corner;
using eng::Vec2;

// Needs a tolerance because sums such as 2.75 + 0.2 are rounded in float; near 11 it leaves room
// for about one rounding step.
void ExpectPointNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
}

struct CornerCase {
    int width, height;
    Vec2 touch;  // pixels, origin bottom left
    Corner expected;
};

// The odd sizes tell floored bounds from exact ones. At width 1081 a touch at x 270.1 is left of
// the exact quarter 270.25 but not of the floored 270, so it must give None.
TEST(SteeringCorner, BottomQuartersOfTheScreenWithWholePixelBounds) {
    const CornerCase cases[] = {
        // 1080 x 1920: right is x > 810, left x < 270, both with touch y < 480 (y from top > 1440).
        {1080, 1920, {811, 479}, Corner::Right},
        {1080, 1920, {810, 479}, Corner::None},
        {1080, 1920, {810.5f, 479}, Corner::Right},
        {1080, 1920, {269.5f, 479}, Corner::Left},
        {1080, 1920, {270, 479}, Corner::None},
        {1080, 1920, {900, 480}, Corner::None},
        {1080, 1920, {900, 479.5f}, Corner::Right},
        {1080, 1920, {20, 0}, Corner::Left},
        {1080, 1920, {540, 100}, Corner::None},
        {1080, 1920, {1000, 1800}, Corner::None},
        // Odd sizes: the bounds are floored (810.75 -> 810, 270.25 -> 270, 1440.75 -> 1440).
        {1081, 1921, {810.5f, 100}, Corner::Right},
        {1081, 1921, {270.1f, 100}, Corner::None},
        {1081, 1921, {269.9f, 100}, Corner::Left},
        {1081, 1921, {900, 480.5f}, Corner::Right},  // 1440.5 from the top, past the floored bound
        {1081, 1921, {900, 481}, Corner::None},
        // A landscape tablet.
        {2048, 1536, {1537, 383}, Corner::Right},
        {2048, 1536, {1536, 383}, Corner::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TouchRules::SteeringCorner(c.touch, c.width, c.height), c.expected)
            << c.width << "x" << c.height << " at " << c.touch.x << ", " << c.touch.y;
}

struct PassCase {
    const char* name;
    bool toCarrier, inFlight;
    Vec2 receiver;
    bool allowed;
};

// Across is the x distance from the ball at x 1: -6.9 gives 7.9 and is allowed, while -7 and 9
// both give 8 and are refused. The last two rows put the receiver near and behind, so only their
// flag can refuse the pass.
TEST(PassAllowed, OnlySidewaysOrBackwardsAndLessThanEightAcross) {
    const Vec2 ball{1, 2};
    const PassCase cases[] = {
        {"behind, 7.9 across", false, false, {-6.9f, -1}, true},
        {"behind, 8 across", false, false, {-7, -1}, false},
        {"behind, 8 across the other way", false, false, {9, -1}, false},
        {"level with the ball", false, false, {3, 2}, true},
        {"just ahead", false, false, {3, 2.01f}, false},
        {"far behind, straight back", false, false, {1, -12}, true},
        {"to the carrier", true, false, {1, 1}, false},
        {"while a pass flies", false, true, {0, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TouchRules::PassAllowed(c.toCarrier, c.inFlight, c.receiver, ball), c.allowed) << c.name;
}

// The bias keeps its sign whichever way the receiver runs: -2 gives -1.2 + 0.2 = -1.0, not -1.4.
TEST(PassLead, LeadsTheReceiverBySixTenthsOfASecondPlusABias) {
    EXPECT_FLOAT_EQ(TouchRules::PassLead(0), 0.2f);
    EXPECT_FLOAT_EQ(TouchRules::PassLead(5), 3.2f);
    EXPECT_FLOAT_EQ(TouchRules::PassLead(-2), -1.0f);
}

TEST(ClearanceAllowed, EveryConditionMustHold) {
    struct Case {
        const char* name;
        void (*change)(MatchState&, BallState&, InputState&);
        bool allowed;
    };
    // The first row changes nothing and is allowed, which proves the starting state. The others
    // alter one thing each, so a refusal comes from the condition the row names.
    const Case cases[] = {
        {"on halfway", [](MatchState&, BallState&, InputState&) {}, true},
        {"deep in the own half", [](MatchState&, BallState& b, InputState&) { b.ballPos.y = -11; }, true},
        {"just over halfway", [](MatchState&, BallState& b, InputState&) { b.ballPos.y = 0.1f; }, false},
        {"a pass in flight", [](MatchState&, BallState& b, InputState&) { b.isPassCompleted = true; }, false},
        {"a pass requested", [](MatchState&, BallState&, InputState& i) { i.isPass = true; }, false},
        {"carrier held", [](MatchState& m, BallState&, InputState&) { m.isTackle = true; }, false},
        {"practice", [](MatchState& m, BallState&, InputState&) { m.isPractice = true; }, false},
        {"left held", [](MatchState&, BallState&, InputState& i) { i.touchLeft = true; }, false},
        {"right held", [](MatchState&, BallState&, InputState& i) { i.touchRight = true; }, false},
    };
    // Fresh records per row keep one row's change from reaching the next.
    for (const auto& c : cases) {
        MatchState match;
        BallState ball;
        InputState input;
        ball.ballPos = {3, 0};
        c.change(match, ball, input);
        EXPECT_EQ(TouchRules::ClearanceAllowed(match, ball, input), c.allowed) << c.name;
    }
}

// The strength is draw - 3, multiplied by the rating: draw 0 at 1.2 gives -3.6, and draw 3 is calm
// at all three ratings.
TEST(Wind, SevenStrengthsScaledByTheKickRating) {
    const float expected[] = {-3, -2, -1, 0, 1, 2, 3};
    for (int draw = 0; draw < 7; ++draw) {
        EXPECT_FLOAT_EQ(TouchRules::Wind(draw, 1.0f), expected[draw]);
        EXPECT_FLOAT_EQ(TouchRules::Wind(draw, 0.8f), expected[draw] * 0.8f);
        EXPECT_FLOAT_EQ(TouchRules::Wind(draw, 1.2f), expected[draw] * 1.2f);
    }
}

// Only x moves, by minus the wind: -0.5 - (-1.2) = 0.7.
TEST(ConversionEnd, TheWindIsTakenOffTheReleasePoint) {
    ExpectPointNear(TouchRules::ConversionEnd({1.0f, 11}, 2), {-1.0f, 11});
    ExpectPointNear(TouchRules::ConversionEnd({-0.5f, 9}, -1.2f), {0.7f, 9});
    ExpectPointNear(TouchRules::ConversionEnd({0.3f, 10}, 0), {0.3f, 10});
}

// Both landings lie 0.2 to the right of the receiver; only the y offset changes sign, -0.2 at the
// opponent and +0.2 at the user.
TEST(KickLandings, BesideTheReceiverTowardsTheKicker) {
    ExpectPointNear(TouchRules::LandingAtOpponent({2.75f, 4}), {2.95f, 3.8f});
    ExpectPointNear(TouchRules::LandingAtUser({-2.75f, -4}), {-2.55f, -3.8f});
}

}  // namespace
