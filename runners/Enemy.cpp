#include "runners/Enemy.h"

#include <algorithm>
#include <cstdlib>

#include "effects/SoundEffectsHelper.h"
#include "effects/SpecialEffectsHelper.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "records/MatchController.h"
#include "runners/EnemyMoves.h"
#include "runners/EnemyRules.h"
#include "runners/Player.h"
#include "runners/RunnerRules.h"
#include "teams/MatchKits.h"

namespace {

constexpr float kCarrierPush = 5.1f;   // the carrier runs a little harder than its support
constexpr float kSupportPush = 4.0f;
constexpr eng::Vec2 kHoldBack{0, 4};   // fixed, so a runner ahead of the ball drops back whatever its rating
constexpr float kRecoverPush = 6.0f;   // a beaten defender runs back hard
constexpr float kTouchlineStepX = 8.0f;
constexpr float kCloseInRate = 2.5f;   // share of the gap closed per second of play
constexpr float kCloseInRateDeep = 5.0f;
constexpr float kCloseInDeepY = 9.5f;  // near its own line a defender closes in twice as fast
constexpr float kDefenceLineY = 10.5f;  // behind this y the pushes stop: the line holds there


}  // namespace

void Enemy::Awake() {
    convOnce = false;
    hasMoved = false;
    moves.End();
    tackleTime = 0;
    enemyStep = 0;
    enemySpeed = 0;
    enemySpeedX = 0;
    tackleChance = 0;
}

void Enemy::Start() {
    const TeamSelection& teams = Selection();
    eng::Random& random = eng::Random::Shared();
    enSpeed = teams.enemySpeed;

    if (!hand1) hand1 = gameObject().FindChild("hand1");
    if (!hand2) hand2 = gameObject().FindChild("hand2");
    enemyColor = MatchKits::EnemyShirt().ToColor().WithAlpha(1);
    DressRunner(gameObject(), hand1, hand2, enemyColor, random);
    tackleLimit = EnemyRules::TackleLimit(Competition());

    // Each defender gets its own pace, so the line does not rush up as one.
    defenceSpeed = {0, -random.Range(3.f, 4.f) * enSpeed};
    defenceSpeed2 = {0, kRecoverPush * enSpeed};
    attackSpeed = {0, -kSupportPush * enSpeed};

    hitOrb = gameObject().FindChild("hitObEn");
    if (hitOrb) {
        // Nearer the viewer than every body, so the kick-off tap finds the marker, not the runner.
        const eng::Vec3 marker = hitOrb->Position();
        hitOrb->SetPosition({marker.x, marker.y, Player::kMarkerDepth});
    }
    SetHitMarkerShown(false);
    _thisRB = gameObject().GetComponent<eng::RigidBody>();
    running.Bind(gameObject().GetComponent<eng::Animator>());
}

// --- every frame --------------------------------------------------------------------------------

void Enemy::Update() {
    ClampToPitch();
    MeasureDistToPlayer();
    CountHoldTime();
    RecordVelocity();
    ChooseAttackSpeed();
    DecideWithBall();
    TakeOpponentPass();
}

void Enemy::ClampToPitch() { gameObject().SetPosition(RunnerRules::ClampToPitch(gameObject().Position())); }

void Enemy::MeasureDistToPlayer() {
    const BallState& ball = BallRecord();
    distToPlayer = eng::Distance(Position2(), {ball.closestPlayerX, ball.closestPlayerY});
}

void Enemy::CountHoldTime() {
    const MatchState& match = Match();
    if (!match.isBallInHand || !match.isTackle || !isClosestEnemy) return;
    tackleTime += engine().time.DeltaTime();
    if (tackleTime >= EnemyRules::kHoldSeconds) WinBall(BallRecord().ballPlayer.get(), true);
}

void Enemy::RecordVelocity() {
    if (Match().isDefending) {
        if (!_thisRB) return;
        const eng::Vec2 velocity = _thisRB->Velocity();
        enemySpeed = velocity.y;
        enemySpeedX = velocity.x;
    } else {
        running.Set(false);
    }
}

