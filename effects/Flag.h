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
    eng::Cloth* cloth_1 = nullptr;  // the child "cloth1": shows calm and wind down the pitch
    eng::Cloth* cloth_2 = nullptr;  // the child "cloth2": shows wind up the pitch

    // Hangs the two banners on a corner pole and adds the flag; `outward` is +1 on the right
    // touchline and -1 on the left, and the banners stream in over the in-goal, away from it.
    static Flag& AddTo(eng::GameObject& pole, float outward);

    void Start() override;
    void Update() override;

private:
    void ShowWind(float windDir);
};
