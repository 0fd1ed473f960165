#include "ball/Ball.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "records/MatchController.h"
#include "records/PitchGeometry.h"
#include "runners/Enemy.h"
#include "runners/Player.h"
#include "teams/ListIndex.h"

namespace {

constexpr float kFarAway = 1000;      // farther than any runner can be from the ball
constexpr float kHoldPull = 0.4f;     // share of the way into the carrier's hands per frame
constexpr float kPassLine = tryvaro::pitch::kTryLineY;  // no pass is released over the try line
constexpr int32_t kLastSlot = 4;      // five runners a side: slots 0-4
const eng::Vec3 kHeldScale{5, 5, 5};  // runners are drawn at 0.2, so the held ball stays at 1

constexpr float kPassSeconds = 0.4f;
constexpr float kKickSeconds = 2;
constexpr float kConversionSeconds = 1.5f;
constexpr float kConversionControlDepth = -5;  // the kick rises towards the viewer
constexpr float kConversionEndDepth = -3;

// One formation line: x in sixths of the pitch width, y per slot, either measured from the
// ball's line or fixed on the pitch.
struct FormationLine {
    std::vector<eng::Vec2> BallState::*list;
    std::array<float, 5> acrossSixths;
    std::array<float, 5> along;
    bool fromBall;
};

constexpr std::array<float, 5> kEvenLine{-2, -1, 0, 1, 2};
// Conversion lines: the two inside runners stand closer to the middle.
constexpr std::array<float, 5> kTightLine{-2, -0.75f, 0, 0.75f, 2};

// In the order they are built. Slot 2 of the kicking sides' lines is the centre spot beside the
// ball; the small steps in the lines under the posts are part of the formation.
const std::array<FormationLine, 6> kFormations{{
    {&BallState::startPlayerPos, kEvenLine, {-8, -4, -8, -4, -8}, true},
    {&BallState::startEnemyPos, kEvenLine, {1, 1, 0, 1, 1}, true},
    {&BallState::tryEnemyPos, kTightLine, {11.3f, 11.5f, 11, 11, 11.2f}, false},
    {&BallState::tryPlayerPos, kTightLine, {-1, -1, 0, -1, -1}, false},
    {&BallState::kickEnemyPos, kEvenLine, {8, 4, 8, 4, 8}, true},
    {&BallState::kickPlayerPos, kTightLine, {-11, -11.2f, -11, -11.1f, -11.3f}, false},
}};

// A slot next to `slot`, either side with equal chance, staying on the team sheet.
int32_t NeighbourSlot(int32_t slot) {
    const int32_t step = eng::Random::Shared().Range(0, 2) == 0 ? -1 : 1;
    const int32_t neighbour = slot + step;
    return neighbour < 0 || neighbour > kLastSlot ? slot - step : neighbour;
}

}  // namespace

// --- creation and set-up ----------------------------------------------------------------------

void Ball::Awake() {
    convOnce = kickConvOnce = isAnimating = false;
    BallState& ball = BallRecord();
    ball.isPassCompleted = ball.ballSwap = ball.enemyPass = false;
    ball.isEnemyorPlayerScore = false;
    ball.isballReady = true;
    ball.pitchWidth = tryvaro::pitch::kWidth;
    ball.ballPos = {0, 0};
}

void Ball::Start() {
    _thisTrans = &gameObject();
    postBall = _thisTrans->FindChild("ball");
    postHit = _thisTrans->FindChild("kickhit");
    eng::SetShown(postHit, false);
    ballAnim = _thisTrans->GetComponentInChildren<eng::Animator>();
    Start_Postions();
    FindRunners();
    ColourSpectators();
}

void Ball::Start_Postions() {
    BallState& ball = BallRecord();
    const float w = ball.pitchWidth;
    const float b = ball.ballPos.y;
    for (const FormationLine& line : kFormations) {
        std::vector<eng::Vec2>& list = ball.*line.list;
        list.clear();
        for (size_t slot = 0; slot < line.along.size(); ++slot)
            list.push_back({w * line.acrossSixths[slot] / 6, (line.fromBall ? b : 0) + line.along[slot]});
    }
}

