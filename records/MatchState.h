// The match record every in-match component reads: scores, the eight phase flags, tackle
// bookkeeping, and the practice and half-time flags. It outlives the match scene.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Object.h"

class MatchController;

// The numbers GameState accepts; 10 stops play.
enum class MatchPhase : int32_t {
    Restart = 0,
    Conversion = 1,
    BallInHand = 2,
    Defending = 3,
    KickRePos = 4,
    EnemyConversion = 5,
    KickReStart = 6,
    EnemyKickRePos = 7,
    Stop = 10,
};

struct MatchState {
    eng::Ref<MatchController> instance;  // the controller of the current match scene; none once it is gone
    bool isPractice = false;
    int32_t score = 0;
    int32_t scoreEnemy = 0;
    int32_t tackleCount = 0;
    bool isRestart = false;          // phase 0
    bool isConversion = false;       // phase 1
    bool isBallInHand = false;       // phase 2
    bool isDefending = false;        // phase 3
    bool isKickRePos = false;        // phase 4
    bool isKickReStart = false;      // phase 6
    bool isEnemyConversion = false;  // phase 5
    bool isEnemyKickRePos = false;   // phase 7
    bool isTackle = false;
    bool isReadyGUIEnemy = false;
    bool isKickedGUI = false;
    bool isHalfTime = false;
    bool isLastTackle = false;
    bool guiOnce = false;
    // Counts the changes of phase, so that a component watching it does its entry work once.
    uint32_t phaseSerial = 0;

    // How many phase flags are set; play keeps this at one (none once play has stopped).
    int PhaseFlagCount() const;
    // The phase whose flag is set; Stop with none.
    MatchPhase Phase() const;

    bool operator==(const MatchState&) const = default;
};

// The phase flags by phase number 0-7.
inline constexpr std::array<bool MatchState::*, 8> kPhaseFlags{
    &MatchState::isRestart,    &MatchState::isConversion,      &MatchState::isBallInHand,  &MatchState::isDefending,
    &MatchState::isKickRePos,  &MatchState::isEnemyConversion, &MatchState::isKickReStart, &MatchState::isEnemyKickRePos,
};

inline int MatchState::PhaseFlagCount() const {
    int count = 0;
    for (bool MatchState::*flag : kPhaseFlags) count += this->*flag;
    return count;
}

inline MatchPhase MatchState::Phase() const {
    for (size_t number = 0; number < kPhaseFlags.size(); ++number)
        if (this->*kPhaseFlags[number]) return static_cast<MatchPhase>(number);
    return MatchPhase::Stop;
}
