/*
 * Maps between screen pixels and world units about the object's position, with one scale taken
 * from the screen's height, so a wider screen shows more world.
 */
#include "engine/Camera.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace eng {

void Camera::Awake() {
    // The first camera to wake stays main; later ones do not displace it.
    if (!engine().MainCamera()) engine().SetMainCamera(this);
}

void Camera::OnDestroy() {
    // Another camera still in the scene takes over, so the game never finds itself without one.
    if (engine().MainCamera() == this) engine().SetMainCamera(engine().FindObjectOfType<Camera>());
}

float Camera::PixelsPerUnit() const {
    // A 600-pixel-high screen at size 5 gives 600 / 10 = 60; a size of zero or less gives 1.
    return orthographicSize > 0 ? engine().input.ScreenHeight() / (2 * orthographicSize) : 1.f;
}

bool Camera::Sees(Vec2 centre, float radius) const {
    const Input& input = engine().input;
    const float halfHeight = orthographicSize;
    const float halfWidth = input.ScreenHeight() > 0 ? orthographicSize * input.ScreenWidth() / input.ScreenHeight() : 0.f;
    const Vec2 offset = centre - gameObject().Position().xy();
    // Widening the view by the radius also admits discs just past a corner.
    return std::abs(offset.x) <= halfWidth + radius && std::abs(offset.y) <= halfHeight + radius;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Input& input = engine().input;
    const Vec2 centre = gameObject().Position().xy();
    const float unitsPerPixel = 1.f / PixelsPerUnit();
    // At 800 by 600 and 60 pixels per unit, x = 700 lands 300 / 60 = 5 units right of centre.
    return {centre.x + (screen.x - input.ScreenWidth() * 0.5f) * unitsPerPixel,
            centre.y + (screen.y - input.ScreenHeight() * 0.5f) * unitsPerPixel};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const Input& input = engine().input;
    const Vec2 centre = gameObject().Position().xy();
    const float ppu = PixelsPerUnit();
    return {(world.x - centre.x) * ppu + input.ScreenWidth() * 0.5f,
            (world.y - centre.y) * ppu + input.ScreenHeight() * 0.5f};
}

}  // namespace eng