void Ball::FindRunners() {
    eng::Engine& scene = engine();
    std::vector<eng::Ref<eng::GameObject>>& mates = BallRecord().gamePlayers;
    mates.clear();
    for (eng::GameObject* runner : scene.FindObjectsWithTag("teamPlayer")) mates.emplace_back(runner);
    gameEnemies.clear();
    for (eng::GameObject* runner : scene.FindObjectsWithTag("teamEnemy")) gameEnemies.emplace_back(runner);
    gameOnlookers.clear();
    for (eng::GameObject* onlooker : scene.FindObjectsWithTag("spec")) gameOnlookers.emplace_back(onlooker);

    for (int i = 0; i < RunnerCount(Side::Opponent); ++i)
        if (eng::GameObject* runner = Runner(Side::Opponent, i)) runner->GetComponent<Enemy>()->enemyOrder = i;
    // Practice has no opponents: they stand frozen, still numbered and still elected.
    if (Match().isPractice)
        for (const auto& enemy : gameEnemies)
            if (enemy) enemy->SetActive(false);
    for (int i = 0; i < RunnerCount(Side::User); ++i)
        if (eng::GameObject* runner = Runner(Side::User, i)) runner->GetComponent<Player>()->playerOrder = i;
}

void Ball::ColourSpectators() {
    eng::Random& random = eng::Random::Shared();
    for (const auto& onlooker : gameOnlookers) {
        auto* renderer = onlooker ? onlooker->GetComponentInChildren<eng::ShapeRenderer>() : nullptr;
        if (!renderer) continue;
        const float r = random.Value(), g = random.Value(), b = random.Value();
        renderer->materialColor = {r, g, b, 1};
    }
}

// --- every frame ------------------------------------------------------------------------------

void Ball::Update() {
    BallRecord().ballPos = _thisTrans->Position().xy();
    ElectClosestEnemy();
    ElectClosestPlayer();
    PlaceByPhase();
    TriggerConversionKick();
    TriggerPass();
    HoldInTackle();
    SwapCarrier();
}

void Ball::ElectClosestEnemy() {
    // Opponents mark by lane: only the distance across the pitch counts.
    const int winner = ElectClosest(Side::Opponent, true);
    if (winner < 0) return;
    const eng::GameObject& runner = *Runner(Side::Opponent, winner);
    const eng::Vec3 at = runner.Position();
    BallState& ball = BallRecord();
    ball.closestEnemyX = at.x;
    ball.closestEnemyY = at.y;
    ball.closestEnemyOrder = runner.GetComponent<Enemy>()->enemyOrder;
}

void Ball::ElectClosestPlayer() {
    // In defence the would-be tackler is the one in the carrier's lane, however far up the pitch.
    const bool defending = Match().isDefending;
    const int winner = ElectClosest(Side::User, defending);
    if (winner < 0) return;
    eng::GameObject& runner = *Runner(Side::User, winner);
    BallState& ball = BallRecord();
    if (defending) ball.defPlayer = &runner;
    const eng::Vec3 at = runner.Position();
    ball.closestPlayerX = at.x;
    ball.closestPlayerY = at.y;
    ball.closestPlayerOrder = runner.GetComponent<Player>()->playerOrder;
}

int Ball::ElectClosest(Side side, bool acrossOnly) {
    const eng::Vec2 ball = BallRecord().ballPos;
    auto distance = [&](const eng::GameObject& runner) {
        const eng::Vec2 at = runner.Position().xy();
        return acrossOnly ? std::abs(ball.x - at.x) : eng::Distance(ball, at);
    };
    const int count = RunnerCount(side);
    tempBallDist = kFarAway;
    // The first runner at the shortest distance wins, so ties go to the lowest slot; none
    // farther than kFarAway does.
    int closest = -1;
    eng::GameObject* winner = nullptr;
    for (int i = 0; i < count; ++i)
        if (eng::GameObject* runner = Runner(side, i)) {
            ballDist = distance(*runner);
            SetMarked(*runner, side, false);
            if (ballDist < tempBallDist || (!winner && ballDist == tempBallDist)) {
                closest = i;
                winner = runner;
            }
            tempBallDist = std::min(tempBallDist, ballDist);
        }
    if (winner) SetMarked(*winner, side, true);
    return closest;
}

void Ball::PlaceByPhase() {
    const MatchState& m = Match();
    if (m.isBallInHand) {
        PullIntoHands(ballHold);
    } else if (m.isDefending) {
        PullIntoHands(enemyHold);
    } else if (m.isRestart) {
        WaitOnKickOffSpot(newBallStart);
    } else if (m.isKickReStart) {
        WaitOnKickOffSpot(newerBallStart);
    } else if (m.isKickRePos) {
        if (!isAnimating) StartRoutine(Kick_Restart());
    } else if (m.isEnemyKickRePos) {
        if (!isAnimating) StartRoutine(Kick_EnRestart());
    } else if (m.isConversion) {
        if (!BallRecord().kickPlayer) return;
        BallRecord().isEnemyorPlayerScore = false;
        HoldForConversion(ballHold);
    } else if (m.isEnemyConversion) {
        if (BallRecord().kickPlayer) HoldForConversion(enemyHold);
    }
}

