// A whole tournament as the bot plays it from the splash, through the menu, to the final, drawn
// as a window draws it, counting the heap allocations of every frame of play. A frame of play is
// a frame of a half whose components started on an earlier frame (the first frame after a scene
// is built starts them), up to the one on which the half ends; it loads no scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/GameManager.h"
#include "records/Records.h"
#include "scenes/Scenes.h"
#include "tests/autoplay/BotRun.h"
#include "tests/support/AllocationCounter.h"

namespace matchbench {

// A seed with which the bot wins its way to the final and plays it.
constexpr uint64_t kTournamentSeed = 1;
constexpr int kTournamentMatches = 4 + 3;  // the pool, then the quarterfinal, semifinal and final

struct PlayedTournament {
    struct Allocating {
        int match, half, frame;
        MatchPhase phase;
        long allocations;
    };
    std::vector<Allocating> allocating;  // frames of play that allocated
    int playFrames = 0, halves = 0, matches = 0;
    bool over = false;

    long Allocations() const {
        long total = 0;
        for (const Allocating& frame : allocating) total += frame.allocations;
        return total;
    }
    std::string Describe() const {
        std::string text = std::to_string(allocating.size()) + " frames of play allocated:";
        for (size_t i = 0; i < allocating.size() && i < 12; ++i) {
            const Allocating& f = allocating[i];
            text += "\n  match " + std::to_string(f.match) + " half " + std::to_string(f.half) + " frame " +
                    std::to_string(f.frame) + " phase " + std::to_string(static_cast<int>(f.phase)) + ": " +
                    std::to_string(f.allocations);
        }
        return text;
    }
};

inline bool IsPlay(const GameManager* match, bool startedEarlier, bool loadsScene) {
    return match && startedEarlier && !loadsScene && !match->isOkToEnd;
}

inline PlayedTournament PlayTournament(uint64_t seed = kTournamentSeed) {
    constexpr int kFrameCap = kTournamentMatches * 2 * bottest::kHalfFrameCap;
    MenuPlan plan;
    MenuPlan::Make("tournament", MenuPlan::kAnyNation, MenuPlan::kAnyNation, plan);
    bottest::BotRun run({.seed = seed, .plan = plan, .scene = "splash"});
    run.platform.showsFrames = true;
    PlayedTournament played;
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

}  // namespace matchbench
