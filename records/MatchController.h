// The match controller as the match's other components see it: the one way to change phase, and
// whether the user's conversion kick may be taken. The match scene's controller implements it and
// stores itself in the match record's `instance`.
#pragma once

#include "engine/Component.h"
#include "records/Records.h"

class MatchController : public eng::Component {
public:
    bool newKickReady = false;  // the user's runner may take the conversion kick (set at a try)

    // Switches phase: 0-7 set that phase's flag alone; Stop clears seven of them and leaves
    // isEnemyKickRePos as it was.
    virtual void GameState(MatchPhase phase) = 0;
};

// The one way the match's components change phase: through the current match controller,
// logging an error when the scene has none.
void SwitchPhase(MatchPhase phase);
