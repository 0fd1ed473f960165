/*
 * Drives one of the user's runners. Every frame it is held inside the pitch and its running force
 * is chosen; every physics step the shared match flags decide whether that force is applied or a
 * set-piece glide is started. Glides go through the moves guard, which Glide frees at its end and
 * OnDisable frees when the runner is hidden. A trigger contact with the opponent's ball carrier
 * leads to Tackle and, on a won roll, to WinBall, which rewrites the ball, match and input records
 * that the opponent's runners read as well.
 */
#include "runners/Player.h"

#include "effects/SoundEffectsHelper.h"
#include "effects/SpecialEffectsHelper.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "records/MatchController.h"
#include "runners/RestingMove.h"
#include "runners/RunnerRules.h"
#include "runners/SetPieceLines.h"
#include "teams/ListIndex.h"
#include "teams/MatchKits.h"

namespace {

constexpr float kCarrierPush = 5;        // the carrier's forward force, times the speed rating
constexpr float kSupportPush = 4;        // a runner behind the ball catches up, times the rating
constexpr float kAheadPullBack = -2;     // a runner level with or ahead of the ball drops back
constexpr float kDefenceDrift = -1.5f;   // defenders drift back, times the opponent's rating
constexpr float kDeepLineY = -9.5f;      // near their own line defenders stop drifting
constexpr float kDeepRePosY = -10.8f;
constexpr float kRePosBehindBall = 2.5f;
constexpr float kReKickBehind = 3;       // how far short of the landing point the line waits
constexpr float kDiveBelowCarrier = 2;
constexpr float kDeepDiveLift = 1;
constexpr float kKickingLineY = 6;
constexpr float kKickerWalkBack = 0.04f;  // share of the way to the kicking line per step
// Times the opponent's tackle rating this is the limit handed to WinsTackle: a rating of 1.2 gives
// 3.6.
constexpr float kTackleLimitPerRating = 3;


// Without a match controller the answer is no, so the kicker stays where it is.
bool KickerMayWalkBack() {
    const MatchController* controller = Match().instance.get();
    return controller && controller->newKickReady;
}

}  // namespace

// --- lifecycle ----------------------------------------------------------------------------------

void Player::Start() {
    const TeamSelection& teams = Selection();
    // Set before anything else: the lookups below and the per-frame code go through it without a
    // null check.
    _thisTrans = &gameObject();
    tmSpeed = teams.teamSpeed;

    if (!hand1) hand1 = _thisTrans->FindChild("hand1");
    if (!hand2) hand2 = _thisTrans->FindChild("hand2");
    teamColor = MatchKits::TeamShirt().ToColor().WithAlpha(1);
    DressRunner(*_thisTrans, hand1, hand2, teamColor, eng::Random::Shared());

    convOnce = false;
    isReady = true;
    running.Bind(_thisTrans->GetComponent<eng::Animator>());
    actSpeed = 0;
    tackleChance = 0;

    _thisRB = _thisTrans->GetComponent<eng::RigidBody>();
    // FixedUpdate adds its force on every step, so the damping settles the speed at which a run
    // levels off.
    if (_thisRB) _thisRB->linearDamping = kLinearDamping;

    hitOrb = _thisTrans->FindChild("hitOb");
    if (hitOrb) {
        const eng::Vec3 marker = hitOrb->Position();
        // Only the depth changes; the opponent's markers are put at this same depth.
        hitOrb->SetPosition({marker.x, marker.y, kMarkerDepth});
    }
    // Computed once from the rating at start; a rating of 1.2 gives a drift of -1.8, towards the
    // user's own line.
    defenceSpeed = {0, kDefenceDrift * teams.enemySpeed};
}

void Player::OnDisable() {
    // Hiding the runner ends its sequences, so nothing is left half-done.
    moves.End();
    // A dive cut off here never reaches EndDive; without this the runner would come back unable to
    // report itself ready to tackle.
    isReady = true;
}

