#include "autoplay/TutorialPilot.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Engine.h"
#include "frontend/AutoFade.h"
#include "input/SteeringButtons.h"
#include "tutorial/LessonScript.h"
#include "tutorial/TutBall.h"
#include "tutorial/TutPlayer.h"

namespace {

constexpr int kTapFrames = 2;
constexpr int kButtonFrames = 3;
constexpr int kSwipeFrames = 8;
constexpr float kSteerTolerance = 0.35f;  // close enough to the gate's middle to run straight
constexpr float kSteerLookAhead = 0.3f;   // seconds of sideways drift allowed for
constexpr float kPassContact = 2.2f;      // pass once the opponent is this close
constexpr float kTackleMargin = 0.6f;     // tap once the opponent is this far into the red
// Where the kicks end: wide of the right upright, and between the posts.
constexpr eng::Vec2 kWideKick{5, 13};
constexpr eng::Vec2 kGoalKick{0.2f, 13};

using Failure = TutorialPilot::Failure;

struct FailureText {
    const char* text;
    Failure failure;
};
constexpr FailureText kFailureTexts[] = {
    {LessonScript::kFlagText, Failure::Flag},       {LessonScript::kLatePassText, Failure::LatePass},
    {LessonScript::kTooSoonText, Failure::TooSoon}, {LessonScript::kTooLateText, Failure::TooLate},
    {LessonScript::kMissText, Failure::Miss},
};

}  // namespace

bool TutorialPilot::Drive(const eng::Engine& engine, Fingers& fingers, eng::Random& random) {
    const TutPlayer* tutor = engine.FindObjectOfType<TutPlayer>();
    if (!tutor) return false;
    NoteMessage(*tutor);
    const AutoFade* fader = AutoFade::inst.get();
    if (fader && fader->IsChangingScene()) {
        if (fingers.IsPressing()) fingers.Lift();
        return true;
    }
    if (tutor->isCentText) {
        TapText(*tutor, fingers, random);
        return true;
    }
    switch (tutor->lesson) {
        case Lesson::Steer: RunFlags(*tutor, fingers, random); break;
        case Lesson::Pass:
        case Lesson::OuterPass: Pass(engine, *tutor, fingers, random); break;
        case Lesson::Tackle: Tackle(*tutor, fingers, random); break;
        case Lesson::Kick: Kick(engine, *tutor, fingers, random); break;
        case Lesson::Finished: break;
    }
    return true;
}

void TutorialPilot::NoteMessage(const TutPlayer& tutor) {
    if (!tutor.isTimer) return;
    for (const FailureText& entry : kFailureTexts)
        if (tutor.centText == entry.text) shown_[static_cast<size_t>(entry.failure)] = true;
}

// Each line of flags across the pitch leaves a gap between two of its runs: the gate.
void TutorialPilot::ReadGates(const eng::Engine& engine) {
    struct Run {
        float y, left, right;
    };
    std::vector<Run> runs;
    engine.FindObjectsWithTag("tutFlag", found_);
    for (const eng::GameObject* run : found_)
        if (const auto* box = run->GetComponent<eng::BoxCollider>()) {
            const eng::Vec3 at = run->Position();
            runs.push_back({at.y, at.x - box->size.x * 0.5f, at.x + box->size.x * 0.5f});
        }
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.y != b.y ? a.y < b.y : a.left < b.left; });
    gates_.clear();
    for (size_t i = 1; i < runs.size(); ++i)
        if (runs[i].y == runs[i - 1].y) gates_.push_back({runs[i].y, runs[i - 1].right, runs[i].left});
}

void TutorialPilot::TapText(const TutPlayer& tutor, Fingers& fingers, eng::Random& random) {
    if (fingers.IsPressing()) fingers.Lift();
    steering_ = 0;
    if (!textReaction_.Ready(fingers.Idle(), random)) return;
    const auto button = Shown(tutor.engine(), TutPlayer::kTextButton);
    if (!button) return;  // not drawn yet: tapped once it is on the screen
    fingers.Tap(*button, kButtonFrames);
    textReaction_.Reset();
}

// The first run goes straight into the flags; after that the runner steers for the middle of the
// next gate ahead, and then runs straight for the line.
void TutorialPilot::RunFlags(const TutPlayer& tutor, Fingers& fingers, eng::Random& random) {
    if (gates_.empty()) ReadGates(tutor.engine());
    const eng::Vec3 at = tutor.gameObject().Position();
    int want = 0;
    if (HasShown(Failure::Flag)) {
        const auto gate = std::find_if(gates_.begin(), gates_.end(), [&](const Gate& g) { return g.y > at.y; });
        const eng::RigidBody* body = tutor.gameObject().GetComponent<eng::RigidBody>();
        const float drift = body ? body->Velocity().x * kSteerLookAhead : 0;
        const float target = gate == gates_.end() ? at.x : (gate->left + gate->right) * 0.5f;
        const float off = target - (at.x + drift);
        if (std::abs(off) > kSteerTolerance) want = off > 0 ? 1 : -1;
    }
    if (!steerReaction_.Ready(want != steering_, random)) return;
    if (steering_ != 0) {
        fingers.Lift();
        steering_ = 0;
    } else if (fingers.Idle()) {
        const auto button = Shown(tutor.engine(), want < 0 ? kSteerLeftButton : kSteerRightButton);
        if (!button) return;  // not drawn yet: pressed once it is on the screen
        fingers.Press(*button);
        steering_ = want;
    }
    steerReaction_.Reset();
}

