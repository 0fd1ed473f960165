/*
 * Feeds a Reaction its cue frame by frame and counts the frames that pass before it answers. The
 * delay comes from the range given at construction and the random source handed to Ready, so a
 * test seeds its own source to be repeatable. A range with equal ends, such as 4 to 4, fixes the
 * delay where an exact count is needed.
 */
#include <gtest/gtest.h>

#include "autoplay/Reaction.h"

namespace {

// Frames of a lasting cue until the reaction fires; -1 if it never does within the limit.
int FramesToReact(Reaction& reaction, eng::Random& random, int limit = 100) {
    // The result is the number of calls that said no before the first yes, so a delay of 0 gives
    // 0.
    for (int frame = 0; frame < limit; ++frame)
        if (reaction.Ready(true, random)) return frame;
    return -1;
}

TEST(Reaction, WaitsADrawnDelayWithinItsRangeAndCoversIt) {
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{0, 0}, Case{3, 8}, Case{12, 30}}) {
        eng::Random random(5);
        bool sawMin = false, sawMax = false;
        for (int trial = 0; trial < 300; ++trial) {
            Reaction reaction(c.min, c.max);
            const int frames = FramesToReact(reaction, random);
            ASSERT_GE(frames, c.min);
            ASSERT_LE(frames, c.max);
            sawMin |= frames == c.min;
            sawMax |= frames == c.max;
        }
        EXPECT_TRUE(sawMin && sawMax) << c.min << "-" << c.max;
    }
}

TEST(Reaction, StaysReadyWhileTheCueLasts) {
    eng::Random random(1);
    Reaction reaction(2, 2);
    EXPECT_EQ(FramesToReact(reaction, random), 2);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(reaction.Ready(true, random));
}

TEST(Reaction, ACueThatGoesAwayIsForgotten) {
    eng::Random random(1);
    Reaction reaction(4, 4);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(reaction.Ready(true, random));
    EXPECT_FALSE(reaction.Ready(false, random));
    // The three frames waited before the cue vanished count for nothing: the full 4 are needed
    // again, not 1 more.
    EXPECT_EQ(FramesToReact(reaction, random), 4);
}

TEST(Reaction, ResetStartsTheWaitAgain) {
    eng::Random random(1);
    Reaction reaction(3, 3);
    EXPECT_EQ(FramesToReact(reaction, random), 3);
    reaction.Reset();
    EXPECT_EQ(FramesToReact(reaction, random), 3);
}

}  // namespace
