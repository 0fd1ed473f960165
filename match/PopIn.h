// How the HUD's short messages and the cards' pictures pop in: from small, a little past their
// size, then settling. One curve, so everything that appears on the match screen moves alike.
#pragma once

#include <algorithm>

#include "engine/Math.h"

inline constexpr float kPopSeconds = 0.3f;
inline constexpr float kPopPeak = 1.15f;

// The scale `seconds` after appearing.
inline float PopScale(float seconds) {
    if (seconds >= kPopSeconds) return 1;
    const float t = std::max(seconds, 0.f) / kPopSeconds;
    // Ease-out from 0.6 towards the overshoot over the first two thirds, back to 1 after.
    if (t < 2.f / 3) {
        const float u = t * 1.5f;
        return eng::Lerp(0.6f, kPopPeak, 1 - (1 - u) * (1 - u));
    }
    return eng::Lerp(kPopPeak, 1.f, (t - 2.f / 3) * 3);
}
