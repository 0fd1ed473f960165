/*
 * Turns the current touches into changes to the shared match, ball and input records, once a
 * frame. Update handles the kick-off phases first, then runs at most one of the attack, conversion
 * and defence steps. Taps on runners go through MarkerAt's physics pick, while steering compares
 * raw pixels with the screen's corners. TouchRules decides which gestures count, and SwitchPhase
 * moves the match on. While colourChangeOnce is set, AttackStep leaves the select circle alone; it
 * places the circle again only after another step has cleared the flag.
 */
#include "input/PlayInput.h"

#include <string_view>

#include "effects/SoundEffectsHelper.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "frontend/AutoFade.h"
#include "input/SteeringButtons.h"
#include "input/TouchRules.h"
#include "records/MatchController.h"
#include "runners/Enemy.h"
#include "runners/Player.h"
#include "teams/ListIndex.h"

namespace {

constexpr int kKickSpots = 5;
constexpr int kWindDraws = 7;
// The buttons that only mark the corners whose touches play reads itself.
constexpr std::string_view kPlaysOwnButtons[] = {kSteerLeftButton, kSteerRightButton};


MatchController* Controller() { return Match().instance.get(); }

// A cancelled touch counts as lifted, so a finger the system takes away cannot leave the steering
// held.
bool Lifted(const eng::Touch& touch) {
    return touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled;
}

void KickSound() {
    if (SoundEffectsHelper* sounds = SoundEffectsHelper::Instance.get()) sounds->MakeKickSound();
}

}  // namespace

// --- lifecycle ----------------------------------------------------------------------------------

void PlayInput::Awake() {
    InputState& s = Inputs();
    isFirstKick = false;
    s.isClearance = false;
    colourChangeOnce = false;
    s.ClearSteering();
    s.windDirOnce = false;
    s.isPass = false;
    s.isKick = false;
    s.isHit = false;
    // DefenceStep ignores taps while this is false, so it has to start true.
    s.playerOkToTackle = true;
}

void PlayInput::Start() {
    // The banner would sit over the steering buttons.
    if (AutoFade* fader = AutoFade::inst.get()) fader->HideBanner(true);
}

// --- every frame --------------------------------------------------------------------------------

void PlayInput::Update() {
    // The order matters when several flags are set: a restart wins, and only the last branch
    // accepts the kick-off tap.
    const MatchState& match = Match();
    if (match.isRestart) {
        ParkCircle();
        DrawWind();
    } else if (match.isKickRePos && colourChangeOnce) {
        // Makes AttackStep look for the carrier again once the ball is next in hand.
        colourChangeOnce = false;
    } else if (match.isKickReStart) {
        ParkCircle();
        if (selectCircle) selectCircle->localScale = {1, 1, 1};
        DrawWind();
        KickOffTap();
    }

    if (match.isBallInHand)
        AttackStep();
    else if (match.isConversion && !match.isKickedGUI)
        ConversionStep();
    else if (match.isDefending)
        DefenceStep();
}

void PlayInput::DrawWind() {
    InputState& s = Inputs();
    // This runs on every frame of a restart; the flag keeps the first draw until ConversionStep
    // clears it with the kick.
    if (s.windDirOnce) return;
    const int draw = eng::Random::Shared().Range(0, kWindDraws);
    s.windDir = TouchRules::Wind(draw, Selection().teamKick);
    s.windDirOnce = true;
}

// A touch that went down on a button (the pause button, the practice's way out) is the button's:
// while one is down, the touches make no gesture.
bool PlayInput::TouchesArePlays() const {
    // The steering buttons are exempt because their corners are read as touches; otherwise holding
    // one would block the very steering it marks.
    const eng::Engine& e = engine();
    for (const eng::Touch& touch : e.input.Touches())
        if (e.presses.WentDownOnButton(touch.fingerId, kPlaysOwnButtons)) return false;
    return true;
}

// Picks the opponent who receives the kick-off: the tap must hit an enemy marker whose parent
// carries an Enemy, and both ready flags must be up.
void PlayInput::KickOffTap() {
    const eng::Input& input = engine().input;
    if (input.TouchCount() < 1 || !TouchesArePlays()) return;
    eng::GameObject* marker = MarkerAt(input.GetTouch(0).position);
    if (!marker || marker->name != kEnemyMarker) return;
    eng::GameObject* runner = marker->Parent();
    const Enemy* enemy = runner ? runner->GetComponent<Enemy>() : nullptr;
    MatchState& match = Match();
    BallState& ball = BallRecord();
    if (!enemy || !match.isReadyGUIEnemy || !ball.isballReady) return;
    match.isLastTackle = false;
    if (SoundEffectsHelper* sounds = SoundEffectsHelper::Instance.get()) sounds->MakeWhistleSound();
    ball.kickReciever = TouchRules::LandingAtOpponent(runner->Position().xy());
    ball.kickRand = enemy->enemyOrder;
    ball.ballPlayer = nullptr;
    // The tap's phase is not checked, so a finger still resting on the marker would start the kick
    // again if this stayed true.
    match.isReadyGUIEnemy = false;
    SwitchPhase(MatchPhase::EnemyKickRePos);
}

