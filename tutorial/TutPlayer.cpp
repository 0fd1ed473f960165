#include "tutorial/TutPlayer.h"

#include <algorithm>

#include "effects/SoundEffectsHelper.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frontend/AutoFade.h"
#include "input/SteeringButtons.h"
#include "input/TouchRules.h"
#include "records/PitchGeometry.h"
#include "records/Records.h"
#include "runners/RunnerRules.h"
#include "tutorial/TutBall.h"

namespace {


constexpr const char* kMateTag = "hitPlayer";
constexpr const char* kEnemyTag = "teamEnemy";

// Where the lessons put the runners, in world units (x across, y towards the posts).
constexpr eng::Vec3 kFlagsStart{0, -12, 0};
constexpr eng::Vec3 kPassingStart{0, 5, 0};
constexpr eng::Vec3 kPassRetry{0, 2.5f, 0};
constexpr eng::Vec3 kKickingSpot{-3.5f, 6, 0};
constexpr eng::Vec3 kOuterMate{5, -1, 0};  // local, under the support runner's parent
constexpr eng::Vec2 kBallBeside{0.2f, 0.2f};
constexpr eng::Vec2 kMateExtraPush{0, 1};
constexpr float kEnemyPush = -3;

constexpr float kCameraLead = 3;       // the camera looks this far ahead of the runner
constexpr float kLessonTextRoom = 1.3f;  // the centre text button, in button widths
constexpr float kMessageRoom = 1.25f;    // the message box, against its first size
// Text sizes, as shares of the screen's width, and the widest line of each kind of text in ems
// of the bold face with a margin: the boxes grow with a text held at its smallest readable size.
constexpr float kLessonTextShare = 0.04f, kLessonTextEms = 16.5f;
constexpr float kMessageShare = 0.035f, kMessageEms = 13;
constexpr float kSkipShare = 0.0275f;
// Both rates are shares of the remaining distance per second: a frame of 0.02 s covers 8% of it in
// a dive and 14% in a pass.
constexpr float kDiveRate = 4;
constexpr float kPassRate = 7;
constexpr float kMateAttachY = -0.5f;  // the support runner takes the ball here
constexpr float kMateTryY = 3;         // and scores here

const eng::Color kCircleWhite = eng::Color::White();
const eng::Color kCircleRed{0.95f, 0.12f, 0.12f, 1};
const eng::Color kCircleBlack{0, 0, 0, 1};

bool Lifted(const eng::Touch& touch) {
    return touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled;
}

// Interpolation whose fraction stops at the target, so a long frame cannot overshoot.
eng::Vec3 Toward(eng::Vec3 from, eng::Vec3 to, float fraction) {
    return eng::Lerp(from, to, std::clamp(fraction, 0.f, 1.f));
}

}  // namespace

// --- start-up -----------------------------------------------------------------------------------

void TutPlayer::Start() {
    if (AutoFade* fader = AutoFade::inst.get()) fader->HideBanner(true);
    tutorialTally.isPlayed = true;

    firstClick = kick1 = isTutPracKick = isEnemyStep = dontEnd = isTutPass = isTutTackle = isTimer = false;
    enemyStep = tutTimer = speedDir = speedMag = 0;
    hints.HideAll();
    for (const auto* hidden : {&hitEnemy, &tut2}) eng::SetShown(*hidden, false);
    isCentText = true;
    helpText = LessonScript::kWelcomeText;
    lesson = Lesson::Steer;

    body_ = gameObject().GetComponent<eng::RigidBody>();
    running_.Bind(gameObject().GetComponent<eng::Animator>());
    if (teamMate) {
        mateBody_ = teamMate->GetComponent<eng::RigidBody>();
        mateRunning_.Bind(teamMate->GetComponent<eng::Animator>());
    }
    if (teamEnemy) {
        enemyBody_ = teamEnemy->GetComponent<eng::RigidBody>();
        enemyRunning_.Bind(teamEnemy->GetComponent<eng::Animator>());
    }
    LayOut();
    FollowCamera(1);  // the view opens on the runner
    TintCircle();
}

