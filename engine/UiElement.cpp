/*
 * Places a UI element relative to the nearest canvas at or above its object, and tests points
 * against its box.
 */
#include "engine/UiElement.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/UiCanvas.h"

namespace eng {

namespace {
UiCanvas* CanvasOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<UiCanvas>()) return canvas;
    return nullptr;
}
}  // namespace

Vec2 UiElement::CanvasCentre() const {
    const UiCanvas* canvas = CanvasOf(gameObject());
    // Subtracting the canvas object's own position lets it stand anywhere in the world; without a
    // canvas the world position is used.
    const Vec2 origin = canvas ? canvas->gameObject().Position().xy() : Vec2();
    return gameObject().Position().xy() - origin;
}

// Points on the edge count as inside.
bool UiElement::Contains(Vec2 p) const {
    const Vec2 c = CanvasCentre();
    return std::abs(p.x - c.x) <= size.x * 0.5f && std::abs(p.y - c.y) <= size.y * 0.5f;
}

}  // namespace eng
