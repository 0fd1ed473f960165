// A seeded whole match played frame by frame through MatchPlay's touches, as a window shows it
// (draw list and cloth included), counting the heap allocations of every frame of play. Not
// play: a half's first frame, where the scene's components start; the frame on which a half
// ends, where full time is booked; and a frame that writes to the log.
#pragma once

#include <cstdint>
#include <vector>

#include "bench/MatchPlay.h"
#include "engine/Log.h"
#include "match/MatchStats.h"
#include "records/Records.h"
#include "tests/support/AllocationCounter.h"

namespace matchbench {

struct PlayedMatch {
    struct Allocating {
        int half, frame;
        long allocations;
    };
    std::vector<Allocating> allocating;  // frames of play that allocated
    int playFrames = 0, halvesEnded = 0;
    int tackles = 0, scores = 0, phaseChanges = 0;
};

inline PlayedMatch PlayWholeMatch(uint64_t seed) {
    constexpr int kHalfFrameCap = 60 * 60 * 4;  // a half lasts well under four minutes
    MatchPlay play(seed);
    play.platform.showsFrames = true;
    PlayedMatch played;
    played.allocating.reserve(256);
    const MatchState& m = Match();
    for (int half = 0; half < 2; ++half) {
        if (half == 1) play.NextHalf();
        for (int frame = 0; frame < kHalfFrameCap && !play.Controller().isOkToEnd; ++frame) {
            play.Touch();
            const int32_t tackles = m.tackleCount, score = m.score + m.scoreEnemy;
            const MatchPhase phase = m.Phase();
            const size_t logLines = eng::Log::Lines().size();
            const long before = testsupport::AllocationCount();
            play.Frame();
            play.engine.Frame();
            const long made = testsupport::AllocationCount() - before;
            const bool inPlay = frame > 0 && !play.Controller().isOkToEnd && eng::Log::Lines().size() == logLines;
            if (!inPlay) continue;
            ++played.playFrames;
            if (made > 0) played.allocating.push_back({half, frame, made});
            played.tackles += m.tackleCount != tackles;
            played.scores += m.score + m.scoreEnemy != score;
            played.phaseChanges += m.Phase() != phase;
        }
        played.halvesEnded += play.Controller().isOkToEnd;
    }
    return played;
}

}  // namespace matchbench
