#include "autoplay/Bot.h"

#include "autoplay/ConversionAim.h"
#include "autoplay/ScreenButtons.h"
#include "engine/Engine.h"
#include "input/SteeringButtons.h"
#include "input/TouchRules.h"
#include "match/GameManager.h"
#include "match/MatchStats.h"
#include "match/PauseOverlay.h"
#include "records/Records.h"
#include "runners/Enemy.h"

namespace {

// Keeps the bot's draws apart from the game's own source, which the run seeds with the same number.
constexpr uint64_t kSeedMix = 0x9E3779B97F4A7C15ull;

constexpr int kTapFrames = 2;
constexpr int kButtonFrames = 3;
constexpr int kClearFrames = 3;
constexpr int kMinSwipeFrames = 6;
constexpr int kMaxSwipeFrames = 10;

// In practice, with no one to beat, the bot practises this many passes each time it has the ball.
constexpr int kPracticePasses = 2;

// The player's habits: ranges the style is drawn from at each new possession.
constexpr float kMinPassReach = 2.0f, kMaxPassReach = 3.0f;
constexpr float kMinClearReach = 2.0f, kMaxClearReach = 3.0f;
constexpr float kMinTackleReach = 3.5f, kMaxTackleReach = 5.0f;
// Conversions: how far off the middle of the posts the kicker aims, as a share of their width,
// and how much of the wind it allows for. Misses come from the wind: the kicker aims well but may
// allow for anything from the whole wind to none of it, or even read the flags the wrong way round.
constexpr float kAimSpread = 0.25f;
constexpr float kMinWindJudgement = -1.0f, kMaxWindJudgement = 1.0f;
// The kicker has stopped walking back when the ball moves less than this in a frame.
constexpr float kSettledStep = 0.004f;
// In this share of its matches' halves the bot takes a break, as a player would: at a moment of
// the clock (seconds left) drawn at the half's start, whatever play is doing, it presses pause.
constexpr float kBreakShare = 0.3f;
constexpr float kEarliestBreak = 10, kLatestBreak = 75;


}  // namespace

Bot& Bot::Attach(eng::Engine& engine, uint64_t seed) {
    auto& object = engine.CreateObject("Autoplay", "autoplay");
    engine.DontDestroyOnLoad(object);
    return object.AddComponent<Bot>(seed);
}

Bot& Bot::Attach(eng::Engine& engine, uint64_t seed, MenuPlan plan) {
    auto& object = engine.CreateObject("Autoplay", "autoplay");
    engine.DontDestroyOnLoad(object);
    return object.AddComponent<Bot>(seed, std::move(plan));
}

Bot::Bot(uint64_t seed, std::optional<MenuPlan> plan) : random_(seed ^ kSeedMix) {
    if (plan) menu_.emplace(std::move(*plan));
    // Room for every runner on the pitch, so that watching play never allocates.
    attack_.mates.reserve(PitchView::kRunnersRoom);
    attack_.opponents.reserve(PitchView::kRunnersRoom);
    DrawStyle();
    runsWhileHeld = true;  // a held game waits for its RESUME
}

std::optional<std::string> Bot::MenuFailure() const { return menu_ ? menu_->Failure() : std::nullopt; }

void Bot::DrawStyle() {
    style_.passReach = random_.Range(kMinPassReach, kMaxPassReach);
    style_.clearReach = random_.Range(kMinClearReach, kMaxClearReach);
    tackleReach_ = random_.Range(kMinTackleReach, kMaxTackleReach);
}

void Bot::Update() {
    // A held game answers nothing but its pause card, which a player presses only once the app is
    // back in front of them.
    const bool held = engine().Held();
    if (held && !engine().Paused()) {
        PressShownButton();
    } else if (!held) {
        const bool inMenu = menu_ && menu_->Drive(engine(), fingers_, random_);
        if (!inMenu && !tutorial_.Drive(engine(), fingers_, random_)) PlayMatch();
    }
    fingers_.Tick(engine().input);
}

void Bot::PlayMatch() {
    view_.Read(engine());
    FollowScene();
    FollowPhase();
    if (!PressShownButton() && !TakeBreak()) Play();
}

// A new match scene: whatever the fingers were doing belonged to the last one.
void Bot::FollowScene() {
    const GameManager* controller = GameManager::Current();
    const uint64_t id = controller ? controller->gameObject().Id() : 0;
    if (id == sceneId_) return;
    sceneId_ = id;
    fingers_.Lift();
    phaseEntry_.Forget();
    breakAt_.reset();
    if (id != 0 && random_.Value() < kBreakShare) breakAt_ = random_.Range(kEarliestBreak, kLatestBreak);
}

bool Bot::TakeBreak() {
    const GameManager* controller = GameManager::Current();
    if (!breakAt_ || !controller || controller->timer > *breakAt_) return false;
    const eng::ButtonItem* button = engine().Buttons().FindButton(PauseOverlay::kPauseButton);
    if (!button) return false;
    LiftIfPressing();
    if (fingers_.Idle()) {
        fingers_.Tap(PixelOf(button->rect), kButtonFrames);
        breakAt_.reset();
    }
    return true;
}

