/*
 * Runs match frames through the MatchTest fixture and compares the running count of heap
 * allocations before and after them, expecting a difference of zero.
 */
#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "tests/match/MatchFixture.h"

namespace {

using matchtest::MatchTest;

class AllocationTest : public MatchTest {
protected:
    long AllocationsOver(int frames) {
        const long before = testsupport::AllocationCount();
        Frames(frames);
        return testsupport::AllocationCount() - before;
    }
};

TEST_F(AllocationTest, OpenPlayFramesDoNotTouchTheHeap) {
    GameManager& gm = LoadAndSetUp();
    for (MatchPhase phase : {MatchPhase::BallInHand, MatchPhase::Defending, MatchPhase::Conversion}) {
        SCOPED_TRACE(static_cast<int>(phase));
        gm.GameState(phase);
        Frames(30);  // the frame's lists reach their working size
        EXPECT_EQ(AllocationsOver(120), 0);
    }
}

TEST_F(AllocationTest, TheKickOffGlideAndItsPromptDoNotTouchTheHeap) {
    LoadAndSetUp();
    // No warm-up frames here, and 200 frames outlast the 120-frame glide, so the start prompt's
    // first appearance is counted too.
    EXPECT_EQ(AllocationsOver(200), 0);
    EXPECT_TRUE(Shows("TAP HERE\nTO START"));
}

}  // namespace
