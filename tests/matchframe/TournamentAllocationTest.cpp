// A whole tournament in a fresh process, from the splash through the menu to the final, with no
// rehearsal: no frame of play in any of its matches touches the heap, the first match's included.
// Every pool that play draws on must be sized before play starts.
#include <gtest/gtest.h>

#include "bench/WholeTournament.h"

namespace {

TEST(TournamentFrames, NoFrameOfPlayAllocatesFromTheFirstMatchOfAFreshProcess) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds take every coroutine frame from the heap";
#endif
    const matchbench::PlayedTournament played = matchbench::PlayTournament();
    ASSERT_TRUE(played.over) << "the tournament did not end";
    ASSERT_EQ(played.matches, matchbench::kTournamentMatches);
    EXPECT_EQ(played.halves, 2 * matchbench::kTournamentMatches);
    EXPECT_GT(played.playFrames, matchbench::kTournamentMatches * testsupport::FramesIn(2 * 60));
    EXPECT_TRUE(played.allocating.empty()) << played.Describe();
}

}  // namespace
