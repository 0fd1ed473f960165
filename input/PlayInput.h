// The input handler: turns the user's touches into passes, steering, tackles, kicks and
// conversions, and keeps the select circle under the right runner.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "records/InputState.h"

namespace eng {
struct Touch;
}

class PlayInput : public eng::Component {
public:

    static constexpr const char* kPlayerMarker = "hitOb";
    static constexpr const char* kEnemyMarker = "hitObEn";
    static constexpr eng::Vec3 kParkedCircle{-20, 0, 0};  // off the pitch
    static constexpr eng::Color kCircleRed = eng::Color::White();  // the sprite is red
    static constexpr eng::Color kCircleBlue{0, 0, 1, 1};

    // The red marker circle under the carrier or the would-be tackler; set in the scene.
    eng::Ref<eng::GameObject> selectCircle;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsFirstKick() const { return isFirstKick; }
    float PassAdjust() const { return passAdjust; }
    float PassAdjust2() const { return passAdjust2; }

private:
    // Step one: kick-off phases.
    void KickOffTap();
    void DrawWind();
    // Step two: the phase's gestures.
    void AttackStep();
    void ConversionStep();
    void DefenceStep();
    void TryClearance();
    void OneTouch(const eng::Touch& touch);
    void TryPass(eng::GameObject& marker, bool tapBegins);
    void HoldCorner(eng::Vec2 touch);
    void OpponentClearance();
    bool TouchesArePlays() const;

    // The runner's tap marker under a screen point, or none.
    eng::GameObject* MarkerAt(eng::Vec2 screen) const;
    bool ScreenToWorld(eng::Vec2 screen, eng::Vec2& world) const;

    // The select circle.
    void ParkCircle();
    void CircleUnder(eng::GameObject& runner, bool resetScale);
    void TintCircle(eng::Color tint);

    bool colourChangeOnce = false;
    float passAdjust = 0;
    float passAdjust2 = 0;
    bool isFirstKick = false;
};
