// What the match-scene fixtures take from the real game instead of copying it: the run-long
// records reset as the app resets them, and the formation lists as the real ball builds them.
#pragma once

#include <cstdint>

#include "ball/Ball.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "scenes/Scenes.h"

namespace leveltest {

// Every run-long record back to its start-of-run value, a known random sequence, an empty log.
inline void ResetRecords(uint64_t seed) {
    tryvaro::ResetRecords();
    eng::Random::Shared().Seed(seed);
    eng::Log::Clear();
}

// The six formation lists as the match scene's ball builds them at its creation, with the ball
// on the halfway line.
inline void BuildFormations() {
    Ball ball;
    ball.Awake();
    ball.Start_Postions();
}

}  // namespace leveltest