void Ball::PullIntoHands(eng::Vec2 hold) {
    // A pass in the air or about to leave is not pulled back. One that waits at the try line stays
    // in the thrower's hands: were the ball left where it is, it might never come back inside the
    // line and the pass would wait for ever.
    if (!BallRecord().ballPlayer || BallRecord().isPassCompleted) return;
    if (Inputs().isPass && PassMayLeave()) return;
    const eng::Vec2 pulled = eng::Lerp(_thisTrans->localPosition.xy(), hold, kHoldPull);
    _thisTrans->localPosition = eng::Vec3(pulled, 0);
}

void Ball::WaitOnKickOffSpot(eng::Vec2 spot) {
    _thisTrans->SetPosition(eng::Vec3(spot, 0));
    eng::SetShown(postBall, true);
    if (postBall) postBall->localPosition = {0, 0, 0};
    BallRecord().isballReady = true;
    kickConvOnce = false;
    Match().isTackle = false;
}

void Ball::HoldForConversion(eng::Vec2 hold) {
    // Held again every frame, so the kicker carries it to the kicking spot.
    AttachTo(*BallRecord().kickPlayer);
    _thisTrans->localScale = kHeldScale;
    _thisTrans->localPosition = eng::Vec3(hold, 0);
    if (postHit) postHit->localPosition = {0, 0, 0};
}

void Ball::TriggerConversionKick() {
    InputState& input = Inputs();
    if (kickConvOnce || !input.isKick || isAnimating) return;
    BallRecord().kickPlayer = nullptr;
    StartRoutine(Kick_Conversion());
    kickConvOnce = true;
    input.isKick = false;
}

void Ball::TriggerPass() {
    MatchState& m = Match();
    InputState& input = Inputs();
    // Beyond the line the request waits until the ball is back inside it or the phase changes.
    if (!input.isPass || !PassMayLeave()) return;
    BallRecord().isPassCompleted = true;
    m.isTackle = false;
    if (!isAnimating) StartRoutine(Pass());
    m.isLastTackle = false;
    input.isPass = false;
}

bool Ball::PassMayLeave() const {
    const MatchState& m = Match();
    const float y = _thisTrans->Position().y;
    return (m.isDefending && y > -kPassLine) || (m.isBallInHand && y < kPassLine);
}

void Ball::HoldInTackle() {
    // While a pass waits to leave, the named receiver has not got the ball yet.
    if (Inputs().isPass) return;
    if (Match().isTackle && BallRecord().ballPlayer) AttachTo(*BallRecord().ballPlayer);
}

void Ball::SwapCarrier() {
    BallState& ball = BallRecord();
    if (!ball.ballSwap) return;
    if (ball.ballPlayer) AttachTo(*ball.ballPlayer);
    ball.ballSwap = false;
}

// --- contacts ---------------------------------------------------------------------------------

void Ball::OnTriggerEnter(const eng::Contact& contact) {
    IgnoreRunner(contact);
    AwardConversion(contact);
}

void Ball::OnCollisionEnter(const eng::Contact& contact) { IgnoreRunner(contact); }

void Ball::IgnoreRunner(const eng::Contact& contact) {
    // The ball never pushes a runner or is pushed by one.
    if (contact.Tag() == "teamEnemy" || contact.Tag() == "teamPlayer")
        engine().physics.IgnoreCollision(contact.ownCollider, contact.otherCollider);
}

void Ball::AwardConversion(const eng::Contact& contact) {
    MatchState& m = Match();
    if (!(m.isConversion || m.isEnemyConversion) || convOnce || contact.Tag() != "posts") return;
    // Only the kick in the air counts: a try scored beside the posts carries the ball through
    // them just as the conversion begins.
    if (&contact.ownCollider.gameObject() != postHit) return;
    (BallRecord().isEnemyorPlayerScore ? m.scoreEnemy : m.score) += 2;
    convOnce = true;
}

// --- helpers ----------------------------------------------------------------------------------

// A flight cut short because the ball is being destroyed (the scene is unloading) must not act.
bool Ball::Unloading() const { return _thisTrans->IsDestroyed(); }

void Ball::AttachTo(eng::GameObject& runner) { _thisTrans->SetParent(&runner, true); }

int Ball::RunnerCount(Side side) const {
    return static_cast<int>(side == Side::User ? BallRecord().gamePlayers.size() : gameEnemies.size());
}

eng::GameObject* Ball::Runner(Side side, int32_t index) const {
    const auto& list = side == Side::User ? BallRecord().gamePlayers : gameEnemies;
    if (!ListIndex::Valid(list, index)) return nullptr;
    eng::GameObject* runner = list[static_cast<size_t>(index)].get();
    if (!runner) return nullptr;
    const bool isRunner = side == Side::User ? runner->GetComponent<Player>() != nullptr
                                             : runner->GetComponent<Enemy>() != nullptr;
    return isRunner ? runner : nullptr;
}