// Lesson 1 is first run into the opponent; then, as in lesson 2, the pass goes once the runner is
// level with the support runner, in lesson 1 only when contact is near.
void TutorialPilot::Pass(const eng::Engine& engine, const TutPlayer& tutor, Fingers& fingers, eng::Random& random) {
    if (tutor.isTimer || tutor.isTutPass || !tutor.teamMate) return;
    const eng::Vec2 runner = tutor.gameObject().Position().xy();
    const eng::GameObject& mate = *tutor.teamMate;
    const bool level = runner.y >= mate.Position().y;
    const bool close = tutor.lesson == Lesson::OuterPass || OpponentDistance(engine, runner) < kPassContact;
    const bool cue = HasShown(Failure::LatePass) && level && close;
    if (!passReaction_.Ready(cue, random) || !fingers.Idle()) return;
    const eng::GameObject* target = mate.FindChild("hitPlayer");
    if (const auto pixel = OnScreen(engine, (target ? target : &mate)->Position().xy())) {
        fingers.Tap(*pixel, kTapFrames);
        passReaction_.Reset();
    }
}

// Too soon (a tap while the opponent is still far), then too late (no tap at all), then a tap
// once the circle has turned red.
void TutorialPilot::Tackle(const TutPlayer& tutor, Fingers& fingers, eng::Random& random) {
    if (tutor.isTimer || tutor.isTutTackle) return;
    bool cue = false;
    if (!HasShown(Failure::TooSoon))
        cue = tutor.EnemyLocal().y > TutPlayer::kEnemyFarY + 1;
    else if (HasShown(Failure::TooLate))
        cue = tutor.IsTackleInReach() && tutor.EnemyLocal().y < TutPlayer::kEnemyFarY - kTackleMargin;
    if (!tackleReaction_.Ready(cue, random) || !fingers.Idle()) return;
    const eng::Engine& engine = tutor.engine();
    // Anywhere counts; the middle of the lower screen is clear of the SKIP button.
    fingers.Tap({engine.input.ScreenWidth() * 0.5f, engine.input.ScreenHeight() * 0.3f}, kTapFrames);
    tackleReaction_.Reset();
}

void TutorialPilot::Kick(const eng::Engine& engine, const TutPlayer& tutor, Fingers& fingers, eng::Random& random) {
    const TutBall* kicker = tutor.ball ? tutor.ball->GetComponent<TutBall>() : nullptr;
    const bool cue = kicker && !kicker->isAnimating && !kicker->isTutKick && !tutor.isTimer;
    if (!swipeReaction_.Ready(cue, random) || !fingers.Idle()) return;
    const auto from = OnScreen(engine, tutor.ball->Position().xy());
    const auto to = OnScreen(engine, HasShown(Failure::Miss) ? kGoalKick : kWideKick);
    if (!from || !to) return;
    fingers.Swipe(*from, *to, kSwipeFrames);
    swipeReaction_.Reset();
}

float TutorialPilot::OpponentDistance(const eng::Engine& engine, eng::Vec2 runner) {
    float nearest = 1e9f;
    engine.FindObjectsWithTag("teamEnemy", found_);
    for (const eng::GameObject* opponent : found_)
        nearest = std::min(nearest, eng::Distance(opponent->Position().xy(), runner));
    return nearest;
}

std::optional<eng::Vec2> TutorialPilot::OnScreen(const eng::Engine& engine, eng::Vec2 world) const {
    const eng::Camera* camera = engine.MainCamera();
    if (!camera) return std::nullopt;
    const eng::Vec2 pixel = camera->WorldToScreen(world);
    const float w = engine.input.ScreenWidth(), h = engine.input.ScreenHeight();
    if (pixel.x < 0 || pixel.y < 0 || pixel.x > w || pixel.y > h) return std::nullopt;
    return pixel;
}

std::optional<eng::Vec2> TutorialPilot::Shown(const eng::Engine& engine, std::string_view name) {
    const eng::ButtonItem* button = engine.Buttons().FindButton(name);
    if (!button || !button->enabled) return std::nullopt;
    return engine.input.TouchAtCentreOf(button->rect);
}
