#include "autoplay/ConversionAim.h"

namespace {

eng::Vec2 Bezier(eng::Vec2 a, eng::Vec2 control, eng::Vec2 b, float t) {
    const float u = 1 - t;
    return a * (u * u) + control * (2 * u * t) + b * (t * t);
}

}  // namespace

ConversionAim::Swipe ConversionAim::Plan(eng::Vec2 ball, float aimX, float postsY, float windGuess) {
    const float endY = postsY + kReleaseBeyond;
    // The line of aim, stretched to endY; a ball on the posts' line itself just kicks ahead.
    const float rise = postsY - ball.y;
    const float along = rise > kMinRise ? (endY - ball.y) / rise : 1;
    const eng::Vec2 end{ball.x + (aimX - ball.x) * along, endY};
    return {eng::Lerp(ball, end, kStartShare), {end.x + windGuess, end.y}};
}

float ConversionAim::CrossingX(eng::Vec2 ball, Swipe swipe, float windDir, float postsY) {
    const eng::Vec2 end{swipe.to.x - windDir, swipe.to.y};
    if (end.y < postsY) return end.x;
    // The flight's y grows along the curve while the swipe starts between the ball and its end.
    float low = 0, high = 1;
    for (int i = 0; i < 40; ++i) {
        const float mid = (low + high) * 0.5f;
        (Bezier(ball, swipe.from, end, mid).y < postsY ? low : high) = mid;
    }
    return Bezier(ball, swipe.from, end, (low + high) * 0.5f).x;
}