// --- every frame --------------------------------------------------------------------------------

void Player::Update() {
    // Clamped first, so ChooseSpeed compares a position inside the pitch with the ball.
    _thisTrans->SetPosition(RunnerRules::ClampToPitch(_thisTrans->Position()));
    if (Match().isBallInHand)
        RecordVelocity();
    else
        running.Set(false);
    ChooseSpeed();
}

void Player::RecordVelocity() {
    if (!_thisRB) return;
    const eng::Vec2 velocity = _thisRB->Velocity();
    actSpeed = velocity.y;
    actSpeedX = velocity.x;
}

// The force chosen here is applied only by StepBallInHand. At rating 1.2 the carrier is pushed
// forward with 6 and a runner behind the ball with 4.8, so support does not overrun the carrier;
// the pull back of -2 is the same for every rating.
void Player::ChooseSpeed() {
    if (isClosestPlayer)
        speed = {Inputs().playerDir * tmSpeed, kCarrierPush * tmSpeed};
    else if (_thisTrans->Position().y >= BallRecord().ballPos.y)
        speed = {0, kAheadPullBack};
    else
        speed = {0, kSupportPush * tmSpeed};
}

// --- every physics step -------------------------------------------------------------------------

void Player::FixedUpdate() {
    // The first flag set in this order decides the step. A phase lasts many steps and asks for its
    // move on each of them, which relies on the guard running one move at a time.
    const MatchState& match = Match();
    if (match.isBallInHand) {
        StepBallInHand();
    } else if (match.isRestart) {
        // Arms the single walk to the try formation that StepConversion allows per conversion.
        convOnce = false;
        Begin(&Player::Move_Start);
    } else if (match.isKickRePos) {
        Begin(&Player::Move_Restart);
    } else if (match.isConversion) {
        StepConversion();
    } else if (match.isDefending) {
        StepDefending();
    } else if (match.isKickReStart) {
        SetHitMarkerShown(true);
        Begin(&Player::Move_Try);
    } else if (match.isEnemyConversion) {
        SetHitMarkerShown(false);
        Begin(&Player::Move_Conversion);
    } else if (match.isEnemyKickRePos) {
        // The first contact after the opponent takes the user's kick counts as the second.
        Match().tackleCount = 1;
        Begin(&Player::Move_ReKick);
    }
}

void Player::StepBallInHand() {
    if (Match().isTackle) {
        Begin(&Player::Move_Game);
        running.Set(false);
        return;
    }
    if (_thisRB) _thisRB->AddForce(speed);
    running.Set(true);
}

void Player::StepConversion() {
    // The try scorer holds the ball and kicks, even if a team mate stands nearer it.
    if (BallRecord().kickPlayer == &gameObject()) {
        if (!KickerMayWalkBack()) return;
        // The kicker walks back to the kicking line, slowing as it arrives.
        const eng::Vec3 at = _thisTrans->Position();
        // Each step covers 4 percent of the remaining gap: from y 1 the first step reaches 1.2 and
        // the second 1.392. The pace therefore depends on the physics step rate.
        _thisTrans->SetPosition({at.x, eng::Lerp(at.y, kKickingLineY, kKickerWalkBack), 0});
    } else if (!isClosestPlayer && !convOnce && !moves.IsBusy()) {
        Begin(&Player::Move_Try);
        // The guard is free again once the glide ends while the conversion is still on; without
        // this flag the move would start over.
        convOnce = true;
    }
}

void Player::StepDefending() {
    InputState& input = Inputs();
    // StartDive comes last because it starts the move as a side effect. If there is no carrier it
    // returns false, the tap stays pending and the branches below get their turn.
    if (isClosestPlayer && input.isHit && !moves.IsBusy() && StartDive()) {
        input.isHit = false;
        isReady = false;
    } else if (Match().isTackle && !moves.IsBusy()) {
        Begin(&Player::Move_RePos);
    } else if (!isClosestPlayer && _thisTrans->Position().y >= kDeepLineY && _thisRB) {
        _thisRB->AddForce(defenceSpeed);
    }
    // One shared flag serves all runners, so only the closest may write it. It is written after
    // the dive check, so a dive begun in this step already reports not ready.
    if (isClosestPlayer) input.playerOkToTackle = isReady;
}

