// Every frame of play in a seeded whole match, kick-offs, tackles, tries and conversions included,
// leaves the heap alone.
#include <gtest/gtest.h>

#include "bench/WholeMatch.h"
#include "tests/support/FrameStepping.h"

namespace {

constexpr uint64_t kMatchSeed = 5;

TEST(WholeMatchFrames, NoFrameOfPlayInASeededMatchAllocates) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds take every coroutine frame from the heap";
#endif
    // Coroutine frames come from one pool for the program that grows to the most routines ever
    // alive at once; a rehearsal of the same match brings it to the size the match needs.
    matchbench::PlayWholeMatch(kMatchSeed);
    const matchbench::PlayedMatch played = matchbench::PlayWholeMatch(kMatchSeed);
    ASSERT_EQ(played.halvesEnded, 2);
    // The check means something only if the match had its events.
    EXPECT_GT(played.playFrames, testsupport::FramesIn(2 * 60));
    EXPECT_GT(played.tackles, 10);
    EXPECT_GT(played.scores, 1);
    EXPECT_GT(played.phaseChanges, 10);
    ASSERT_TRUE(played.allocating.empty())
        << played.allocating.size() << " frames of play allocated; the first, frame " << played.allocating[0].frame
        << " of half " << played.allocating[0].half + 1 << ", made " << played.allocating[0].allocations;
}

}  // namespace
