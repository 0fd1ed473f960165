// A short fading trail behind an object that moves fast, such as the ball in a pass or a kick:
// its last few places, each drawn as a smaller, fainter copy of one shape. Set on the moving
// object; the trail is drawn by an object of its own, made in the same scene, which stays put
// while the places it shows are in the world.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ShapeRenderer.h"

class MotionTrail : public eng::Component {
public:
    static constexpr int kMarks = 7;  // places kept, one a frame

    eng::ShapePart look;            // the newest mark, in world units
    float minSpeed = 6.5f;          // world units a second below which the object leaves no trail
    float oldestShare = 0.35f;      // the size and opacity of the oldest mark, as shares of the newest's
    int sortingOrder = 0;

    void Start() override;
    void Update() override;
    // A hidden object leaves no trail where it stood.
    void OnDisable() override;

private:
    struct Place {
        eng::Vec2 at;
        bool fast = false;  // reached at trail speed
    };

    void Show();

    std::array<Place, kMarks> places_{};  // newest first
    eng::Ref<eng::ShapeRenderer> renderer_;
};