// --- attack -------------------------------------------------------------------------------------

void PlayInput::AttackStep() {
    if (!colourChangeOnce) {
        // With no carrier yet the flag stays false, and the search repeats next frame.
        if (eng::GameObject* carrier = BallRecord().ballPlayer.get()) {
            TintCircle(kCircleRed);
            CircleUnder(*carrier, true);
            colourChangeOnce = true;
        }
    }
    if (!TouchesArePlays()) return;
    const eng::Input& input = engine().input;
    // The counts are exact: three or more fingers make no gesture and leave the steering as it
    // was.
    if (input.TouchCount() == 2)
        TryClearance();
    else if (input.TouchCount() == 1)
        OneTouch(input.GetTouch(0));
    else if (input.TouchCount() == 0)
        Inputs().ClearSteering();  // no finger is down, so nothing can still be holding a corner
}

void PlayInput::TryClearance() {
    BallState& ball = BallRecord();
    // A corner already held sets touchLeft or touchRight, which rules the clearance out, so
    // steering with one finger and adding a second does not kick.
    if (!TouchRules::ClearanceAllowed(Match(), ball, Inputs())) return;
    const int spot = eng::Random::Shared().Range(0, kKickSpots);
    // Checked before anything is written, so a list shorter than the drawn spot leaves play
    // unchanged.
    if (!ListIndex::Valid(ball.kickEnemyPos, spot)) return;
    ball.kickRand = spot;
    ball.kickReciever = TouchRules::LandingAtOpponent(ball.kickEnemyPos[static_cast<size_t>(spot)]);
    ball.ballPlayer = nullptr;
    SwitchPhase(MatchPhase::EnemyKickRePos);
    KickSound();
    // DefenceStep reads this to decide whether the opponent kicks the ball back.
    Inputs().isClearance = true;
    ParkCircle();
}

void PlayInput::OneTouch(const eng::Touch& touch) {
    // A marker under the finger takes precedence over the corners, whatever the touch phase.
    if (eng::GameObject* marker = MarkerAt(touch.position)) {
        // Tried on every frame the finger rests on the marker, so a held finger passes as soon as
        // the rules allow. An enemy marker does nothing, but still keeps the touch from steering.
        if (marker->name == kPlayerMarker) TryPass(*marker, touch.phase == eng::TouchPhase::Began);
    } else if (touch.phase == eng::TouchPhase::Stationary || touch.phase == eng::TouchPhase::Moved) {
        HoldCorner(touch.position);
    }
    if (Lifted(touch)) Inputs().ClearSteering();
}

void PlayInput::TryPass(eng::GameObject& marker, bool tapBegins) {
    eng::GameObject* runner = marker.Parent();
    const Player* receiver = runner ? runner->GetComponent<Player>() : nullptr;
    if (!receiver) return;
    BallState& ball = BallRecord();
    const eng::Vec2 at = marker.Position().xy();
    // Compared before ballPlayer can change; a tap on the carrier is neither a pass nor a refused
    // forward pass.
    const bool toCarrier = ball.ballPlayer == runner;
    if (!TouchRules::PassAllowed(toCarrier, ball.isPassCompleted, at, ball.ballPos)) {
        // Once a tap, on a team mate ahead of the ball while no pass is in the air.
        if (tapBegins && !toCarrier && !ball.isPassCompleted && TouchRules::IsForward(at, ball.ballPos)) {
            ++Inputs().forwardPassRefusals;
            Inputs().forwardReceiver = runner;
        }
        return;
    }
    Match().isTackle = false;  // a held carrier gets the ball away
    // passAdjust leads along y and passAdjust2 along x. A receiver running at 5 along an axis is
    // led by 5 * 0.6 + 0.2 = 3.2 there, a standing one by 0.2.
    passAdjust = TouchRules::PassLead(receiver->actSpeed);
    passAdjust2 = TouchRules::PassLead(receiver->actSpeedX);
    CircleUnder(*runner, false);
    RequestPass(*runner, {at.x + passAdjust2, at.y + passAdjust});
}

void PlayInput::HoldCorner(eng::Vec2 touch) {
    const eng::Input& input = engine().input;
    const auto corner = TouchRules::SteeringCorner(touch, static_cast<int>(input.ScreenWidth()),
                                                   static_cast<int>(input.ScreenHeight()));
    // A finger that slides out of a corner changes nothing here; the last steering holds until the
    // finger lifts.
    if (corner == TouchRules::Corner::None) return;
    const bool right = corner == TouchRules::Corner::Right;
    InputState& s = Inputs();
    // Left gives -5 and right +5, and the two touch flags are set as opposites, so both sides are
    // never held at once.
    s.playerDir = right ? TouchRules::kSteer : -TouchRules::kSteer;
    s.touchRight = right;
    s.touchLeft = !right;
}

// --- conversion ---------------------------------------------------------------------------------

