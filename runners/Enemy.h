// One of the opponent's five runners: defends, attacks, passes and kicks on its own, tackles the
// user's ball carrier and walks to its spot for every set piece.
//
// Scene set-up it expects: a RigidBody and a trigger collider on the runner, a ShapeRenderer on
// the runner (tinted with the team colour), children "hand1" and "hand2" with ShapeRenderers
// (tinted with a skin colour), a child "hitObEn" (the tap marker, hidden here at start) and,
// optionally, an Animator with the flag "isEnemyRunning" and the trigger "enemy_tackle".
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "runners/RestingMove.h"

namespace eng {
class Animator;
class GameObject;
class RigidBody;
}  // namespace eng

class Player;

class Enemy : public eng::Component {
public:
    int32_t enemyOrder = 0;       // slot 0-4, given by the ball
    bool isClosestEnemy = false;  // elected by the ball every frame
    eng::Animator* enemyAnim = nullptr;  // "isEnemyRunning" set here; "enemy_tackle" fired by a user runner
    bool hasMoved = false;   // the carrier has made its one decision of this approach
    bool okToMove = false;   // this runner is the closest this frame: it may decide
    float enemySpeed = 0;    // body velocity y, recorded while the opponent has the ball
    float enemySpeedX = 0;   // body velocity x
    eng::GameObject* hitOrb = nullptr;  // "hitObEn", the tap marker for the user's kick-off
    eng::Vec2 kickStart;                // target of the last restart-type move
    eng::Vec2 defenceSpeed;   // pushes a defender up at the carrier
    eng::Vec2 defenceSpeed2;  // pushes a beaten defender back
    eng::Vec2 attackSpeed;    // pushes the runner while the opponent has the ball
    float backDist = 0;       // y of the Move_Hit target
    float sideDist = 0;       // x of the Move_Hit target
    eng::Vec2 position;       // the Move_Hit target
    int32_t tackleChance = 0;  // the last tackle roll
    float distToPlayer = 0;    // to the user's runner nearest the ball
    float enemyStep = 0;       // sideways step of the carrier; 0 running straight
    eng::Color enemyColor;
    bool isAnimating = false;  // a set-piece move is running
    float tackleDist = 2.0f;   // reach at which the closest defender closes in; set at each restart
    eng::Vec2 tacklePos;       // the Move_Tackle target
    float tackleTime = 0;      // how long the user's tackled carrier has been held
    eng::Ref<Player> tacklePlayer;  // the user's carrier this runner last tackled
    bool convOnce = false;     // the opponent's conversion kick has been set up by this runner
    int32_t tackleLimit = 5;
    bool runOnce = false;      // mirror of "isEnemyRunning", so the flag is written on change only
    eng::GameObject* hand1 = nullptr;  // set in the scene, else the children "hand1", "hand2"
    eng::GameObject* hand2 = nullptr;
    eng::Color32 skin1{191, 123, 0, 255};
    eng::Color32 skin2{158, 111, 69, 255};
    eng::Color32 skin3{88, 58, 31, 255};
    eng::Color32 skin4{255, 226, 163, 255};
    float enSpeed = 1;  // the opponent's speed rating

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const eng::Contact& contact) override;
    void OnTriggerExit(const eng::Contact& contact) override;
    void OnDisable() override;

    // Timed sequences of the carrier's sideways steps.
    eng::Routine InStep(int32_t stepDir);
    eng::Routine SideStep();

    // The set-piece moves; each sets isAnimating for its whole length.
    eng::Routine Move_Start();
    eng::Routine Move_Try();
    eng::Routine Move_Restart();
    eng::Routine Move_ReTry();
    eng::Routine Move_ReKick();
    eng::Routine Move_Kicker();
    eng::Routine Move_Game();
    eng::Routine Move_Tackle();
    eng::Routine Move_Hit();

private:
    // Per-frame work, in its order.
    void ClampToPitch();
    void MeasureDistToPlayer();
    void CountHoldTime();
    void RecordVelocity();
    void ChooseAttackSpeed();
    void DecideWithBall();
    void TakeOpponentPass();

    // Phase dispatch of one physics step.
    void StepBallInHand();
    void StepDefending();
    void StepEnemyConversion();

    void Tackle(eng::GameObject& carrier);
    // The ball changes hands from the user's `carrier` (none if it has gone) to this runner;
    // `heldTooLong` for the 5 s hold rather than a won roll.
    void WinBall(eng::GameObject* carrier, bool heldTooLong);
    // Move_Hit's completion: the runner named to receive takes the pass from the held carrier.
    void PassFromTackle();
    void PlayHitSound();
    void RaiseDust();
    void SetRunning(bool running);
    void SetHitMarkerShown(bool shown);

    // Starts a move unless one is running.
    void Begin(eng::Routine (Enemy::*move)());
    // Tweens the runner to the target inside the pitch, where it rests; a target of none
    // completes at once.
    RestingMove GlideTo(std::optional<eng::Vec2> target, float seconds, eng::Ease ease);
    bool IsConversionKicker() const;
    eng::Vec2 Position2() const;
    bool IsBehindBall() const;

    eng::RigidBody* _thisRB = nullptr;
};