void Enemy::ChooseAttackSpeed() {
    if (isClosestEnemy) {
        attackSpeed = {enemyStep * enSpeed, -kCarrierPush * enSpeed};
        const float x = gameObject().Position().x;
        if (x < -kTouchlineStepX)
            StartRoutine(InStep(1));
        else if (x > kTouchlineStepX)
            StartRoutine(InStep(2));
        okToMove = true;
        return;
    }
    okToMove = false;
    attackSpeed = IsBehindBall() ? eng::Vec2{0, -kSupportPush * enSpeed} : kHoldBack;
    if (Inputs().isHit) hasMoved = false;
}

void Enemy::DecideWithBall() {
    const MatchState& match = Match();
    InputState& input = Inputs();
    if (!match.isDefending || !okToMove || hasMoved || match.isTackle || input.isPass) return;
    if (distToPlayer >= EnemyRules::kDecisionReach) return;
    switch (EnemyRules::DrawChoice(gameObject().Position().y)) {
        case EnemyRules::Choice::Pass:
            BallRecord().enemyPass = true;
            break;
        case EnemyRules::Choice::SideStep:
            StartRoutine(SideStep());
            break;
        case EnemyRules::Choice::Kick:
            if (EnemyRules::MayKick(match.score, match.scoreEnemy)) input.isClearance = true;
            break;
    }
    hasMoved = true;
}

void Enemy::TakeOpponentPass() {
    BallState& ball = BallRecord();
    if (!ball.enemyPass || enemyOrder != ball.passOrder) return;
    // A pass asked for in a possession that has since ended is dropped: taking it would hand the
    // ball to this runner while the user's team has it.
    if (Match().isDefending && IsBehindBall()) {
        RequestPass(gameObject(), EnemyRules::PassPos(Position2(), {enemySpeedX, enemySpeed}));
    }
    ball.enemyPass = false;
}

// --- every physics step -------------------------------------------------------------------------

void Enemy::FixedUpdate() {
    const MatchState& match = Match();
    if (match.isBallInHand) {
        StepBallInHand();
    } else if (match.isRestart) {
        Begin(&Enemy::Move_Start);
        tackleDist = EnemyRules::TackleDist(enemyOrder);
    } else if (match.isKickRePos) {
        Begin(&Enemy::Move_Restart);
    } else if (match.isConversion) {
        Begin(&Enemy::Move_Try);
    } else if (match.isDefending) {
        StepDefending();
    } else if (match.isKickReStart) {
        convOnce = false;
        Begin(&Enemy::Move_ReTry);
        tackleDist = EnemyRules::TackleDist(enemyOrder);
    } else if (match.isEnemyConversion) {
        StepEnemyConversion();
    } else if (match.isEnemyKickRePos) {
        Begin(&Enemy::Move_ReKick);
    }
}

void Enemy::StepBallInHand() {
    const BallState& ball = BallRecord();
    const eng::Vec2 here = Position2();
    if (isClosestEnemy && distToPlayer <= tackleDist) {
        const float rate = here.y < kCloseInDeepY ? kCloseInRate : kCloseInRateDeep;
        const float fraction = std::min(1.f, engine().time.DeltaTime() * rate);
        const eng::Vec2 target{ball.closestPlayerX, ball.closestPlayerY};
        gameObject().SetPosition(eng::Vec3(eng::Lerp(here, target, fraction)));
        return;
    }
    if (Match().isTackle) {
        Begin(&Enemy::Move_Game);
        return;
    }
    if (std::abs(enemyOrder - ball.closestEnemyOrder) == 1) {
        if (here.y <= ball.ballPos.y) Begin(&Enemy::Move_Tackle);
        return;
    }
    if (here.y < kDefenceLineY && _thisRB) _thisRB->AddForce(IsBehindBall() ? defenceSpeed : defenceSpeed2);
}

void Enemy::StepDefending() {
    if (Match().isTackle) {
        Begin(&Enemy::Move_Hit);
        running.Set(false);
        return;
    }
    if (_thisRB) _thisRB->AddForce(attackSpeed);
    running.Set(true);
}

void Enemy::StepEnemyConversion() {
    if (IsConversionKicker()) {
        if (convOnce || moves.IsBusy()) return;
        Begin(&Enemy::Move_Kicker);
        convOnce = true;
    } else if (!isClosestEnemy) {
        Begin(&Enemy::Move_Start);
    }
}

bool Enemy::IsConversionKicker() const {
    // The try scorer, who holds the ball until the kick, takes it, even when a team mate stands
    // nearer the ball across the pitch: otherwise nobody would walk back and kick.
    return BallRecord().kickPlayer == &gameObject();
}