bool Player::StartDive() {
    const eng::GameObject* carrier = BallRecord().ballPlayer.get();
    if (!carrier) return false;
    const eng::Vec3 at = carrier->Position();
    // Aims at the side of the carrier nearer the user's own line: a carrier at (3, 4) gives (3,
    // 2).
    tacklePos = {at.x, at.y - kDiveBelowCarrier};
    Begin(&Player::Move_Tackle);
    return true;
}

void Player::SetHitMarkerShown(bool shown) {
    // Called on every step of some phases, so the state is compared first and set only on a
    // change.
    if (hitOrb && hitOrb->ActiveSelf() != shown) hitOrb->SetActive(shown);
}

// --- set-piece moves ----------------------------------------------------------------------------

eng::Routine Player::Glide(eng::Vec2 target, float seconds, eng::Ease ease, EndAction end,
                           std::optional<eng::Vec2> control) {
    eng::Tweens& tweens = engine().tweens;
    if (control)
        co_await RestingMove(tweens.MoveCurved(gameObject(), eng::Vec3(*control), eng::Vec3(target), seconds, ease),
                             _thisRB);
    else
        co_await RestingMove(tweens.Move(gameObject(), eng::Vec3(target), seconds, ease), _thisRB);
    // The end action runs while the guard is still taken, so the next move cannot start before it.
    // A glide stopped midway runs neither line.
    if (end) (this->*end)();
    moves.End();
}

eng::Vec2 Player::Spot(const std::vector<eng::Vec2>& formation) const {
    // A formation the ball has not built yet leaves the runner where it is.
    if (!ListIndex::Valid(formation, playerOrder)) return _thisTrans->Position().xy();
    return formation[static_cast<size_t>(playerOrder)];
}

// Like the other moves this is a plain function: it works out the target when called and hands
// back Glide's routine.
eng::Routine Player::Move_Start() { return Glide(Spot(BallRecord().startPlayerPos), 1, eng::Ease::Linear, nullptr); }

eng::Routine Player::Move_Restart() {
    const BallState& ball = BallRecord();
    const eng::Vec2 landing = ball.kickReciever;
    backDist = SetPieceLines::ReceivingBack(ball.kickRand, playerOrder, landing.y);
    // No value means sideDist keeps its last x.
    if (auto side = SetPieceLines::ReceivingSide(ball.kickRand, playerOrder, landing.x, ball.pitchWidth))
        sideDist = *side;
    position = eng::Vec2{sideDist, backDist} + SetPieceLines::kReceivingOffset;
    return Glide(position, 0.75f, eng::Ease::Linear, nullptr);
}

eng::Routine Player::Move_Try() {
    return Glide(Spot(BallRecord().tryPlayerPos), 1, eng::Ease::Linear, &Player::ClearKickedGui);
}

eng::Routine Player::Move_Conversion() {
    return Glide(Spot(BallRecord().kickPlayerPos), 1, eng::Ease::Linear, &Player::ClearKickedGui);
}

eng::Routine Player::Move_ReKick() {
    // Keeps the runner's own lane: with a landing point at y 5 the line waits at y 2.
    rePos = {Spot(BallRecord().startPlayerPos).x, BallRecord().kickReciever.y - kReKickBehind};
    return Glide(rePos, 3, eng::Ease::EaseOutCubic, nullptr);
}

