#include "match/GameManager.h"

void GameManager::GameState(int counter) {
    MatchState& m = matchState;
    m.isRestart = counter == 0;
    m.isConversion = counter == 1;
    m.isBallInHand = counter == 2;
    m.isDefending = counter == 3;
    m.isKickRePos = counter == 4;
    m.isEnemyConversion = counter == 5;
    m.isKickReStart = counter == 6;
    // A stop leaves a user kick in flight to land; only 0-7 touch this flag.
    if (counter >= 0 && counter <= 7) m.isEnemyKickRePos = counter == 7;
}
