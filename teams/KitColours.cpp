#include "teams/KitColours.h"

#include <algorithm>
#include <cmath>

namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float KitColours::Luminance(eng::Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float KitColours::Contrast(eng::Color a, eng::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

eng::Color KitColours::Contrasting(eng::Color32 colour) {
    const eng::Color c = colour.ToColor();
    return Contrast(c, kDarkTrim) >= Contrast(c, kLightTrim) ? kDarkTrim : kLightTrim;
}
