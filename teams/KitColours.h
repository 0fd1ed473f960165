// The colours of a team's kit beyond its shirt: a trim that contrasts with the shirt, and an edge
// that keeps a shirt that melts into the grass standing out from it.
#pragma once

#include "engine/Ink.h"
#include "engine/Math.h"

class KitColours {
public:
    // Near-black navy for light shirts, white for dark ones, whichever stands out more: the collar,
    // hoop and socks, and the ink that outlines the team's colour wherever it is written.
    static eng::Color Contrasting(eng::Color32 colour);
    // Perceived difference of two colours (CIE76 delta E in CIELAB): about 2 is just noticeable,
    // 100 is black against white.
    static float Difference(eng::Color a, eng::Color b);
    // True when a shirt is too like the grass to be told from it at a glance: green on green.
    static bool MeltsInto(eng::Color32 shirt, eng::Color grass);

    static constexpr eng::Color kDarkTrim = eng::Ink::kDark;
    static constexpr eng::Color kLightTrim = eng::Ink::kLight;
    // Below this difference a shirt needs its edge drawn in the trim colour to stand out.
    static constexpr float kStandsApart = 60;
};