void Bot::FollowPhase() {
    if (!phaseEntry_.Entered(Match())) return;
    for (Reaction* reaction : {&kickOffReaction_, &passReaction_, &steerReaction_, &clearReaction_,
                               &tackleReaction_, &swipeReaction_})
        reaction->Reset();
    if (!Match().isBallInHand) return;
    DrawStyle();
    possessionPasses_ = 0;
    catcher_ = -1;
}

bool Bot::PressShownButton() {
    const auto button = ScreenButtons::Find(engine(), StaysInPractice());
    if (buttonReaction_.Ready(button.has_value(), random_)) {
        LiftIfPressing();
        if (fingers_.Idle()) fingers_.Tap(PixelOf(button->rect), kButtonFrames);
    }
    return button.has_value();
}

// A practice lasts the plan's tries, the last one converted, as a player would leave it.
bool Bot::StaysInPractice() const {
    const MatchState& m = Match();
    const int tries = menu_ ? menu_->PracticeTries() : 0;
    return m.isPractice && (MatchStats::counts.tries < tries || m.isConversion);
}

void Bot::Play() {
    const MatchState& m = Match();
    if (m.isBallInHand)
        Attack();
    else if (m.isDefending)
        Defend();
    else if (m.isConversion)
        Convert();
    else if (m.isKickReStart)
        KickOff();
    else
        LiftIfPressing();
}

// --- attack ------------------------------------------------------------------------------------

void Bot::Attack() {
    const int carrier = view_.MateIndex(BallRecord().ballPlayer.get());
    // While a pass is asked for or in the air the receiver is not yet the one to steer.
    if (carrier < 0 || Inputs().isPass || BallRecord().isPassCompleted) return;
    if (carrier != catcher_) {
        catcher_ = carrier;
        catchY_ = BallRecord().ballPos.y;
    }
    const AttackPlan::Move move = AttackPlan::Choose(ReadAttack(carrier), style_, Steering());
    const bool passing = move.kind == AttackPlan::Move::Kind::Pass;
    const bool clearing = move.kind == AttackPlan::Move::Kind::Clear;
    if (passReaction_.Ready(passing, random_))
        PassTo(move.mate);
    else if (clearReaction_.Ready(clearing, random_))
        KickClear();
    else if (!passing && !clearing)
        Steer(move.steer);
}

// Refilled in place each frame, so that watching the attack does not allocate.
const AttackPlan::Situation& Bot::ReadAttack(int carrier) {
    const MatchState& m = Match();
    const BallState& ball = BallRecord();
    AttackPlan::Situation& s = attack_;
    s.mates.clear();
    s.opponents.clear();
    for (const PitchView::Runner& mate : view_.Mates()) s.mates.push_back(mate.at);
    for (const PitchView::Runner& opponent : view_.Opponents()) s.opponents.push_back(opponent.at);
    s.carrier = carrier;
    s.ball = ball.ballPos;
    if (const auto tryLine = view_.TryLineY()) s.tryLineY = *tryLine;
    s.held = m.isTackle;
    // No pass leaves once the ball is over the try line.
    s.passOpen = ball.ballPos.y < s.tryLineY;
    // The game's own rule, as it will stand once the bot has let go of the steering corner.
    InputState lifted = Inputs();
    lifted.touchLeft = lifted.touchRight = false;
    s.clearanceOpen = TouchRules::ClearanceAllowed(m, ball, lifted);
    s.tackleCount = m.tackleCount;
    const Enemy* opponent = view_.Opponents().empty() ? nullptr : view_.Opponents()[0].body->GetComponent<Enemy>();
    s.safeContacts = Selection().teamTackle * static_cast<float>(opponent ? opponent->tackleLimit : 0);
    s.drillPasses = kPracticePasses - possessionPasses_;
    s.runSinceCatch = ball.ballPos.y - catchY_;
    return s;
}

int Bot::Steering() const {
    if (!fingers_.IsPressing()) return 0;
    return fingers_.PressedAt().x < view_.Screen().x * 0.5f ? -1 : 1;
}

void Bot::Steer(int way) {
    const int now = Steering();
    if (!steerReaction_.Ready(way != now, random_)) return;
    if (now != 0) {
        fingers_.Lift();
        return;
    }
    // The steering corners as the screen shows them.
    const eng::ButtonItem* button =
        engine().Buttons().FindButton(way < 0 ? kSteerLeftButton : kSteerRightButton);
    if (!button || !fingers_.Idle()) return;
    const eng::Vec2 corner = PixelOf(button->rect);
    const auto& input = engine().input;
    const auto zone = TouchRules::SteeringCorner(corner, static_cast<int>(input.ScreenWidth()),
                                                 static_cast<int>(input.ScreenHeight()));
    // A marker under the finger would take the touch for a pass.
    if (zone != TouchRules::Corner::None && view_.IsClearOfMarkers(corner)) fingers_.Press(corner);
}

