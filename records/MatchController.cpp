/*
 * Looks up the controller on each call; without one, the phase flags stay unchanged.
 */
#include "records/MatchController.h"

#include "engine/Log.h"

void SwitchPhase(MatchPhase phase) {
    if (MatchController* controller = Match().instance.get())
        controller->GameState(phase);
    else
        eng::Log::Error("No match controller to change the phase");
}
