#include <gtest/gtest.h>

#include <array>

#include "match/GameManager.h"
#include "tests/match/MatchFixture.h"

namespace {

using Flag = bool MatchState::*;

// The phase flags by phase number 0-7.
constexpr std::array<Flag, 8> kPhaseFlags = {
    &MatchState::isRestart,    &MatchState::isConversion,      &MatchState::isBallInHand,  &MatchState::isDefending,
    &MatchState::isKickRePos,  &MatchState::isEnemyConversion, &MatchState::isKickReStart, &MatchState::isEnemyKickRePos,
};

void SetAllPhases(MatchState& m, bool on) {
    for (Flag flag : kPhaseFlags) m.*flag = on;
}

class GameStateTest : public testing::Test {
protected:
    GameStateTest() { GameManager::matchState = MatchState{}; }
    GameManager controller;  // switching phase needs no scene
    MatchState& m = GameManager::matchState;
};

TEST_F(GameStateTest, EachPhaseNumberSetsItsFlagAlone) {
    for (int phase = 0; phase < 8; ++phase) {
        for (bool before : {false, true}) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << ", flags before " << before);
            SetAllPhases(m, before);
            controller.GameState(phase);
            EXPECT_EQ(m.PhaseFlagCount(), 1);
            EXPECT_TRUE(m.*kPhaseFlags[static_cast<size_t>(phase)]);
        }
    }
}

TEST_F(GameStateTest, OtherNumbersClearSevenFlagsAndKeepTheUserKickInFlight) {
    for (int counter : {10, 8, 11, -1, -10}) {
        for (bool kickInFlight : {false, true}) {
            SCOPED_TRACE(testing::Message() << "counter " << counter << ", kick in flight " << kickInFlight);
            SetAllPhases(m, true);
            m.isEnemyKickRePos = kickInFlight;
            controller.GameState(counter);
            EXPECT_EQ(m.PhaseFlagCount(), kickInFlight ? 1 : 0);
            EXPECT_EQ(m.isEnemyKickRePos, kickInFlight);
        }
    }
}

TEST_F(GameStateTest, LeavesTackleAndGuiFlagsAlone) {
    m.isTackle = m.isLastTackle = m.isReadyGUIEnemy = m.isKickedGUI = m.guiOnce = true;
    m.tackleCount = 3;
    for (int counter : {0, 2, 4, 7, 10}) controller.GameState(counter);
    EXPECT_TRUE(m.isTackle && m.isLastTackle && m.isReadyGUIEnemy && m.isKickedGUI && m.guiOnce);
    EXPECT_EQ(m.tackleCount, 3);
}

using StopTest = matchtest::MatchTest;

TEST_F(StopTest, AKickLandingAfterTheStopGivesDefendingForOneFrame) {
    GameManager& gm = LoadAndSetUp();
    MatchState& m = GameManager::matchState;
    gm.GameState(7);  // the user's clearance is in flight
    gm.timer = 0.5f;
    m.isLastTackle = true;
    Frame();
    ASSERT_TRUE(gm.isOkToEnd);
    EXPECT_TRUE(m.isEnemyKickRePos);
    EXPECT_EQ(m.PhaseFlagCount(), 1);

    gm.GameState(3);  // the kick reaches the opponent's receiver
    EXPECT_TRUE(m.isDefending);
    Frame();
    EXPECT_EQ(m.PhaseFlagCount(), 0);
}

}  // namespace