// --- contacts -----------------------------------------------------------------------------------

void Enemy::OnTriggerEnter(const eng::Contact& contact) {
    const std::string& tag = contact.Tag();
    if (tag == "postEnemy") StartRoutine(InStep(3));
    // Team mates run through each other.
    if (tag == "teamEnemy") engine().physics.IgnoreCollision(contact.ownCollider, contact.otherCollider);
    if (tag != "teamPlayer") return;
    const MatchState& match = Match();
    if (match.isDefending) hasMoved = false;
    if (match.isBallInHand && !match.isTackle && BallRecord().ballPlayer == &contact.other) Tackle(contact.other);
}

void Enemy::OnTriggerExit(const eng::Contact&) { tackleTime = 0; }

void Enemy::OnDisable() {
    // Deactivation stops this runner's routines mid-way; what they would have undone is undone here.
    moves.End();
    enemyStep = 0;
}

void Enemy::Tackle(eng::GameObject& carrier) {
    MatchState& match = Match();
    tackleTime = 0;
    tacklePlayer = carrier.GetComponent<Player>();
    RaiseDust();
    match.tackleCount += 1;
    tackleChance = RunnerRules::RollTackle(match.tackleCount);
    match.isTackle = true;
    const float limit = Selection().teamTackle * static_cast<float>(tackleLimit);
    if (RunnerRules::WinsTackle(tackleChance, limit)) WinBall(&carrier, false);
}

void Enemy::WinBall(eng::GameObject* carrier, bool heldTooLong) {
    MatchState& match = Match();
    BallState& ball = BallRecord();
    if (heldTooLong) {
        hasMoved = true;
        // The hold may end on a runner that did not make the tackle: the carrier it holds is the
        // one that goes down.
        tacklePlayer = carrier ? carrier->GetComponent<Player>() : nullptr;
    }
    match.isTackle = false;
    ball.ballPlayer = &gameObject();
    RunnerRules::ApplyLastTackleRule(match, Competition());
    if (auto* animator = carrier ? carrier->GetComponent<eng::Animator>() : nullptr) animator->SetTrigger("tackle");
    PlayHitSound();
    SwitchPhase(MatchPhase::Defending);
    match.tackleCount = 0;
    // The ball is still in the user carrier's hands: both turnovers ask the ball to move over.
    ball.ballSwap = true;
    // A clearance the opponent asked for in an earlier possession must not fire in this one.
    Inputs().isClearance = false;
    tackleTime = 0;
}

void Enemy::PassFromTackle() {
    BallState& ball = BallRecord();
    const MatchState& match = Match();
    // Only while the opponent's carrier is still held: a move that outlives its possession
    // passes to nobody.
    if (enemyOrder != ball.passOrder || !match.isTackle || !match.isDefending) return;
    const eng::Vec2 reached = RunnerRules::ClampToPitch(eng::Vec3(position)).xy();
    RequestPass(gameObject(), EnemyMoves::HitPassPos(reached, {enemySpeedX, enemySpeed}));
}

void Enemy::PlayHitSound() {
    if (SoundEffectsHelper* sound = SoundEffectsHelper::Instance.get()) sound->MakeHitSound();
}

void Enemy::RaiseDust() {
    if (SpecialEffectsHelper* effects = SpecialEffectsHelper::Instance.get()) effects->Clouds(Position2());
}

void Enemy::SetHitMarkerShown(bool shown) {
    if (hitOrb && hitOrb->ActiveSelf() != shown) hitOrb->SetActive(shown);
}

// --- timed sequences ----------------------------------------------------------------------------

eng::Routine Enemy::InStep(int32_t stepDir) {
    if (const auto step = EnemyRules::InStepValue(stepDir)) enemyStep = *step;
    co_await eng::WaitSeconds{EnemyRules::kInStepSeconds};
    enemyStep = 0;
}

