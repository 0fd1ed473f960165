// Reading one colour on another: relative luminance and contrast ratio as the web's accessibility
// guidelines define them, and the dark or light ink that stands out from a colour. Tinted text is
// lettered in that ink on a chip of its colour, so it reads on any ground; kits take their trim
// from it.
#pragma once

#include "engine/Math.h"

namespace eng {

class Ink {
public:
    // An sRGB channel (0 to 1) in linear light.
    static float Linear(float channel);
    // A channel in linear light back to sRGB, clamped to 0 to 1.
    static float Encoded(float linear);
    // Relative luminance, 0 for black to 1 for white (sRGB weights on linear channels).
    static float Luminance(Color colour);
    // Contrast ratio of two colours, 1 (none) to 21 (black on white); alpha is not looked at.
    static float Contrast(Color a, Color b);
    // kDark for light colours, kLight for dark ones, whichever stands out more.
    static Color Contrasting(Color colour);
    // `top` laid over `ground` with its alpha: the colour the eye sees.
    static Color Over(Color top, Color ground);

    // Contrast of large text that reads at a glance.
    static constexpr float kReadable = 3;
    static constexpr Color kDark{0.07f, 0.09f, 0.16f, 1};  // near-black navy
    static constexpr Color kLight{0.97f, 0.97f, 0.95f, 1};
};

}  // namespace eng
