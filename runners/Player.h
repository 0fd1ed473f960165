// One of the user's five runners: runs under forces in attack and defence, walks to its spot for
// set pieces, and resolves its own tackles.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "runners/RunnerParts.h"

namespace eng {
class Animator;
class GameObject;
class RigidBody;
}  // namespace eng

class Player : public eng::Component {
public:
    // Tap markers sit this far nearer the viewer than the pitch, so a tap ray finds the marker
    // before a body, the ball or a try zone lying under the same point.
    static constexpr float kMarkerDepth = -1.0f;
    // Drag of the runner's body (mass 1): a steady force F gives a top speed of F / 0.8 units
    // per second, so the carrier's push of 5 crosses the 27-unit pitch from rest in about 5.5 s.
    static constexpr float kLinearDamping = 0.8f;

    int32_t playerOrder = 0;       // slot 0-4, given by the ball
    bool isClosestPlayer = false;  // elected by the ball every frame
    float actSpeed = 0;            // body velocity y, recorded in attack; leads passes
    float actSpeedX = 0;           // body velocity x
    RunFlag running{"isRunning"};  // its animator; "tackle" is fired on it by an opponent
    eng::GameObject* hand1 = nullptr;   // set in the scene, else the children "hand1", "hand2"
    eng::GameObject* hand2 = nullptr;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const eng::Contact& contact) override;
    void OnCollisionEnter(const eng::Contact& contact) override;
    void OnDisable() override;

    bool IsReady() const { return isReady; }
    eng::Vec2 Speed() const { return speed; }
    eng::Vec2 DefenceSpeed() const { return defenceSpeed; }
    eng::Vec2 LineSpot() const { return position; }
    eng::Vec2 RePos() const { return rePos; }
    eng::Vec2 TacklePos() const { return tacklePos; }
    int32_t TackleChance() const { return tackleChance; }
    eng::Color TeamColor() const { return teamColor; }
    float TmSpeed() const { return tmSpeed; }
    bool ConvOnce() const { return convOnce; }

private:
    using EndAction = void (Player::*)();

    // Per-frame work.
    void RecordVelocity();
    void ChooseSpeed();

    // Phase dispatch of one physics step.
    void StepBallInHand();
    void StepConversion();
    void StepDefending();

    void Begin(eng::Routine (Player::*move)()) { moves.Begin(*this, move); }
    // Moves the runner to `target` (along a curve pulled towards `control`, if given), then runs
    // `end`, and frees the runner for its next move.
    eng::Routine Glide(eng::Vec2 target, float seconds, eng::Ease ease, EndAction end,
                       std::optional<eng::Vec2> control = std::nullopt);

    // The set-piece moves.
    eng::Routine Move_Start();
    eng::Routine Move_Restart();
    eng::Routine Move_Try();
    eng::Routine Move_Conversion();
    eng::Routine Move_ReKick();
    eng::Routine Move_Game();
    eng::Routine Move_RePos();
    eng::Routine Move_Tackle();
    void ClearKickedGui();
    void EndDive();

    eng::Vec2 Spot(const std::vector<eng::Vec2>& formation) const;
    bool StartDive();
    void Tackle(eng::GameObject& carrier);
    void WinBall(eng::GameObject& carrier);
    void SetHitMarkerShown(bool shown);

    bool isReady = true;
    eng::Vec2 speed;
    eng::Vec2 defenceSpeed;
    float backDist = 0;
    float sideDist = 0;
    eng::Vec2 position;
    int32_t tackleChance = 0;
    eng::Vec2 rePos;
    eng::Vec2 tacklePos;
    eng::Color teamColor;
    MoveGuard moves;
    bool convOnce = false;
    eng::GameObject* hitOrb = nullptr;
    eng::RigidBody* _thisRB = nullptr;
    eng::GameObject* _thisTrans = nullptr;
    float tmSpeed = 1;
};
