/*
 * Judges whether two colours look alike by converting both to CIELAB and taking the straight-line
 * distance between them. A shirt melts into the grass when that distance falls below kStandsApart.
 */
#include "teams/KitColours.h"

#include <array>
#include <cmath>

namespace {

// sRGB to CIELAB under the D65 white.
std::array<float, 3> Lab(eng::Color c) {
    const float r = eng::Ink::Linear(c.r), g = eng::Ink::Linear(c.g), b = eng::Ink::Linear(c.b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    // The straight segment takes over near black, where the cube root grows too steep. f(0) is
    // 16/116, which makes the lightness of black exactly 0.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116.f; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

eng::Color KitColours::Contrasting(eng::Color32 colour) { return eng::Ink::Contrasting(colour.ToColor()); }

float KitColours::Difference(eng::Color a, eng::Color b) {
    const auto la = Lab(a), lb = Lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

bool KitColours::MeltsInto(eng::Color32 shirt, eng::Color grass) { return Difference(shirt.ToColor(), grass) < kStandsApart; }