void TutPlayer::LayOut() {
    const eng::Input& input = engine().input;
    const float W = screenW_ = input.ScreenWidth();
    const float H = screenH_ = input.ScreenHeight();
    // The same view of the pitch as a match on this screen shows.
    if (eng::Camera* camera = engine().MainCamera())
        camera->orthographicSize = tryvaro::pitch::CameraSizeFor(W / H);
    layout = HudGeometry::For(W, H);
    const float bw = layout.buttonWidth, bh = layout.buttonHeight;
    // The lesson texts and messages are set in a wide bold face: their boxes are widened about
    // their centres so that no line breaks, whatever the screen's shape.
    const float textWidth = std::max(bw * kLessonTextRoom, kLessonTextEms * static_cast<float>(Font(kLessonTextShare)));
    ftButton = {W * 0.5f - textWidth * 0.5f, layout.ftButton.y, textWidth, layout.ftButton.height};
    botLeftButton = layout.botLeftButton;
    botRightButton = layout.botRightButton;
    pracButton = layout.pracButton;
    const float messageWidth = std::max(bw / 1.25f * kMessageRoom, kMessageEms * static_cast<float>(Font(kMessageShare)));
    centButton = {W * 3 / 6 - messageWidth * 0.5f, H * 3 / 6 - bh / 2.5f, messageWidth, bh / 1.25f};
}

// --- messages and the lesson table --------------------------------------------------------------

// A message runs its 1.5 s from when it first shows; a repeat while it shows does not prolong it.
void TutPlayer::ShowMessage(const char* text) {
    centText = text;
    isTimer = true;
}

// The lesson goes on after a failure: speedMag stays at kRunForce in the running lessons, and
// dontEnd stays true in the tackle and kick lessons.
void TutPlayer::Fail(const char* text) {
    ShowMessage(text);
    ++tutorialTally.lessonFailures;
}

void TutPlayer::RunMessageTimer(float dt) {
    if (!isTimer) return;
    tutTimer += dt;
    if (tutTimer <= kMessageSeconds) return;
    isTimer = false;
    tutTimer = 0;
    // FixedUpdate stops pushing the opponent during a message but does not brake it, so its
    // leftover speed is cleared before the next attempt or lesson.
    StopEnemy();
    if (speedMag == 0 && !dontEnd) AdvanceLesson();
}

void TutPlayer::AdvanceLesson() {
    if (lesson == Lesson::Finished) return;
    const Lesson passed = lesson;
    lesson = LessonScript::Next(lesson);
    ++tutorialTally.lessonsPassed;
    SetUpAfter(passed);
}

void TutPlayer::SetUpAfter(Lesson passed) {
    isTutPass = false;
    helpText = LessonScript::Opening(lesson);
    isCentText = true;
    switch (passed) {
        case Lesson::Steer:
            eng::SetShown(tut1, false);
            eng::SetShown(tut2, true);
            speedDir = 0;  // a finger still on a steering corner belongs to the flags
            PutRunner(kPassingStart);
            break;
        case Lesson::Pass:
            eng::SetShown(hitEnemy, true);
            CircleOnto(gameObject());
            HoldBall(gameObject(), ballHold);
            if (teamMate) teamMate->localPosition = kOuterMate;
            if (mateBody_) mateBody_->SetVelocity({0, 0});
            PutRunner(kPassingStart);
            break;
        case Lesson::OuterPass:
            eng::SetShown(teamMate, false);
            eng::SetShown(hitEnemy, false);
            CircleOnto(gameObject());
            if (teamEnemy) HoldBall(*teamEnemy, enemyHold);
            dontEnd = true;
            PutRunner(kTackleStart);
            break;
        case Lesson::Tackle:
            eng::SetShown(tut2, false);
            eng::SetShown(spec, false);
            speedMag = 0;
            HoldBall(gameObject(), ballHold);
            dontEnd = true;
            PutRunner(kKickingSpot);
            hints.ShowKickHint(true);
            break;
        default:
            eng::SetShown(ball, false);
            break;
    }
}

// --- every frame --------------------------------------------------------------------------------

void TutPlayer::Update() {
    const float dt = engine().time.deltaTime;
    const eng::Vec3 at = gameObject().Position();
    const eng::Vec3 held = RunnerRules::ClampToPitch(at);
    gameObject().SetPosition({held.x, held.y, at.z});
    RunMessageTimer(dt);
    FollowCamera(dt);
    speed = {speedDir, speedMag};
    if (engine().input.TouchCount() >= 1) LessonTouch(engine().input.GetTouch(0));
    if (isTutTackle) StepTackle(dt);
    if (isTutPracKick) JudgeKick();
    if (isTutPass) StepPass(dt);
    if (lesson == Lesson::Tackle) WatchOpponentPass();
    TintCircle();
}

