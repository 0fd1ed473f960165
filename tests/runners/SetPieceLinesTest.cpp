/*
 * Checks where the runners line up around a lead runner, either in support of the ball carrier or
 * to receive a kick. Side positions come from the lead's slot, the runner's slot, the lead's x and
 * the pitch width; back positions drop one unit for each slot between the two. Support steps
 * divide the room left on that side, while receiving steps are fixed shares of the width. A side
 * position is optional and comes back empty for the lead slots outside 0 to 4 tried here.
 */
#include "runners/SetPieceLines.h"

#include <gtest/gtest.h>

namespace {

// Half of this is 8.25, the right-hand bound in several expected values; a sixth is 2.75, a
// quarter 4.125 and an eighth 2.0625.
constexpr float kWidth = 16.5f;

struct LineCase {
    int lead;   // the carrier's or the receiver's slot
    int order;  // the runner placed
    float x;    // the carrier's x or the landing x
    float expected;
};

class SupportSideTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(SupportSideTest, SpreadsTowardsTheTouchlineOfEachSide) {
    const LineCase c = GetParam();
    const auto side = SetPieceLines::SupportSide(c.lead, c.order, c.x, kWidth);
    // Stops the test here if there is no value, since dereferencing an empty optional is
    // undefined.
    ASSERT_TRUE(side.has_value());
    EXPECT_NEAR(*side, c.expected, 1e-4f);
}

// The divisor is one more than the number of runners on that side, so the outermost one stops a
// step short of the end. Carrier 1 at -2 has three runners to its right and 10 units up to 8:
// steps of 2.5 put slot 4 at 5.5.
INSTANTIATE_TEST_SUITE_P(
    EveryCarrierSlot, SupportSideTest,
    ::testing::Values(
        // Carrier 0: the line runs right towards 8.25 in fifths.
        LineCase{0, 3, -5, -5 + 13.25f * 3 / 5}, LineCase{0, 4, 0, 8.25f * 4 / 5},
        // Carrier 1: left half-steps towards -8.5, right quarter-steps towards 8 (not 8.25).
        LineCase{1, 0, -2, -2 - 6.5f * 0.5f}, LineCase{1, 2, -2, -2 + 10 * 0.25f}, LineCase{1, 4, -2, -2 + 10 * 0.75f},
        // Carrier 2: thirds towards -8.25 and 8.25.
        LineCase{2, 0, 1, 1 - 9.25f * 2 / 3}, LineCase{2, 1, 1, 1 - 9.25f / 3}, LineCase{2, 4, 1, 1 + 7.25f * 2 / 3},
        // Carrier 3: quarter-steps towards -8.5, half-steps towards 8.
        LineCase{3, 0, 2, 2 - 10.5f * 0.75f}, LineCase{3, 2, 2, 2 - 10.5f * 0.25f}, LineCase{3, 4, 2, 2 + 6 * 0.5f},
        // Carrier 4: fifths towards -8.5 (w - 8 = 8.5 from the left).
        LineCase{4, 0, 5, 5 - 13.5f * 4 / 5}, LineCase{4, 3, 5, 5 - 13.5f / 5}));

TEST(SupportLine, TheCarrierStaysWhereItIs) {
    for (int carrier = 0; carrier < 5; ++carrier)
        for (float x : {-8.5f, -3.f, 0.f, 4.5f, 8.25f}) {
            EXPECT_FLOAT_EQ(*SetPieceLines::SupportSide(carrier, carrier, x, kWidth), x);
            EXPECT_FLOAT_EQ(SetPieceLines::SupportBack(carrier, carrier, 2.5f), 2.5f);
        }
}

TEST(SupportLine, RunnersStandLeftToRightInSlotOrder) {
    // The x values stay inside the ends at -8.25 and 8; by the steps in the table above, a carrier
    // beyond an end would have its steps point backwards and the order would flip.
    for (int carrier = 0; carrier < 5; ++carrier)
        for (float x : {-8.f, -2.f, 0.f, 3.f, 7.9f}) {
            // Lies left of the whole pitch, so slot 0 passes its comparison.
            float previous = -1000;
            for (int order = 0; order < 5; ++order) {
                const float side = *SetPieceLines::SupportSide(carrier, order, x, kWidth);
                EXPECT_GE(side, previous) << "carrier " << carrier << " at " << x << ", runner " << order;
                previous = side;
            }
        }
}

// Slot distance counts the same both ways: slots 1 and 4, like 3 and 0, are three apart, which
// takes y from 3 to 0.
TEST(SupportLine, EachSlotAwayFromTheCarrierStandsOneUnitFurtherBack) {
    EXPECT_FLOAT_EQ(SetPieceLines::SupportBack(1, 4, 3), 0);
    EXPECT_FLOAT_EQ(SetPieceLines::SupportBack(3, 0, 3), 0);
    EXPECT_FLOAT_EQ(SetPieceLines::SupportBack(2, 1, -4), -5);
}

TEST(SupportLine, AnUnknownCarrierSlotLeavesTheRunnersX) {
    EXPECT_FALSE(SetPieceLines::SupportSide(5, 2, 0, kWidth).has_value());
    EXPECT_FALSE(SetPieceLines::SupportSide(-1, 2, 0, kWidth).has_value());
}

class ReceivingSideTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReceivingSideTest, SpreadsInFixedShareOfThePitch) {
    const LineCase c = GetParam();
    const auto side = SetPieceLines::ReceivingSide(c.lead, c.order, c.x, kWidth);
    ASSERT_TRUE(side.has_value());
    EXPECT_NEAR(*side, c.expected, 1e-4f);
}

