/*
 * Converts channels between sRGB and linear light, and builds on that the luminance, the contrast
 * ratio and the choice of ink.
 */
#include "engine/Ink.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Ink::Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Ink::Encoded(float linear) {
    const float c = Clamp01(linear);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

float Ink::Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float Ink::Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A tie goes to the dark ink.
Color Ink::Contrasting(Color colour) { return Contrast(colour, kDark) >= Contrast(colour, kLight) ? kDark : kLight; }

Color Ink::Over(Color top, Color ground) {
    // The ground counts as opaque, whatever its alpha.
    const float a = Clamp01(top.a);
    return {top.r * a + ground.r * (1 - a), top.g * a + ground.g * (1 - a), top.b * a + ground.b * (1 - a), 1};
}

}  // namespace eng