// Fraction 1 puts the view on its target at once.
void TutPlayer::FollowCamera(float fraction) {
    eng::Camera* camera = engine().MainCamera();
    if (!camera) return;
    eng::GameObject& view = camera->gameObject();
    const eng::Vec3 from = view.Position();
    tempCamPos = {from.x, ViewY(gameObject().Position().y), from.z};
    view.SetPosition(Toward(from, tempCamPos, fraction));
}

// The view follows the runner on any screen and stops only at the ends: its middle never passes
// a dead-ball line, so a tall screen shows the far stand rather than holding the play at its top.
float TutPlayer::ViewY(float runnerY) {
    using tryvaro::pitch::kDeadBallY;
    return std::clamp(runnerY + kCameraLead, -kDeadBallY, kDeadBallY);
}

void TutPlayer::LessonTouch(const eng::Touch& touch) {
    switch (lesson) {
        case Lesson::Steer: SteerTouch(touch); break;
        case Lesson::Pass:
        case Lesson::OuterPass: PassTouch(touch); break;
        case Lesson::Tackle: TackleTouch(touch); break;
        case Lesson::Kick: KickTouch(touch); break;
        case Lesson::Finished: break;
    }
}

void TutPlayer::SteerTouch(const eng::Touch& touch) {
    if (touch.phase == eng::TouchPhase::Stationary || touch.phase == eng::TouchPhase::Moved) {
        // Holding a finger down also starts the first lesson, so the user can go straight to the
        // red buttons; firstClick keeps the welcome text from being skipped this way.
        if (isCentText && firstClick) StartLesson();
        switch (TouchRules::SteeringCorner(touch.position, static_cast<int>(screenW_), static_cast<int>(screenH_))) {
            case TouchRules::Corner::Right: speedDir = kSteerForce; break;
            case TouchRules::Corner::Left: speedDir = -kSteerForce; break;
            // A finger that slides out of a corner keeps its last direction until it is lifted.
            case TouchRules::Corner::None: break;
        }
    } else if (Lifted(touch)) {
        speedDir = 0;
    }
}

// Only a lesson under way takes a pass: a tap on the lesson's text is not a tap on the runner.
void TutPlayer::PassTouch(const eng::Touch& touch) {
    if (isTimer || isCentText || isTutPass || !teamMate) return;
    const eng::Collider* hit = engine().physics.Pick(ToWorld(touch.position));
    if (!hit || hit->gameObject().tag != kMateTag) return;
    // A pass may not go forward: with the runner at y 5, a support runner at 5 can take it and one
    // at 6 cannot.
    if (gameObject().Position().y < teamMate->Position().y) return;
    CircleOnto(*teamMate);
    // From here FixedUpdate pushes the support runner instead of the user's, and StepPass moves
    // the ball.
    isTutPass = true;
}

void TutPlayer::TackleTouch(const eng::Touch& touch) {
    if (isTimer || isCentText || touch.phase != eng::TouchPhase::Began) return;
    isTutTackle = true;
    dive_ = chanceShown_;
}

// One swipe at a time: a finger on the screen while the ball is in the air kicks nothing.
void TutPlayer::KickTouch(const eng::Touch& touch) {
    if (isTimer || isCentText) return;
    running_.Set(false);
    TutBall* kicker = ball ? ball->GetComponent<TutBall>() : nullptr;
    if (!kicker || kicker->isAnimating || kicker->isTutKick) return;
    if (touch.phase == eng::TouchPhase::Began) {
        kicker->kickTut1 = ToWorld(touch.position);
        kick1 = true;
    } else if (touch.phase == eng::TouchPhase::Canceled) {
        kick1 = false;  // the system took the finger: that swipe is void
    } else if (touch.phase == eng::TouchPhase::Ended && kick1) {
        kicker->kickTut2 = ToWorld(touch.position);
        kicker->isTutKick = true;
        kick1 = false;
        hints.ShowKickHint(false);
    }
}

void TutPlayer::StepTackle(float dt) {
    const eng::Vec3 at = gameObject().Position();
    gameObject().SetPosition(Toward(at, {kDiveTarget.x, kDiveTarget.y, at.z}, dt * kDiveRate));
    const eng::Vec3 enemy = EnemyLocal();
    if (dive_ == TackleChance::TooSoon && !isEnemyStep) {
        enemyStep = kDodgeForce;
        isEnemyStep = true;
    }
    if (isEnemyStep && (enemy.y <= kDodgedY || enemy.x >= kDodgedX)) {
        FailTackle(LessonScript::kTooSoonText);
        isEnemyStep = false;
    }
}