// The step does not depend on the room left. Receiver 0 moves slot 2 by two sixths, 5.5, and
// receiver 3 moves slot 0 by three eighths, 6.1875, to the left.
INSTANTIATE_TEST_SUITE_P(
    EveryReceiverSlot, ReceivingSideTest,
    ::testing::Values(
        // Receivers 0, 2, 4: sixths of the pitch per slot.
        LineCase{0, 2, -5.3f, -5.3f + 5.5f}, LineCase{2, 0, 0.2f, 0.2f - 5.5f}, LineCase{4, 1, 5.7f, 5.7f - 8.25f},
        // Receiver 1: quarters to the left, eighths to the right.
        LineCase{1, 0, -2.55f, -2.55f - 4.125f}, LineCase{1, 3, -2.55f, -2.55f + 4.125f},
        LineCase{1, 4, -2.55f, -2.55f + 6.1875f},
        // Receiver 3: eighths to the left, quarters to the right.
        LineCase{3, 0, 2.95f, 2.95f - 6.1875f}, LineCase{3, 2, 2.95f, 2.95f - 2.0625f},
        LineCase{3, 4, 2.95f, 2.95f + 4.125f}));

TEST(ReceivingLine, TheReceiverGoesToTheLandingPointLessTheOffset) {
    for (int k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(*SetPieceLines::ReceivingSide(k, k, 1.7f, kWidth), 1.7f);
        EXPECT_FLOAT_EQ(SetPieceLines::ReceivingBack(k, k, -3.8f), -3.8f);
    }
    // The offset is a constant of its own: the calls above hand 1.7 and -3.8 back unchanged, so
    // they do not apply it themselves.
    EXPECT_EQ(SetPieceLines::kReceivingOffset, (eng::Vec2{-0.2f, -0.2f}));
}

TEST(ReceivingLine, BackDistanceGrowsWithSlotDistance) {
    EXPECT_FLOAT_EQ(SetPieceLines::ReceivingBack(0, 4, 8), 4);
    EXPECT_FLOAT_EQ(SetPieceLines::ReceivingBack(3, 2, 8), 7);
}

TEST(ReceivingLine, AnUnknownReceiverSlotLeavesTheRunnersX) {
    EXPECT_FALSE(SetPieceLines::ReceivingSide(7, 1, 0, kWidth).has_value());
}

}  // namespace
