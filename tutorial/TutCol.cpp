/*
 * Passes a runner's entry into a trigger zone on to its TutPlayer, with isTry choosing try or
 * collision.
 */
#include "tutorial/TutCol.h"

#include "engine/Object.h"
#include "tutorial/TutPlayer.h"

void TutCol::OnTriggerEnter(const eng::Contact& contact) {
    if (contact.Name() != kRunnerName) return;
    TutPlayer* runner = contact.other.GetComponent<TutPlayer>();
    if (!runner) return;
    if (isTry)
        runner->TutTry();
    else
        runner->TutCollide();
}
