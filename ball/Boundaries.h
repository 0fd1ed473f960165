// One in-goal area: a trigger zone behind a try line that awards the try when the runner holding
// the ball is inside it and sends the match to the scorer's conversion.
//
// Scene set-up it expects: a trigger collider behind one try line, and one Ball in the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "records/MatchState.h"

namespace eng {
class GameObject;
}

class Ball;

class Boundaries : public eng::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(const eng::Contact& contact) override;
    void OnTriggerExit(const eng::Contact& contact) override;

private:
    // What a try changes for the side that scores it.
    struct TryAward {
        int32_t MatchState::*points;
        MatchPhase conversion;
        bool enemyScored;
    };
    static const TryAward kUserTry;
    static const TryAward kEnemyTry;

    // The runner who has the ball in his hands: whoever else is nearer it, he is the one who
    // grounds it, so a carrier in the in-goal always scores and play never stands still there.
    bool HoldsBall(const eng::GameObject& runner) const;
    static bool IsUserRunner(const eng::GameObject& runner);
    static bool IsEnemyRunner(const eng::GameObject& runner);
    void AwardTry(eng::GameObject& scorer, const TryAward& award);
    void TryToScore(eng::GameObject& runner);
    static void MakeCheerSound();

    bool scoreOnce = false;  // a try has been given here since the last kick-off
    eng::Ref<Ball> ball_;
    // Runners standing in the in-goal: one who came in while a pass flew, or before the ball
    // reached him, scores once he is the carrier instead of leaving play stuck there.
    std::vector<eng::Ref<eng::GameObject>> inside_;
};