void TutPlayer::JudgeKick() {
    isTutPracKick = false;
    if (!ball) return;
    const eng::Vec3 landed = ball->Position();
    using namespace tryvaro::pitch;
    if (landed.y >= kPostsY && landed.x >= kLeftUprightX && landed.x <= kRightUprightX) {
        ShowMessage(LessonScript::kSuccessText);
        dontEnd = false;
        return;
    }
    Fail(LessonScript::kMissText);
    const eng::Vec3 runner = gameObject().Position();
    ball->SetPosition({runner.x + kBallBeside.x, runner.y + kBallBeside.y, 0});
    hints.ShowKickHint(true);
}

void TutPlayer::StepPass(float dt) {
    hints.HidePassHints();
    if (!ball || !teamMate) return;
    if (MateLocal().y < kMateAttachY) {
        const eng::Vec3 mate = teamMate->Position();
        ball->SetPosition(Toward(ball->Position(), {mate.x + kBallBeside.x, mate.y + kBallBeside.y, 0}, dt * kPassRate));
    } else {
        if (ball->Parent() != teamMate.get()) ball->SetParent(teamMate.get());
        ball->localPosition = Toward(ball->localPosition, {ballHold.x, ballHold.y, 0}, dt);
    }
    if (MateLocal().y >= kMateTryY) {
        ShowMessage(LessonScript::kTryText);
        speedMag = 0;
        mateRunning_.Set(false);
    }
}

// "Too late" waits for a clear screen: the opponent still coasting after "NICE!" is no failure.
void TutPlayer::WatchOpponentPass() {
    running_.Set(false);
    if (!isTimer && EnemyLocal().y <= kEnemyPastY) FailTackle(LessonScript::kTooLateText);
}

void TutPlayer::FailTackle(const char* text) {
    Fail(text);
    // Ends the dive before the runner is put back; otherwise StepTackle would pull it off its mark
    // again.
    isTutTackle = false;
    PutEnemy(kEnemyStart);
    PutRunner(kTackleStart);
}

TackleChance TutPlayer::Chance() const {
    const float y = EnemyLocal().y;
    if (y >= kEnemyFarY) return TackleChance::TooSoon;
    return y > kReachEndY ? TackleChance::InReach : TackleChance::TooLate;
}

bool TutPlayer::IsTackleInReach() const {
    return lesson == Lesson::Tackle && !isCentText && !isTimer && Chance() == TackleChance::InReach;
}

// Last in the frame, so the colour drawn is the chance the next frame's tap gets.
void TutPlayer::TintCircle() {
    chanceShown_ = Chance();
    if (!spec) return;
    auto* art = spec->GetComponent<eng::ShapeRenderer>();
    if (!art) return;
    if (lesson != Lesson::Tackle)
        art->materialColor = kCircleWhite;
    else if (isTutTackle)
        art->materialColor = kCircleBlack;
    else
        art->materialColor = IsTackleInReach() ? kCircleRed : kCircleWhite;
}

// --- every physics step -------------------------------------------------------------------------

void TutPlayer::FixedUpdate() {
    if (!isTutPass) {
        if (body_) body_->AddForce(speed);
        // A runner with no forward push stands: it runs only while a lesson drives it.
        if (!isTimer && speedMag > 0) running_.Set(true);
    } else {
        running_.Set(false);
    }
    if (isTutPass) {
        if (mateBody_) mateBody_->AddForce(speed + kMateExtraPush);
        if (!isTimer) mateRunning_.Set(true);
    } else {
        mateRunning_.Set(false);
    }
    if (lesson == Lesson::Tackle && !isTimer && !isCentText) {
        if (enemyBody_) enemyBody_->AddForce({enemyStep, kEnemyPush});
        enemyStep = 0;
        enemyRunning_.Set(true);
    } else {
        enemyRunning_.Set(false);
    }
}

// --- GUI ----------------------------------------------------------------------------------------

// Never smaller than the match HUD's smallest text.
int TutPlayer::Font(float fractionOfWidth) const {
    return layout.Readable(layout.FontAdjusted(fractionOfWidth));
}

void TutPlayer::OnGUI() {
    eng::Gui& gui = engine().gui;
    if (lesson == Lesson::Steer && firstClick && buttonSkin) {
        gui.skin = buttonSkin;
        DrawSteeringButtons(gui, botLeftButton, botRightButton);
    }
    if (isCentText) {
        if (!ftSkin) return;
        gui.skin = ftSkin;
        ftSkin->button.fontSize = Font(kLessonTextShare);
        if (gui.Button(ftButton, helpText, kTextButton)) OnTextTap();
        return;
    }
    if (!customSkin) return;
    gui.skin = customSkin;
    customSkin->button.fontSize = Font(kSkipShare);
    customSkin->box.fontSize = Font(kMessageShare);
    customSkin->label.fontSize = Font(kLessonTextShare);
    if (gui.Button(pracButton, "SKIP", kSkipButton)) GoToMenu();
    if (isTimer) gui.Box(centButton, centText);
}

