// The match record every in-match component reads: scores, the eight phase flags, tackle
// bookkeeping, and the practice and half-time flags. It outlives the match scene.
#pragma once

#include <cstdint>

#include "engine/Object.h"

class GameManager;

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
    eng::Ref<GameManager> instance;  // the controller of the current match scene; none once it is gone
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

    // How many phase flags are set; play keeps this at one (none once play has stopped).
    int PhaseFlagCount() const {
        return isRestart + isConversion + isBallInHand + isDefending + isKickRePos + isKickReStart +
               isEnemyConversion + isEnemyKickRePos;
    }

    bool operator==(const MatchState&) const = default;
};
