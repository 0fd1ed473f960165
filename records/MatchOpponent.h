// The opponent of the latest match, by name and the shirt it wore, kept for the ad break after it:
// at full time the team record already names the next opponent.
#pragma once

#include <string>

#include "engine/Math.h"

struct MatchOpponent {
    std::string name;  // empty before the first match of the run
    eng::Color32 colour;  // the shirt worn, its first kit or its second
};