void Bot::PassTo(int mate) {
    LiftIfPressing();
    if (!fingers_.Idle() || mate < 0) return;
    const eng::GameObject* marker = view_.Mates()[static_cast<size_t>(mate)].marker;
    if (!marker) return;
    if (const auto pixel = view_.TapPointOn(*marker)) {
        fingers_.Tap(*pixel, kTapFrames);
        passReaction_.Reset();
        ++possessionPasses_;
    }
}

void Bot::KickClear() {
    LiftIfPressing();
    if (!fingers_.Idle()) return;
    const eng::Vec2 screen = view_.Screen();
    fingers_.TwoFingerTap({screen.x * 0.35f, screen.y * 0.5f}, {screen.x * 0.65f, screen.y * 0.5f}, kClearFrames);
    clearReaction_.Reset();
}

// --- defence -----------------------------------------------------------------------------------

void Bot::Defend() {
    LiftIfPressing();
    if (!tackleReaction_.Ready(TackleInReach(), random_) || !fingers_.Idle()) return;
    fingers_.Tap(OpenPixel(), kTapFrames);
    tackleReaction_.Reset();
    tackleReach_ = random_.Range(kMinTackleReach, kMaxTackleReach);
}

// The select circle shows red, the carrier is not already held, and the marked defender is close
// enough to reach it, or the carrier stands in the user's in-goal, where only a tackle moves it on.
bool Bot::TackleInReach() const {
    const BallState& ball = BallRecord();
    const eng::GameObject* defender = ball.defPlayer.get();
    const eng::GameObject* carrier = ball.ballPlayer.get();
    if (!Inputs().playerOkToTackle || Match().isTackle || !defender || !carrier || view_.OpponentIndex(carrier) < 0)
        return false;
    const eng::Vec2 to = carrier->Position().xy();
    const auto tryLine = view_.TryLineY();
    return eng::Distance(defender->Position().xy(), to) < tackleReach_ || (tryLine && to.y < -*tryLine);
}

// --- conversion --------------------------------------------------------------------------------

void Bot::Convert() {
    LiftIfPressing();
    const GameManager* controller = GameManager::Current();
    const auto posts = view_.AttackedPosts();
    const bool settled = KickerSettled();
    const bool cue = controller && controller->newKickReady && !Match().isKickedGUI && settled && posts;
    if (!swipeReaction_.Ready(cue, random_) || !fingers_.Idle()) return;
    const eng::Vec2 ball = BallRecord().ballPos;
    const float width = posts->right - posts->left;
    const float aimX = posts->Centre() + random_.Range(-kAimSpread, kAimSpread) * width;
    const float windGuess = Inputs().windDir * random_.Range(kMinWindJudgement, kMaxWindJudgement);
    const ConversionAim::Swipe swipe = ConversionAim::Plan(ball, aimX, posts->y, windGuess);
    const auto from = view_.OnScreen(swipe.from);
    const auto to = view_.OnScreen(swipe.to);
    if (!from || !to) return;
    fingers_.Swipe(*from, *to, random_.Range(kMinSwipeFrames, kMaxSwipeFrames + 1));
    swipeReaction_.Reset();
}

bool Bot::KickerSettled() {
    const eng::Vec2 ball = BallRecord().ballPos;
    const bool settled = eng::Distance(ball, lastBall_) < kSettledStep;
    lastBall_ = ball;
    return settled;
}

// --- kick-off ----------------------------------------------------------------------------------

void Bot::KickOff() {
    LiftIfPressing();
    const bool cue = Match().isReadyGUIEnemy && BallRecord().isballReady;
    if (!kickOffReaction_.Ready(cue, random_) || !fingers_.Idle()) return;
    const auto& opponents = view_.Opponents();
    if (opponents.empty()) return;
    const auto& receiver = opponents[static_cast<size_t>(random_.Range(0, static_cast<int>(opponents.size())))];
    if (!receiver.marker) return;
    if (const auto pixel = view_.TapPointOn(*receiver.marker)) {
        fingers_.Tap(*pixel, kTapFrames);
        kickOffReaction_.Reset();
    }
}

// --- fingers -----------------------------------------------------------------------------------

void Bot::LiftIfPressing() {
    if (fingers_.IsPressing()) fingers_.Lift();
}

eng::Vec2 Bot::PixelOf(const eng::Rect& rect) const { return engine().input.TouchAtCentreOf(rect); }

eng::Vec2 Bot::OpenPixel() const {
    const eng::Vec2 screen = view_.Screen();
    for (const float down : {0.04f, 0.5f, 0.96f}) {
        const eng::Vec2 pixel{screen.x * 0.5f, screen.y * (1 - down)};
        if (view_.IsClearOfMarkers(pixel)) return pixel;
    }
    return {screen.x * 0.5f, screen.y * 0.96f};
}
