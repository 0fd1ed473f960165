// The look of the cards at the break and at full time: opaque faces, the band that carries the
// score, the gold of titles and of the way on, the red of a knock-out and the trophy's metal. Set
// by the scene; these defaults only keep a scene that sets none readable.
#pragma once

#include "engine/Math.h"

struct BreakCardLook {
    eng::Color face{0.1f, 0.1f, 0.1f, 1};
    eng::Color rim{1, 1, 1, 0.9f};
    eng::Color band{0, 0, 0, 1};
    eng::Color ink{1, 1, 1, 1};          // text on the face and the band
    eng::Color faintInk{1, 1, 1, 0.65f};  // the figures' names
    eng::Color gold{1, 0.8f, 0.2f, 1};   // titles, the way on, a reached stage
    eng::Color goldInk{0, 0, 0, 1};      // text on gold
    eng::Color knockedOut{0.9f, 0.15f, 0.15f, 1};
    eng::Color shadow{0, 0, 0, 0.3f};
    eng::Color trophyShade{0.75f, 0.52f, 0.08f, 1};
    eng::Color trophyShine{1, 0.95f, 0.75f, 1};
};
