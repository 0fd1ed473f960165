// A corner flag of two cloth banners that shows the wind's direction and strength once during
// each of the user's conversion kicks.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Cloth;
class GameObject;
}

class Flag : public eng::Component {
public:
    static constexpr float kWindToAcceleration = 10;

    eng::Vec3 thisPos;
    float thisRot = 0;
    bool doOnce = false;
    eng::Cloth* cloth_1 = nullptr;  // the child "cloth1": shows a calm and a wind to the right
    eng::Cloth* cloth_2 = nullptr;  // the child "cloth2": shows a wind to the left

    // How far the staff rises up the screen from its foot, like the posts seen from the stand.
    static constexpr float kStaffHeight = 1.3f;

    // Hangs the two banners at the head of a corner pole's staff and adds the flag.
    static Flag& AddTo(eng::GameObject& pole);

    void Start() override;
    void Update() override;

private:
    void ShowWind(float windDir);
};
