// The ball: the hub of play. It publishes its position, elects the closest runner of each side,
// keeps itself in the carrier's hands or on the kick-off spot, and flies passes and kicks.
//
// Scene set-up it expects: a kinematic RigidBody on the ball object (so that the contacts of its
// children count as the ball's and never reach the runner carrying it), a collider, a child
// "ball" (the sprite) and a child "kickhit" (a trigger that meets the "posts" during a
// conversion flight). An Animator on the ball or a child plays the triggers "kick" and "conv".
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "records/BallState.h"
#include "records/MatchState.h"

namespace eng {
class Animator;
}

class Ball : public eng::Component {
public:

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(const eng::Contact& contact) override;
    void OnCollisionEnter(const eng::Contact& contact) override;

    // Rebuilds the six formation lists from the pitch width and the ball's y.
    void Start_Postions();

    // The opponent runner who receives the opponent's next pass, after any pass; `closest` is the
    // opponent nearest the ball by x.
    static int32_t PassOrderAfterPass(int32_t closest);
    // The same after the user's kick to opponent `receiver`.
    static int32_t PassOrderAfterKick(int32_t receiver, int32_t closest);
    // Whether the end of a conversion may end the half: not in the second half of a tournament
    // match with level scores, where play must go on until the tie is broken.
    static bool ConversionEndsPassage();

private:
    // Which side's runners an election runs over.
    enum class Side { User, Opponent };

    void ElectClosestEnemy();
    void ElectClosestPlayer();
    // Index of the runner of `side` nearest the ball (lowest index on ties), or -1 for none.
    int ElectClosest(Side side, bool acrossOnly);
    void PlaceByPhase();
    void PullIntoHands(eng::Vec2 hold);
    void WaitOnKickOffSpot(eng::Vec2 spot);
    void HoldForConversion(eng::Vec2 hold);
    void TriggerConversionKick();
    void TriggerPass();
    // A pass leaves only from inside the try line it is played towards.
    bool PassMayLeave() const;
    void HoldInTackle();
    void SwapCarrier();

    void IgnoreRunner(const eng::Contact& contact);
    void AwardConversion(const eng::Contact& contact);

    void FindRunners();
    void ColourSpectators();
    bool Unloading() const;
    void AttachTo(eng::GameObject& runner);
    int RunnerCount(Side side) const;
    // The runner in `index` of that side's list, or none when it has gone or is not a runner.
    eng::GameObject* Runner(Side side, int32_t index) const;
    void SetMarked(eng::GameObject& runner, Side side, bool marked);
    void FireAnimation(std::string_view trigger);

    // The start of both kick-offs and clearances: the kick flies to its landing point.
    eng::TweenHandle KickToReceiver();
    eng::Routine Pass();
    eng::Routine Kick_Restart();
    eng::Routine Kick_EnRestart();
    eng::Routine Kick_Conversion();

    std::vector<eng::Ref<eng::GameObject>> gameEnemies;  // index = enemyOrder
    std::vector<eng::Ref<eng::GameObject>> gameOnlookers;
    eng::GameObject* postHit = nullptr;   // "kickhit": meets the posts during a conversion flight
    eng::GameObject* postBall = nullptr;  // "ball": the visible sprite
    float ballDist = 0;
    float tempBallDist = 0;
    eng::Animator* ballAnim = nullptr;
    bool isAnimating = false;
    bool convOnce = false;
    bool kickConvOnce = false;
    eng::Vec2 ballHold{1.1f, 1.1f};
    eng::Vec2 enemyHold{1.1f, -1.1f};
    eng::Vec2 newBallStart{0.1f, -0.1f};   // the opponent's kick-off spot
    eng::Vec2 newerBallStart{0.1f, 0.1f};  // the user's kick-off spot
    eng::GameObject* _thisTrans = nullptr;
};
