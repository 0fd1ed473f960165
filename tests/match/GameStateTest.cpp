/*
 * Checks how a phase number turns into flags in the shared match record, and what a phase change
 * leaves alone. The fixture resets the record and calls GameState on a bare controller. The tests
 * at the end load a scene instead, where SwitchPhase has to reach the controller and a finished
 * half stops play again frame after frame. The phase serial counts real changes, so a repeated
 * request does not move it.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/Log.h"
#include "match/GameManager.h"
#include "records/MatchController.h"
#include "tests/match/MatchFixture.h"

namespace {

using Flag = bool MatchState::*;

// The phase flags by phase number 0-7.
constexpr std::array<Flag, 8> kFlagsByNumber = {
    &MatchState::isRestart,    &MatchState::isConversion,      &MatchState::isBallInHand,  &MatchState::isDefending,
    &MatchState::isKickRePos,  &MatchState::isEnemyConversion, &MatchState::isKickReStart, &MatchState::isEnemyKickRePos,
};

// Writes the flags directly, past GameState, to build mixtures that a phase switch would not leave
// behind.
void SetAllPhases(MatchState& m, bool on) {
    for (Flag flag : kFlagsByNumber) m.*flag = on;
}

class GameStateTest : public testing::Test {
protected:
    // The record outlives a single test, so it is cleared before each one.
    GameStateTest() { Match() = MatchState{}; }
    GameManager controller;  // switching phase needs no scene
    MatchState& m = Match();
};

TEST_F(GameStateTest, EachPhaseNumberSetsItsFlagAlone) {
    for (int phase = 0; phase < 8; ++phase) {
        // Starting from all clear shows that the flag is set; starting from all set shows that the
        // other seven are cleared.
        for (bool before : {false, true}) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << ", flags before " << before);
            SetAllPhases(m, before);
            controller.GameState(phase);
            EXPECT_EQ(m.PhaseFlagCount(), 1);
            EXPECT_TRUE(m.*kFlagsByNumber[static_cast<size_t>(phase)]);
        }
    }
}

TEST_F(GameStateTest, StopClearsSevenFlagsAndKeepsTheUserKickInFlight) {
    for (bool kickInFlight : {false, true}) {
        SCOPED_TRACE(testing::Message() << "kick in flight " << kickInFlight);
        SetAllPhases(m, true);
        m.isEnemyKickRePos = kickInFlight;
        // Ten is the stop: it clears phases 0 to 6 and leaves 7 as it was.
        controller.GameState(10);
        EXPECT_EQ(m.PhaseFlagCount(), kickInFlight ? 1 : 0);
        EXPECT_EQ(m.isEnemyKickRePos, kickInFlight);
    }
}

TEST_F(GameStateTest, NumbersThatNameNoPhaseAreErrorsThatChangeNothing) {
    for (int counter : {8, 9, 11, -1, -10}) {
        SCOPED_TRACE(testing::Message() << "counter " << counter);
        eng::Log::Clear();
        controller.GameState(MatchPhase::Defending);
        // The snapshot is taken with Defending set, so an unknown number that cleared the flags
        // would show as a difference.
        const MatchState before = m;
        controller.GameState(counter);
        EXPECT_EQ(m, before);
        EXPECT_EQ(eng::Log::ErrorCount(), 1);
    }
}

TEST_F(GameStateTest, TheSerialCountsChangesOfPhaseOnly) {
    struct Step {
        MatchPhase phase;
        uint32_t serial;
    };
    // Stopping twice, or switching to the phase already set, enters nothing new.
    const Step steps[] = {{MatchPhase::Restart, 1},  {MatchPhase::Restart, 1},        {MatchPhase::KickRePos, 2},
                          {MatchPhase::Stop, 3},     {MatchPhase::Stop, 3},           {MatchPhase::EnemyKickRePos, 4},
                          {MatchPhase::Stop, 4},     {MatchPhase::Defending, 5},      {MatchPhase::Stop, 6}};
    // The stop after EnemyKickRePos leaves that flag up, so the phase has not changed and the
    // serial stays at 4; Defending then makes it 5.
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.phase));
        controller.GameState(step.phase);
        EXPECT_EQ(m.phaseSerial, step.serial);
        if (step.phase != MatchPhase::Stop) {
            EXPECT_EQ(m.Phase(), step.phase);
        }
    }
}

// Without the fixture no controller is made here, so the record has to be reset by hand.
TEST(SwitchPhase, WithoutAMatchControllerLogsAndChangesNothing) {
    Match() = MatchState{};
    eng::Log::Clear();
    SwitchPhase(MatchPhase::BallInHand);
    EXPECT_EQ(Match(), MatchState{});
    EXPECT_TRUE(eng::Log::Contains("No match controller to change the phase"));
}

TEST_F(GameStateTest, LeavesTackleAndGuiFlagsAlone) {
    m.isTackle = m.isLastTackle = m.isReadyGUIEnemy = m.isKickedGUI = m.guiOnce = true;
    m.tackleCount = 3;
    for (int counter : {0, 2, 4, 7, 10}) controller.GameState(counter);
    EXPECT_TRUE(m.isTackle && m.isLastTackle && m.isReadyGUIEnemy && m.isKickedGUI && m.guiOnce);
    EXPECT_EQ(m.tackleCount, 3);
}

using StopTest = matchtest::MatchTest;

TEST_F(StopTest, SwitchPhaseGoesThroughTheSceneController) {
    LoadAndSetUp();
    // Read after loading, so that phase changes made by the set-up are not counted.
    const uint32_t serial = Match().phaseSerial;
    SwitchPhase(MatchPhase::BallInHand);
    EXPECT_TRUE(Match().isBallInHand);
    EXPECT_EQ(Match().PhaseFlagCount(), 1);
    EXPECT_EQ(Match().phaseSerial, serial + 1);
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

TEST_F(StopTest, AKickLandingAfterTheStopGivesDefendingForOneFrame) {
    GameManager& gm = LoadAndSetUp();
    MatchState& m = Match();
    gm.GameState(7);  // the user's clearance is in flight
    gm.timer = 0.5f;
    m.isLastTackle = true;
    Frame();
    ASSERT_TRUE(gm.isOkToEnd);
    // The stop spares flag 7, so the kick is still in flight after the half has ended.
    EXPECT_TRUE(m.isEnemyKickRePos);
    EXPECT_EQ(m.PhaseFlagCount(), 1);

    gm.GameState(3);  // the kick reaches the opponent's receiver
    EXPECT_TRUE(m.isDefending);
    // The half is still over, so this frame stops play again, and Defending, unlike the kick, is
    // cleared.
    Frame();
    EXPECT_EQ(m.PhaseFlagCount(), 0);
}

}  // namespace
