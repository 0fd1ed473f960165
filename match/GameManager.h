// The match controller: the spine of a match scene. It sits on the camera object, switches the
// match phase, runs the half clock and the camera, and draws the HUD.
#pragma once

#include "engine/Component.h"
#include "match/MatchState.h"

class GameManager : public eng::Component {
public:
    static inline MatchState matchState;
    bool newKickReady = false;  // the user's runner may take the conversion kick (set at a try)

    // Switches phase: 0-7 set that phase's flag alone; any other number clears seven of them
    // and leaves isEnemyKickRePos as it was.
    void GameState(int counter);
};
