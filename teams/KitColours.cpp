/*
 * Two colours are compared by turning each into CIELAB and measuring the straight line between
 * them. Colour-blind sight is simulated beforehand, by a matrix on linear light whose result is
 * encoded back to an ordinary colour, so one measure serves every vision. The least difference
 * takes the worst vision, while the grass test asks normal sight only.
 */
#include "teams/KitColours.h"

#include <algorithm>
#include <cmath>

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Dichromacy at full severity after Machado, Oliveira and Fernandes (2009), applied to linear sRGB.
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
// Each row sums to 1 but for rounding, as in the matrix above, so greys stay grey.
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};

// sRGB to CIELAB under the D65 white.
std::array<float, 3> Lab(eng::Color c) {
    const float r = eng::Ink::Linear(c.r), g = eng::Ink::Linear(c.g), b = eng::Ink::Linear(c.b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    // The straight piece keeps the slope finite near black, where a cube root grows infinitely
    // steep; the two meet at about 0.207 when t is 0.008856.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116.f; };
    // White has f = 1 throughout, giving L 100 with a and b at 0.
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

eng::Color Transformed(eng::Color c, const Matrix& m) {
    const std::array<float, 3> linear{eng::Ink::Linear(c.r), eng::Ink::Linear(c.g), eng::Ink::Linear(c.b)};
    std::array<float, 3> seen{};
    for (size_t row = 0; row < 3; ++row)
        seen[row] = m[row][0] * linear[0] + m[row][1] * linear[1] + m[row][2] * linear[2];
    return {eng::Ink::Encoded(seen[0]), eng::Ink::Encoded(seen[1]), eng::Ink::Encoded(seen[2]), c.a};
}

}  // namespace

eng::Color KitColours::Contrasting(eng::Color32 colour) { return eng::Ink::Contrasting(colour.ToColor()); }

float KitColours::Difference(eng::Color a, eng::Color b) {
    const auto la = Lab(a), lb = Lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

eng::Color KitColours::SeenWith(eng::Color colour, Vision vision) {
    switch (vision) {
        case Vision::Deuteranopia: return Transformed(colour, kDeuteranopia);
        case Vision::Protanopia: return Transformed(colour, kProtanopia);
        case Vision::Normal: break;
    }
    return colour;
}

float KitColours::LeastDifference(eng::Color a, eng::Color b) {
    float least = Difference(a, b);
    // Both colours pass through the same vision, since one pair of eyes sees both.
    for (const Vision vision : kVisions) least = std::min(least, Difference(SeenWith(a, vision), SeenWith(b, vision)));
    return least;
}

bool KitColours::MeltsInto(eng::Color32 shirt, eng::Color grass) { return Difference(shirt.ToColor(), grass) < kStandsApart; }