void TutPlayer::OnTextTap() {
    if (!firstClick) {
        helpText = LessonScript::Opening(Lesson::Steer);
        firstClick = true;
    } else if (lesson == Lesson::Finished) {
        GoToMenu();
    } else {
        StartLesson();
    }
}

void TutPlayer::StartLesson() {
    if (lesson == Lesson::Kick) kick1 = false;
    hints.ShowPassHint(lesson);
    if (lesson <= Lesson::OuterPass) speedMag = kRunForce;
    isTimer = false;
    isCentText = false;
    tutTimer = 0;
}

void TutPlayer::GoToMenu() {
    AutoFade* fader = AutoFade::inst.get();
    if (!fader) {
        eng::Log::Error("TutPlayer: no fader to take the tutorial back to the menu");
        return;
    }
    if (fader->IsChangingScene()) return;  // one change to the menu, whichever button asked first
    Competition().isMenu = true;
    tutorialTally.isFinished = true;
    fader->LoadLevel("menu", 0.75f, 0.5f, eng::Color::Black());
}

// --- contacts -----------------------------------------------------------------------------------

void TutPlayer::OnTriggerEnter(const eng::Contact& contact) {
    if (contact.Tag() != kEnemyTag) return;
    if ((lesson == Lesson::Pass || lesson == Lesson::OuterPass) && !isTutPass) {
        Fail(lesson == Lesson::Pass ? LessonScript::kLatePassText : LessonScript::kOuterPassText);
        PutRunner(kPassRetry);
    } else if (lesson == Lesson::Tackle && !isTimer && isTutTackle && dive_ == TackleChance::InReach) {
        ShowMessage(LessonScript::kNiceText);
        if (SoundEffectsHelper* sounds = SoundEffectsHelper::Instance.get()) sounds->MakeHitSound();
        if (eng::Animator* enemyAnim = enemyRunning_.Animator()) enemyAnim->SetTrigger("enemy_tackle");
        HoldBall(gameObject(), ballHold);
        speedMag = 0;
        isTutTackle = false;
        dontEnd = false;
    }
}

void TutPlayer::TutCollide() {
    Fail(LessonScript::kFlagText);
    PutRunner(kFlagsStart);
}

void TutPlayer::TutTry() {
    ShowMessage(LessonScript::kTryText);
    speedMag = 0;
    running_.Set(false);
}

// --- helpers ------------------------------------------------------------------------------------

eng::Vec3 TutPlayer::EnemyLocal() const { return teamEnemy ? teamEnemy->localPosition : eng::Vec3{}; }
// Without the object both getters give the origin; for the opponent y is then 0, so the circle
// never turns red and "Too late" never comes.
eng::Vec3 TutPlayer::MateLocal() const { return teamMate ? teamMate->localPosition : eng::Vec3{}; }

void TutPlayer::HoldBall(eng::GameObject& holder, eng::Vec2 at) {
    if (!ball) return;
    // The parent comes first because the hold position is relative to it.
    ball->SetParent(&holder);
    ball->localPosition = {at.x, at.y, 0};
}

void TutPlayer::CircleOnto(eng::GameObject& runner) {
    if (!spec) return;
    spec->SetParent(&runner, false);
    // Place and scale are reset under the new parent, so the circle sits centred on whichever
    // runner has it.
    spec->localPosition = {0, 0, 0};
    spec->localScale = {1, 1, 1};
}

// The view goes with it: a lesson begun again opens framed as it first did.
void TutPlayer::PutRunner(eng::Vec3 at) {
    gameObject().SetPosition(at);
    FollowCamera(1);
}

// Put back at rest, so the next attempt starts like the first.
void TutPlayer::PutEnemy(eng::Vec3 local) {
    if (teamEnemy) teamEnemy->localPosition = local;
    StopEnemy();
}

void TutPlayer::StopEnemy() {
    if (enemyBody_) enemyBody_->SetVelocity({0, 0});
}

eng::Vec2 TutPlayer::ToWorld(eng::Vec2 screen) const {
    const eng::Camera* camera = engine().MainCamera();
    return camera ? camera->ScreenToWorld(screen) : screen;
}
