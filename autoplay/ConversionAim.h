// The geometry of the bot's conversion swipe. The kick flies from the ball, pulled towards where
// the swipe began, to where it was released less the wind; so the bot starts the swipe on its
// line of aim and adds its own reading of the wind to the release point.
#pragma once

#include "engine/Math.h"

class ConversionAim {
public:
    struct Swipe {
        eng::Vec2 from, to;  // world points
    };

    // The swipe ends this far beyond the posts' line, so the flight passes through it.
    static constexpr float kReleaseBeyond = 1.0f;
    // The swipe starts this share of the way from the ball to its end.
    static constexpr float kStartShare = 0.15f;
    static constexpr float kMinRise = 0.5f;

    // A swipe that sends the ball across the posts' line (y = postsY) at aimX when the wind is
    // windGuess.
    static Swipe Plan(eng::Vec2 ball, float aimX, float postsY, float windGuess);
    // Where a kick along `swipe` crosses the posts' line in the wind `windDir`; the ball's x at
    // the end of the flight when the flight never reaches that line.
    static float CrossingX(eng::Vec2 ball, Swipe swipe, float windDir, float postsY);
};
