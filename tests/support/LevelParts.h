// What the match-scene fixtures take from the real game instead of copying it: the run-long
// records reset as the app resets them, and the formation lists as the real ball builds them.
#pragma once

#include <cstdint>

#include "ball/Ball.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/BreakScreens.h"
#include "match/GameManager.h"
#include "match/MatchHud.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"

namespace leveltest {

// Every run-long record back to its start-of-run value, a known random sequence, an empty log.
inline void ResetRecords(uint64_t seed) {
    tryvaro::ResetRecords();
    eng::Random::Shared().Seed(seed);
    eng::Log::Clear();
}

// Switches off the match controller with the HUD and the break screens beside it, for fixtures
// that use the controller only to switch phases.
inline void SwitchOffController(GameManager& controller) {
    controller.SetEnabled(false);
    controller.gameObject().GetComponent<MatchHud>()->SetEnabled(false);
    controller.gameObject().GetComponent<BreakScreens>()->SetEnabled(false);
}

// The six formation lists as the match scene's ball builds them at its creation, with the ball
// on the halfway line.
inline void BuildFormations() {
    Ball ball;
    ball.Awake();
    ball.Start_Postions();
}

}  // namespace leveltest
