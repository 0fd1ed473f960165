// The second colour of a team's kit: a trim that contrasts with the shirt, and the backing that
// a team colour is written on, so that light and dark nations alike read on grass and on panels.
#pragma once

#include "engine/Math.h"

class KitColours {
public:
    // Relative luminance, 0 for black to 1 for white (sRGB weights on linear channels).
    static float Luminance(eng::Color colour);
    // Contrast ratio of two colours, 1 (none) to 21 (black on white).
    static float Contrast(eng::Color a, eng::Color b);
    // Near-black navy for light colours, white for dark ones, whichever stands out more: the
    // trim of a shirt, and the chip or outline a team colour is written on.
    static eng::Color Contrasting(eng::Color32 colour);

    static constexpr eng::Color kDarkTrim{0.07f, 0.09f, 0.16f, 1};
    static constexpr eng::Color kLightTrim{0.97f, 0.97f, 0.95f, 1};
};