void PlayInput::ConversionStep() {
    // Records a swipe in world units: Began stores its start, Ended its end with the wind applied.
    MatchController* controller = Controller();
    const eng::Input& input = engine().input;
    if (!controller || !controller->newKickReady || input.TouchCount() < 1 || !TouchesArePlays()) return;
    const eng::Touch& touch = input.GetTouch(0);
    InputState& s = Inputs();
    eng::Vec2 world;
    if (touch.phase == eng::TouchPhase::Canceled) {
        isFirstKick = false;  // the system took the finger: that swipe is void
    } else if (!ScreenToWorld(touch.position, world)) {
        return;
    } else if (touch.phase == eng::TouchPhase::Began) {
        s.kickPos1 = world;
        // Marks a swipe in progress. A finger already down when the conversion opens has no
        // recorded start, so its lift is ignored.
        isFirstKick = true;
    } else if (touch.phase == eng::TouchPhase::Ended && !s.isKick && isFirstKick) {
        // Lets the next restart draw a new wind; windDir itself keeps its value for the line that
        // uses it below.
        s.windDirOnce = false;
        s.kickPos = world;
        s.kickPos2 = TouchRules::ConversionEnd(world, s.windDir);
        isFirstKick = false;
        s.isKick = true;
        // Shuts the step until the controller is ready for another kick.
        controller->newKickReady = false;
    }
}

// --- defence ------------------------------------------------------------------------------------

void PlayInput::DefenceStep() {
    const MatchState& match = Match();
    const BallState& ball = BallRecord();
    if (Inputs().isClearance && !match.isTackle && !Inputs().isPass && !ball.isPassCompleted)
        OpponentClearance();
    eng::GameObject* defender = ball.defPlayer.get();
    // Moves the circle only when the defender changes, and clears the flag so that AttackStep
    // circles the next carrier.
    if (defender && selectCircle && selectCircle->Parent() != defender) {
        colourChangeOnce = false;
        CircleUnder(*defender, true);
    }
    // Set every frame because permission to tackle can change while the defender stays the same.
    TintCircle(Inputs().playerOkToTackle ? kCircleRed : kCircleBlue);
    const eng::Input& input = engine().input;
    // Only a touch that begins this frame counts, so a held finger asks for one tackle, not one a
    // frame.
    if (input.TouchCount() >= 1 && input.GetTouch(0).phase == eng::TouchPhase::Began && Inputs().playerOkToTackle &&
        TouchesArePlays())
        Inputs().isHit = true;
}

// Mirrors TryClearance for the other side: the target comes from the user's starting spots, and
// the ball lands 0.2 right of and 0.2 behind the one drawn.
void PlayInput::OpponentClearance() {
    BallState& ball = BallRecord();
    const int spot = eng::Random::Shared().Range(0, kKickSpots);
    if (!ListIndex::Valid(ball.startPlayerPos, spot)) return;
    ball.kickRand = spot;
    ball.kickReciever = TouchRules::LandingAtUser(ball.startPlayerPos[static_cast<size_t>(spot)]);
    ball.ballPlayer = nullptr;
    SwitchPhase(MatchPhase::KickRePos);
    KickSound();
    ParkCircle();
}

// --- tap ray and circle -------------------------------------------------------------------------

bool PlayInput::ScreenToWorld(eng::Vec2 screen, eng::Vec2& world) const {
    const eng::Camera* camera = engine().MainCamera();
    // Without a camera the output is left unwritten, so callers must test the result before using
    // it.
    if (!camera) return false;
    world = camera->ScreenToWorld(screen);
    return true;
}

eng::GameObject* PlayInput::MarkerAt(eng::Vec2 screen) const {
    eng::Vec2 world;
    if (!ScreenToWorld(screen, world)) return nullptr;
    eng::Collider* hit = engine().physics.Pick(world);
    if (!hit) return nullptr;
    // The pick may return the marker or the runner's body; for a body, the active marker among its
    // children is returned instead.
    eng::GameObject& object = hit->gameObject();
    if (object.name == kPlayerMarker || object.name == kEnemyMarker) return &object;
    // A runner's body lies inside its marker: a ray that meets the body meets the marker too.
    for (const char* name : {kPlayerMarker, kEnemyMarker})
        if (eng::GameObject* marker = object.FindChild(name); marker && marker->ActiveInHierarchy()) return marker;
    return nullptr;
}

void PlayInput::ParkCircle() {
    if (!selectCircle) return;
    // Detached before it is moved, so the circle no longer follows the runner it was under.
    selectCircle->SetParent(nullptr);
    TintCircle(kCircleRed);
    selectCircle->SetPosition(kParkedCircle);
    // A wide screen shows the stands where it waits.
    eng::SetShown(selectCircle, false);
}

void PlayInput::CircleUnder(eng::GameObject& runner, bool resetScale) {
    if (!selectCircle) return;
    selectCircle->SetParent(&runner, false);
    eng::SetShown(selectCircle, true);
    selectCircle->localPosition = {0, 0, 0};
    // TryPass leaves the scale as it is; the attack and defence steps restore it to full size.
    if (resetScale) selectCircle->localScale = {1, 1, 1};
}

void PlayInput::TintCircle(eng::Color tint) {
    if (!selectCircle) return;
    if (auto* sprite = selectCircle->GetComponent<eng::ShapeRenderer>()) sprite->materialColor = tint;
}