void Ball::SetMarked(eng::GameObject& runner, Side side, bool marked) {
    if (side == Side::User)
        runner.GetComponent<Player>()->isClosestPlayer = marked;
    else
        runner.GetComponent<Enemy>()->isClosestEnemy = marked;
}

void Ball::FireAnimation(std::string_view trigger) {
    if (ballAnim) ballAnim->SetTrigger(trigger);
}

// --- pass-order rules -------------------------------------------------------------------------

int32_t Ball::PassOrderAfterPass(int32_t closest) {
    switch (closest) {
    case 4: return 3;
    case 0: return 1;
    case 2: {
        // The middle runner passes to anyone but himself.
        int32_t drawn = 2;
        while (drawn == 2) drawn = eng::Random::Shared().Range(0, 5);
        return drawn;
    }
    default: return NeighbourSlot(closest);
    }
}

int32_t Ball::PassOrderAfterKick(int32_t receiver, int32_t closest) {
    if (receiver == 4) return 3;
    if (receiver == 0) return 1;
    return NeighbourSlot(closest);
}

bool Ball::ConversionEndsPassage() {
    const MatchState& m = Match();
    return !(Competition().isTourn && m.isHalfTime && m.score == m.scoreEnemy);
}

// --- timed sequences --------------------------------------------------------------------------

eng::Routine Ball::Pass() {
    isAnimating = true;
    // The receiver is already named and isPassCompleted already set by the request.
    // A pass led ahead of a running receiver lands no further than the try line.
    BallState& ball = BallRecord();
    const eng::Vec2 aim{ball.passPos.x, std::clamp(ball.passPos.y, -kPassLine, kPassLine)};
    co_await engine().tweens.Move(*_thisTrans, eng::Vec3(aim, 0), kPassSeconds, eng::Ease::Linear);
    if (Unloading()) co_return;
    // The ball goes to whoever is the receiver when it arrives.
    if (eng::GameObject* receiver = ball.ballPlayer.get()) {
        AttachTo(*receiver);
        _thisTrans->localScale = kHeldScale;
    }
    ball.passOrder = PassOrderAfterPass(ball.closestEnemyOrder);
    ball.isPassCompleted = false;
    isAnimating = false;
}

eng::TweenHandle Ball::KickToReceiver() {
    FireAnimation("kick");
    convOnce = false;  // the posts may award the next conversion
    Inputs().ClearSteering();
    return engine().tweens.Move(*_thisTrans, eng::Vec3(BallRecord().kickReciever, 0), kKickSeconds,
                                eng::Ease::EaseOutQuart);
}

eng::Routine Ball::Kick_Restart() {
    isAnimating = true;
    co_await KickToReceiver();
    if (Unloading()) co_return;
    BallState& ball = BallRecord();
    ball.ballPlayer = Runner(Side::User, ball.kickRand);
    if (ball.ballPlayer) AttachTo(*ball.ballPlayer);
    Match().tackleCount = 0;
    SwitchPhase(MatchPhase::BallInHand);
    Inputs().isClearance = false;
    isAnimating = false;
}

eng::Routine Ball::Kick_EnRestart() {
    isAnimating = true;
    co_await KickToReceiver();
    if (Unloading()) co_return;
    BallState& ball = BallRecord();
    ball.ballPlayer = Runner(Side::Opponent, ball.kickRand);
    if (ball.ballPlayer) AttachTo(*ball.ballPlayer);
    ball.passOrder = PassOrderAfterKick(ball.kickRand, ball.closestEnemyOrder);
    Inputs().isClearance = false;
    SwitchPhase(MatchPhase::Defending);
    isAnimating = false;
}

eng::Routine Ball::Kick_Conversion() {
    isAnimating = true;
    InputState& input = Inputs();
    BallRecord().isballReady = false;
    _thisTrans->SetParent(nullptr, true);
    eng::SetShown(postBall, false);
    eng::SetShown(postHit, true);
    FireAnimation("conv");
    co_await engine().tweens.MoveCurved(*_thisTrans, eng::Vec3(input.kickPos1, kConversionControlDepth),
                                        eng::Vec3(input.kickPos2, kConversionEndDepth), kConversionSeconds,
                                        eng::Ease::EaseOutCubic);
    if (Unloading()) co_return;
    if (ConversionEndsPassage()) Match().isLastTackle = true;
    input.isKick = false;
    // After the opponent's conversion the user kicks off, after the user's the opponent does.
    SwitchPhase(BallRecord().isEnemyorPlayerScore ? MatchPhase::KickReStart : MatchPhase::Restart);
    eng::SetShown(postHit, false);
    isAnimating = false;
}