eng::Routine Enemy::SideStep() {
    eng::Random& random = eng::Random::Shared();
    const int out = random.Range(0, 2);
    enemyStep = EnemyRules::kSideStepOut[static_cast<size_t>(out)];
    co_await eng::WaitSeconds{EnemyRules::kSideStepOutSeconds};
    enemyStep = EnemyRules::kSideStepBack[static_cast<size_t>(out)];
    co_await eng::WaitSeconds{EnemyRules::kSideStepBackSeconds};
    enemyStep = EnemyRules::kSideStepLast[static_cast<size_t>(random.Range(0, 3))];
    co_await eng::WaitSeconds{EnemyRules::kSideStepBackSeconds};
    enemyStep = 0;
}

RestingMove Enemy::GlideTo(std::optional<eng::Vec2> target, float seconds, eng::Ease ease) {
    if (!target) return {{}, _thisRB};
    // The per-frame clamp would hold the runner inside anyway; aiming inside keeps the tween from
    // drawing it beyond the touchline between clamps.
    return {engine().tweens.Move(gameObject(), RunnerRules::ClampToPitch(eng::Vec3(*target)), seconds, ease), _thisRB};
}

eng::Vec2 Enemy::Position2() const { return gameObject().Position().xy(); }

bool Enemy::IsBehindBall() const { return gameObject().Position().y > BallRecord().ballPos.y; }

// --- set-piece moves ----------------------------------------------------------------------------

eng::Routine Enemy::Move_Start() {
    co_await GlideTo(EnemyMoves::Spot(BallRecord().startEnemyPos, enemyOrder), 2, eng::Ease::EaseOutCubic);
    moves.End();
}

eng::Routine Enemy::Move_Try() {
    co_await GlideTo(EnemyMoves::Spot(BallRecord().tryEnemyPos, enemyOrder), 2, eng::Ease::EaseOutCubic);
    moves.End();
}

eng::Routine Enemy::Move_Restart() {
    SetHitMarkerShown(false);
    const auto target = EnemyMoves::RestartTarget(BallRecord(), enemyOrder);
    if (target) kickStart = *target;
    co_await GlideTo(target, 2, eng::Ease::EaseOutCubic);
    moves.End();
}

eng::Routine Enemy::Move_ReTry() {
    co_await GlideTo(EnemyMoves::Spot(BallRecord().kickEnemyPos, enemyOrder), 1, eng::Ease::Linear);
    SetHitMarkerShown(true);
    moves.End();
}

eng::Routine Enemy::Move_ReKick() {
    SetHitMarkerShown(false);
    const auto target = EnemyMoves::ReKickTarget(BallRecord(), enemyOrder, Inputs().isClearance);
    if (target) kickStart = *target;
    co_await GlideTo(target, 2, eng::Ease::EaseOutCubic);
    moves.End();
}

eng::Routine Enemy::Move_Kicker() {
    co_await GlideTo(EnemyMoves::KickerTarget(gameObject().Position().x), 2, eng::Ease::EaseOutCubic);
    InputState& input = Inputs();
    // A walk that outlives the conversion asks for no kick: the ball would fly a second one.
    if (!input.isKick && Match().isEnemyConversion) {
        const auto aim = EnemyMoves::KickerAim(Selection().enemyKick, eng::Random::Shared().Range(0, 5));
        input.kickPos1 = aim.kickPos1;
        input.kickPos2 = aim.kickPos2;
        input.isKick = true;
    }
    moves.End();
}

eng::Routine Enemy::Move_Game() {
    const auto target = EnemyMoves::GameTarget(BallRecord(), enemyOrder, gameObject().Position().y);
    if (target) kickStart = *target;
    co_await GlideTo(target, 1, eng::Ease::EaseOutCubic);
    moves.End();
}

eng::Routine Enemy::Move_Tackle() {
    const auto cover = EnemyMoves::TackleTarget(BallRecord(), gameObject().Position().y);
    tacklePos = cover.target;
    co_await GlideTo(tacklePos, cover.seconds, eng::Ease::EaseOutCubic);
    moves.End();
}

eng::Routine Enemy::Move_Hit() {
    const BallState& ball = BallRecord();
    const int32_t tackled = ball.closestEnemyOrder;
    backDist = EnemyMoves::HitBack(tackled, enemyOrder, ball.closestEnemyY);
    if (const auto side = EnemyMoves::HitSide(tackled, enemyOrder, ball.closestEnemyX, ball.pitchWidth))
        sideDist = *side;
    position = {sideDist, backDist};
    co_await GlideTo(position, 0.75f, eng::Ease::Linear);
    PassFromTackle();
    moves.End();
}