eng::Routine Player::Move_Game() {
    const BallState& ball = BallRecord();
    const int32_t carrier = ball.closestPlayerOrder;
    backDist = SetPieceLines::SupportBack(carrier, playerOrder, ball.closestPlayerY);
    if (auto side = SetPieceLines::SupportSide(carrier, playerOrder, ball.closestPlayerX, ball.pitchWidth))
        sideDist = *side;
    position = {sideDist, backDist};
    return Glide(position, 0.5f, eng::Ease::Linear, nullptr);
}

eng::Routine Player::Move_RePos() {
    // With the ball at y 0 a runner returns to y -2.5; one already below -9.5 goes to the fixed
    // deep line instead, wherever the ball is.
    const float startX = Spot(BallRecord().startPlayerPos).x;
    if (_thisTrans->Position().y >= kDeepLineY)
        rePos = {startX, BallRecord().ballPos.y - kRePosBehindBall};
    else
        rePos = {startX, kDeepRePosY};
    return Glide(rePos, 1, eng::Ease::EaseOutCubic, nullptr);
}

eng::Routine Player::Move_Tackle() {
    // Near the own line the dive stops a little short, so the defender stays in the field.
    rePos = _thisTrans->Position().y >= kDeepLineY ? tacklePos : tacklePos + eng::Vec2{0, kDeepDiveLift};
    // tacklePos is also the control point of the curve. Away from the own line it equals the
    // target; in the deep case a tacklePos of y -11 ends the dive at -10.
    return Glide(rePos, 1.25f, eng::Ease::EaseOutCubic, &Player::EndDive, tacklePos);
}

void Player::ClearKickedGui() { Match().isKickedGUI = false; }
void Player::EndDive() { isReady = true; }

// --- contacts -----------------------------------------------------------------------------------

void Player::OnCollisionEnter(const eng::Contact& contact) {
    if (contact.Tag() == "teamPlayer") engine().physics.IgnoreCollision(contact.ownCollider, contact.otherCollider);
}

void Player::OnTriggerEnter(const eng::Contact& contact) {
    if (contact.Tag() == "teamPlayer") engine().physics.IgnoreCollision(contact.ownCollider, contact.otherCollider);
    const MatchState& match = Match();
    // While a tackle is already on, further contacts are not counted or rolled.
    if (contact.Tag() == "teamEnemy" && match.isDefending && BallRecord().ballPlayer == &contact.other &&
        !match.isTackle)
        Tackle(contact.other);
}

void Player::Tackle(eng::GameObject& carrier) {
    MatchState& match = Match();
    // Counted before the roll, so the first contact rolls with 1, or with 2 after the user's kick
    // was taken.
    match.tackleCount += 1;
    const eng::Vec3 at = _thisTrans->Position();
    if (SpecialEffectsHelper* effects = SpecialEffectsHelper::Instance.get()) effects->Clouds({at.x, at.y});
    tackleChance = RunnerRules::RollTackle(match.tackleCount);
    match.isTackle = true;
    // On a lost roll isTackle stays set and the opponent keeps the ball while held.
    if (RunnerRules::WinsTackle(tackleChance, kTackleLimitPerRating * Selection().enemyTackle))
        WinBall(carrier);
}

void Player::WinBall(eng::GameObject& carrier) {
    MatchState& match = Match();
    InputState& input = Inputs();
    BallRecord().ballPlayer = &gameObject();
    // The ball is still in the tackled opponent's hands; it must follow its new carrier.
    BallRecord().ballSwap = true;
    input.ClearSteering();
    RunnerRules::ApplyLastTackleRule(match, Competition());
    if (SoundEffectsHelper* sounds = SoundEffectsHelper::Instance.get()) sounds->MakeHitSound();
    if (auto* opponentAnim = carrier.GetComponent<eng::Animator>()) opponentAnim->SetTrigger("enemy_tackle");
    match.isTackle = false;
    SwitchPhase(MatchPhase::BallInHand);
    // Reset last, so the last-tackle rule above is handed the record with its count intact.
    match.tackleCount = 0;
}
