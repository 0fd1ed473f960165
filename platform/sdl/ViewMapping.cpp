/*
 * Turns points into pixels as an origin plus a scaled offset, with the y sign flipping world space
 * to y down.
 */
#include "platform/sdl/ViewMapping.h"

#include <cmath>
#include <numbers>

namespace plat {

ViewMapping ViewMapping::World(eng::Vec2 cameraCenter, float cameraSize, eng::Vec2 screenSize) {
    // A size of zero or less falls back to one pixel per unit instead of dividing by zero; size 12
    // on a 1080-pixel-high screen gives 1080 / 24 = 45.
    const float scale = cameraSize > 0 ? screenSize.y / (2 * cameraSize) : 1.f;
    const eng::Vec2 middle = screenSize * 0.5f;
    return ViewMapping({middle.x - cameraCenter.x * scale, middle.y + cameraCenter.y * scale}, scale, -1.f);
}

eng::Vec2 ViewMapping::Pan(eng::Vec2 cameraCenter, float cameraSize, eng::Vec2 screenSize) {
    const float scale = World({0, 0}, cameraSize, screenSize).Scale();
    return {-cameraCenter.x * scale, cameraCenter.y * scale};
}

ViewMapping ViewMapping::Screen() { return ViewMapping({0, 0}, 1.f, 1.f); }

eng::Vec2 ViewMapping::ToPixels(eng::Vec2 point) const {
    return {origin_.x + point.x * scale_, origin_.y + ySign_ * point.y * scale_};
}

eng::Vec2 ViewMapping::AxisX(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    return {std::cos(radians), std::sin(radians)};
}

eng::Vec2 ViewMapping::AxisY(float degrees) {
    const eng::Vec2 x = AxisX(degrees);
    // AxisX turned a quarter counter-clockwise: at 90 degrees the axes are about (0, 1) and (-1,
    // 0).
    return {-x.y, x.x};
}

}  // namespace plat
