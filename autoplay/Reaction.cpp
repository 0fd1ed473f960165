/*
 * Draws a delay on a cue's first frame, then counts calls against it: a delay of 12 gives true
 * from the 13th.
 */
#include "autoplay/Reaction.h"

bool Reaction::Ready(bool cue, eng::Random& random) {
    if (!cue) {
        waited_ = -1;
        return false;
    }
    if (waited_ < 0) {
        delay_ = random.Range(min_, max_ + 1);
        waited_ = 0;
    }
    return waited_++ >= delay_;
}
