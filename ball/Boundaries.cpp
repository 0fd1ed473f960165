#include "ball/Boundaries.h"

#include <algorithm>

#include "ball/Ball.h"
#include "effects/SoundEffectsHelper.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "records/MatchController.h"
#include "runners/Enemy.h"
#include "runners/Player.h"

namespace {
constexpr int32_t kTryPoints = 5;
}

const Boundaries::TryAward Boundaries::kUserTry{&MatchState::score, MatchPhase::Conversion, false};
const Boundaries::TryAward Boundaries::kEnemyTry{&MatchState::scoreEnemy, MatchPhase::EnemyConversion, true};

void Boundaries::Awake() {
    scoreOnce = false;
    inside_.reserve(10);
}

void Boundaries::Start() { ball_ = engine().FindObjectOfType<Ball>(); }

void Boundaries::Update() {
    // Re-armed at every kick-off: after the user's conversion and at every user kick.
    const MatchState& m = Match();
    if (m.isRestart || m.isEnemyKickRePos) scoreOnce = false;
    std::erase_if(inside_, [](const eng::Ref<eng::GameObject>& runner) { return !runner; });
    for (size_t i = 0; i < inside_.size(); ++i)
        if (eng::GameObject* runner = inside_[i].get()) TryToScore(*runner);
}

void Boundaries::OnTriggerEnter(const eng::Contact& contact) {
    const bool isRunner = contact.other.tag == "teamPlayer" || contact.other.tag == "teamEnemy";
    if (isRunner && std::find(inside_.begin(), inside_.end(), &contact.other) == inside_.end())
        inside_.emplace_back(&contact.other);
    TryToScore(contact.other);
}

void Boundaries::OnTriggerExit(const eng::Contact& contact) {
    std::erase_if(inside_, [&](const eng::Ref<eng::GameObject>& runner) { return runner == &contact.other; });
}

void Boundaries::TryToScore(eng::GameObject& runner) {
    const MatchState& m = Match();
    const BallState& ball = BallRecord();
    if (scoreOnce || ball.isPassCompleted || !HoldsBall(runner)) return;
    // The ball's end of the pitch tells which line was crossed: the user scores only at +y.
    if (IsUserRunner(runner) && m.isBallInHand && ball.ballPos.y > 0)
        AwardTry(runner, kUserTry);
    else if (IsEnemyRunner(runner) && m.isDefending && ball.ballPos.y < 0)
        AwardTry(runner, kEnemyTry);
}

bool Boundaries::HoldsBall(const eng::GameObject& runner) const {
    return ball_ && ball_->gameObject().Parent() == &runner;
}

bool Boundaries::IsUserRunner(const eng::GameObject& runner) {
    return (runner.tag == "teamPlayer" || runner.name == "player") && runner.GetComponent<Player>();
}

bool Boundaries::IsEnemyRunner(const eng::GameObject& runner) {
    return (runner.tag == "teamEnemy" || runner.name == "enemy") && runner.GetComponent<Enemy>();
}

void Boundaries::AwardTry(eng::GameObject& scorer, const TryAward& award) {
    MatchState& m = Match();
    MatchController* controller = m.instance.get();
    m.*award.points += kTryPoints;
    MakeCheerSound();
    scoreOnce = true;
    m.isKickedGUI = true;
    BallRecord().kickPlayer = &scorer;
    m.guiOnce = false;  // the camera glides to the next kick-off once the conversion is over
    SwitchPhase(award.conversion);
    m.isTackle = false;
    BallRecord().isEnemyorPlayerScore = award.enemyScored;
    // The ball is grounded: a pass still waiting to leave or an opponent's call to pass is void.
    Inputs().isPass = false;
    BallRecord().enemyPass = false;
    // The user's kicker may take the conversion at once; the opponent's kicks on its own.
    if (controller && !award.enemyScored) controller->newKickReady = true;
}

void Boundaries::MakeCheerSound() {
    if (SoundEffectsHelper::Instance) SoundEffectsHelper::Instance->MakeCheerSound();
}
