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
#include "runners/RunnerParts.h"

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
    RunFlag running{"isEnemyRunning"};  // its animator; "enemy_tackle" is fired on it by a user runner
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
    MoveGuard moves;           // one set-piece move at a time
    float tackleDist = 2.0f;   // reach at which the closest defender closes in; set at each restart
    eng::Vec2 tacklePos;       // the Move_Tackle target
    float tackleTime = 0;      // how long the user's tackled carrier has been held
    eng::Ref<Player> tacklePlayer;  // the user's carrier this runner last tackled
    bool convOnce = false;     // the opponent's conversion kick has been set up by this runner
    int32_t tackleLimit = 5;
    eng::GameObject* hand1 = nullptr;  // set in the scene, else the children "hand1", "hand2"
    eng::GameObject* hand2 = nullptr;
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

private:
    // The set-piece moves, started through `moves`; each frees it as it ends.
    eng::Routine Move_Start();
    eng::Routine Move_Try();
    eng::Routine Move_Restart();
    eng::Routine Move_ReTry();
    eng::Routine Move_ReKick();
    eng::Routine Move_Kicker();
    eng::Routine Move_Game();
    eng::Routine Move_Tackle();
    eng::Routine Move_Hit();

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
    void SetHitMarkerShown(bool shown);

    void Begin(eng::Routine (Enemy::*move)()) { moves.Begin(*this, move); }
    // Tweens the runner to the target inside the pitch, where it rests; a target of none
    // completes at once.
    RestingMove GlideTo(std::optional<eng::Vec2> target, float seconds, eng::Ease ease);
    bool IsConversionKicker() const;
    eng::Vec2 Position2() const;
    bool IsBehindBall() const;

    eng::RigidBody* _thisRB = nullptr;
};
