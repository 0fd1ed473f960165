// The orthographic main camera: its object's position is the centre of the view.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Camera : public Component {
public:
    float orthographicSize = 5;  // half the visible height, in world units
    Color background{0.1f, 0.1f, 0.1f, 1};

    void Awake() override;
    void OnDestroy() override;

    // Screen points are pixels with the origin at the bottom left.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    float PixelsPerUnit() const;
    // Whether any of the world disc lies in view.
    bool Sees(Vec2 centre, float radius) const;
};

}  // namespace eng
