// A seeded stretch of open play in the real match scene, played through touches: its frames
// leave the heap alone, except that the clock text may be rebuilt when its seconds change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/MatchPlay.h"
#include "match/MatchStats.h"
#include "records/Records.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/FrameStepping.h"

namespace {

constexpr uint64_t kSeed = 3;  // a stretch with every event the checks below ask for
constexpr int kWarmUpFrames = testsupport::FramesIn(20);   // the scene's lists and contacts reach their working size
constexpr int kStretchFrames = testsupport::FramesIn(80);  // frames of open play looked at

// Sanitizer builds take every coroutine frame from the heap, so that the sanitizer sees a frame
// used after its routine ended; there, starting a routine allocates.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRoutinesPooled = false;
#else
constexpr bool kRoutinesPooled = true;
#endif

// One frame that began in open play.
struct FrameRecord {
    int index = 0;
    MatchPhase before = MatchPhase::Stop, after = MatchPhase::Stop;
    bool tackled = false;       // a tackle raises a dust cloud: a new scene object
    bool clockChanged = false;  // the clock text was rebuilt with other seconds
    long allocations = 0;

    // Play ran on in the same phase without a tackle: nothing happened that makes objects or
    // switches phase, so whatever allocates here would allocate frame after frame.
    bool Quiet() const { return before == after && !tackled; }
};

struct Stretch {
    std::vector<FrameRecord> frames;
    MatchStats::Counts counts;  // what happened in its frames
    int steeringFrames = 0;
    int stalls = 0;
};

// Plays the warm-up, then records frames of open play until it has the stretch; the kick-offs and
// conversions between are played through but not recorded.
Stretch PlayStretch() {
    matchbench::MatchPlay play(kSeed);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        play.PlayUntilOpenPlay();
        play.PlayFrame();
    }
    Stretch stretch;
    stretch.frames.reserve(kStretchFrames);
    const MatchState& m = Match();
    for (int i = 0; i < kStretchFrames; ++i) {
        if (!play.PlayUntilOpenPlay()) break;
        play.Touch();
        FrameRecord record{.index = i, .before = m.Phase()};
        const int32_t tackleCount = m.tackleCount;
        const std::string clock = play.Controller().niceTime;
        const MatchStats::Moment moment = MatchStats::Now();
        const long allocationsBefore = testsupport::AllocationCount();
        play.Frame();
        record.allocations = testsupport::AllocationCount() - allocationsBefore;
        MatchStats::Count(moment, MatchStats::Now(), stretch.counts);
        record.after = m.Phase();
        record.tackled = m.tackleCount != tackleCount;
        record.clockChanged = play.Controller().niceTime != clock;
        stretch.frames.push_back(record);
        if (Inputs().playerDir != 0) ++stretch.steeringFrames;
    }
    stretch.stalls = play.stalls;
    return stretch;
}

class OpenPlayFrames : public testing::Test {
protected:
    // Played once for the test program, on first use.
    static const Stretch& Played() {
        static const Stretch stretch = [] {
            // Coroutine frames come from one pool for the whole program that grows to the most
            // routines ever alive at once. A rehearsal of the same stretch brings it to the size
            // this stretch needs, so the measured run shows only what the frames themselves make.
            if (kRoutinesPooled) PlayStretch();
            return PlayStretch();
        }();
        return stretch;
    }

    static int CountFrames(bool (*matches)(const FrameRecord&)) {
        int count = 0;
        for (const FrameRecord& frame : Played().frames) count += matches(frame);
        return count;
    }
};

// The allocation check means something only if the stretch is real play: both sides carrying
// the ball, passes, tackles, steering, tries and kicks, and the clock running.
TEST_F(OpenPlayFrames, TheStretchIsRealOpenPlay) {
    const Stretch& stretch = Played();
    ASSERT_EQ(stretch.frames.size(), static_cast<size_t>(kStretchFrames));
    EXPECT_EQ(stretch.stalls, 0);
    EXPECT_GT(CountFrames([](const FrameRecord& f) { return f.Quiet() && f.before == MatchPhase::BallInHand; }),
              1000);
    EXPECT_GT(CountFrames([](const FrameRecord& f) { return f.Quiet() && f.before == MatchPhase::Defending; }),
              1000);
    EXPECT_GT(CountFrames([](const FrameRecord& f) { return f.clockChanged; }), 60);
    EXPECT_GT(stretch.steeringFrames, 100);
    const MatchStats::Counts& c = stretch.counts;
    EXPECT_GT(c.passes, 5);
    EXPECT_GT(c.passesEnemy, 0);
    EXPECT_GT(c.tackles, 5);
    EXPECT_GT(c.tacklesEnemy, 5);
    EXPECT_GT(c.tries, 0);
    EXPECT_GT(c.kicks, 0);
}

TEST_F(OpenPlayFrames, QuietFramesAllocateAtMostTheClockText) {
    if (!kRoutinesPooled) GTEST_SKIP() << "routine starts take their frames from the heap in this build";
    std::vector<FrameRecord> over;
    for (const FrameRecord& frame : Played().frames) {
        // At most one new string for the clock, on a frame whose seconds changed.
        if (frame.Quiet() && frame.allocations > (frame.clockChanged ? 1 : 0)) over.push_back(frame);
    }
    ASSERT_TRUE(over.empty()) << over.size() << " quiet frames allocated; the first, frame " << over.front().index
                              << " of the stretch in phase " << static_cast<int>(over.front().before) << ", made "
                              << over.front().allocations;
}

}  // namespace
