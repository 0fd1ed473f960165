// Every frame of play in a seeded whole match, kick-offs, tackles, tries and conversions included,
// leaves the heap alone. Not play: a half's first frame, where the scene's components start; the
// frame on which a half ends, where full time is booked; and a frame that writes to the log.
#include <gtest/gtest.h>

#include <vector>

#include "bench/MatchPlay.h"
#include "engine/Log.h"
#include "match/MatchStats.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr uint64_t kSeed = 5;
constexpr int kHalfFrameCap = 60 * 60 * 4;  // a half lasts well under four minutes

struct PlayedMatch {
    struct Allocating {
        int half, frame;
        long allocations;
    };
    std::vector<Allocating> allocating;  // frames of play that allocated
    int playFrames = 0, halvesEnded = 0;
    int tackles = 0, scores = 0, phaseChanges = 0;
};

PlayedMatch PlayWholeMatch() {
    matchbench::MatchPlay play(kSeed);
    play.platform.showsFrames = true;  // the draw list and the banners' cloth count too
    PlayedMatch played;
    played.allocating.reserve(256);
    const MatchState& m = GameManager::matchState;
    for (int half = 0; half < 2; ++half) {
        if (half == 1) play.NextHalf();
        for (int frame = 0; frame < kHalfFrameCap && !play.Match().isOkToEnd; ++frame) {
            play.Touch();
            const int32_t tackles = m.tackleCount, score = m.score + m.scoreEnemy;
            const MatchPhase phase = MatchStats::PhaseOf(m);
            const size_t logLines = eng::Log::Lines().size();
            const long before = testsupport::AllocationCount();
            play.Frame();
            play.engine.Frame();
            const long made = testsupport::AllocationCount() - before;
            const bool inPlay = frame > 0 && !play.Match().isOkToEnd && eng::Log::Lines().size() == logLines;
            if (!inPlay) continue;
            ++played.playFrames;
            if (made > 0) played.allocating.push_back({half, frame, made});
            played.tackles += m.tackleCount != tackles;
            played.scores += m.score + m.scoreEnemy != score;
            played.phaseChanges += MatchStats::PhaseOf(m) != phase;
        }
        played.halvesEnded += play.Match().isOkToEnd;
    }
    return played;
}

TEST(WholeMatchFrames, NoFrameOfPlayInASeededMatchAllocates) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds take every coroutine frame from the heap";
#endif
    // Coroutine frames come from one pool for the program that grows to the most routines ever
    // alive at once; a rehearsal of the same match brings it to the size the match needs.
    PlayWholeMatch();
    const PlayedMatch played = PlayWholeMatch();
    ASSERT_EQ(played.halvesEnded, 2);
    // The check means something only if the match had its events.
    EXPECT_GT(played.playFrames, 2 * 60 * 60);
    EXPECT_GT(played.tackles, 10);
    EXPECT_GT(played.scores, 1);
    EXPECT_GT(played.phaseChanges, 10);
    ASSERT_TRUE(played.allocating.empty())
        << played.allocating.size() << " frames of play allocated; the first, frame " << played.allocating[0].frame
        << " of half " << played.allocating[0].half + 1 << ", made " << played.allocating[0].allocations;
}

}  // namespace
