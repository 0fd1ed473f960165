// A whole tournament in a fresh process, from the splash through the menu to the final, with no
// rehearsal: no frame of play in any of its matches touches the heap, the first match's included.
// Every pool that play draws on must be sized before play starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/GameManager.h"
#include "records/Records.h"
#include "scenes/Scenes.h"
#include "tests/autoplay/BotRun.h"
#include "tests/support/AllocationCounter.h"

namespace {

// A seed with which the bot wins its way to the final and plays it.
constexpr uint64_t kTournamentSeed = 4;
constexpr int kTournamentMatches = 4 + 3;  // the pool, then the quarterfinal, semifinal and final
constexpr int kFrameCap = kTournamentMatches * 2 * bottest::kHalfFrameCap;

struct AllocatingFrame {
    int match, half, frame;
    MatchPhase phase;
    long allocations;
};

struct Tournament {
    std::vector<AllocatingFrame> allocating;
    int playFrames = 0, halves = 0, matches = 0;
    bool over = false;
};

MenuPlan TournamentPlan() {
    MenuPlan plan;
    EXPECT_FALSE(MenuPlan::Make("tournament", MenuPlan::kAnyNation, MenuPlan::kAnyNation, plan));
    return plan;
}

// A frame of play: a frame of a half whose components started on an earlier frame (the first
// frame after a scene is built starts them), up to the one on which the half ends; it loads no scene.
bool IsPlay(const GameManager* match, bool startedEarlier, bool loadsScene) {
    return match && startedEarlier && !loadsScene && !match->isOkToEnd;
}

// Plays the tournament as a window shows it (the frame's sprites placed every frame), counting
// the allocations of every frame of play.
Tournament PlayTournament() {
    bottest::BotRun run({.seed = kTournamentSeed, .plan = TournamentPlan(), .scene = "splash"});
    run.platform.showsFrames = true;
    Tournament played;
    played.allocating.reserve(4096);
    uint64_t lastBooked = 0, halfOf = 0;
    bool startsScene = false;  // this frame is the first of a newly built scene
    while (run.frames < kFrameCap && !played.over) {
        const int loadsBefore = run.engine.SceneLoads();
        const GameManager* before = GameManager::Current();
        const MatchPhase phase = Match().Phase();
        const long allocationsBefore = testsupport::AllocationCount();
        run.Frame();
        run.engine.Frame();
        const long made = testsupport::AllocationCount() - allocationsBefore;
        const GameManager* match = GameManager::Current();
        const bool loads = run.engine.SceneLoads() != loadsBefore;
        if (match && match->gameObject().Id() != halfOf) {
            halfOf = match->gameObject().Id();
            ++played.halves;
        }
        const bool play = IsPlay(match, match == before && !startsScene, loads);
        startsScene = loads;
        if (play) {
            ++played.playFrames;
            if (made > 0)
                played.allocating.push_back({played.matches + 1, match->isGameEnd ? 2 : 1, run.frames, phase, made});
        }
        if (const auto booked = tryvaro::FullTimeBooked(); booked && booked->match != lastBooked) {
            lastBooked = booked->match;
            ++played.matches;
            played.over = booked->competitionOver;
        }
    }
    return played;
}

std::string DescribeAllocating(const std::vector<AllocatingFrame>& frames) {
    std::string text = std::to_string(frames.size()) + " frames of play allocated:";
    for (size_t i = 0; i < frames.size() && i < 12; ++i) {
        const AllocatingFrame& f = frames[i];
        text += "\n  match " + std::to_string(f.match) + " half " + std::to_string(f.half) + " frame " +
                std::to_string(f.frame) + " phase " + std::to_string(static_cast<int>(f.phase)) + ": " +
                std::to_string(f.allocations);
    }
    return text;
}

TEST(TournamentFrames, NoFrameOfPlayAllocatesFromTheFirstMatchOfAFreshProcess) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds take every coroutine frame from the heap";
#endif
    const Tournament played = PlayTournament();
    ASSERT_TRUE(played.over) << "the tournament did not end within " << kFrameCap << " frames";
    ASSERT_EQ(played.matches, kTournamentMatches);
    EXPECT_EQ(played.halves, 2 * kTournamentMatches);
    EXPECT_GT(played.playFrames, kTournamentMatches * testsupport::FramesIn(2 * 60));
    EXPECT_TRUE(played.allocating.empty()) << DescribeAllocating(played.allocating);
}

}  // namespace
