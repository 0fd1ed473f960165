// A player's reaction time: the bot acts on a cue only once it has lasted a drawn number of
// frames, and a cue that goes away before then is forgotten.
#pragma once

#include "engine/Random.h"

class Reaction {
public:
    // The delay is drawn uniformly from [minFrames, maxFrames] for each new cue.
    Reaction(int minFrames, int maxFrames) : min_(minFrames), max_(maxFrames) {}

    // Called once a frame with whether the cue is there; true once it has waited long enough,
    // and on every later frame while the cue lasts.
    bool Ready(bool cue, eng::Random& random);
    void Reset() { waited_ = -1; }

private:
    int min_, max_;
    int delay_ = 0;
    int waited_ = -1;  // frames the current cue has lasted; -1 with no cue
};
