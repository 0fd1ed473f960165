#include "scenes/TutorialScene.h"

#include <cmath>
#include <string>

#include "effects/Flag.h"
#include "effects/SoundEffectsHelper.h"
#include "effects/TakePic.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "match/PauseOverlay.h"
#include "records/PitchGeometry.h"
#include "scenes/BallArt.h"
#include "scenes/HudSkins.h"
#include "scenes/PitchArt.h"
#include "scenes/RunObjects.h"
#include "scenes/RunnerAnimations.h"
#include "scenes/RunnerArt.h"
#include "scenes/SceneMusic.h"
#include "teams/MatchKits.h"
#include "tutorial/TutBall.h"
#include "tutorial/TutCol.h"
#include "tutorial/TutPlayer.h"

namespace tryvaro {

namespace {

using eng::Color;
using eng::ShapeKind;
using eng::Vec2;
using namespace pitch;

// The lessons' places in world units. The support runner and the opponents stand under the
// scenery of lessons 1-3, whose origin lies 3 short of the try line: the support runner takes a
// pass at local y -0.5 and scores at local 3, on the try line; the opponent starts at local 2,
// and at local -3.75 it has gone past a runner standing at y 5.
constexpr eng::Vec3 kPassingOrigin{0, kTryLineY - 3, 0};
constexpr Vec2 kRunnerStart{0, -12};
constexpr Vec2 kMateStart{-2.5f, -4.5f};  // local: just behind and inside the runner at (0, 5)
constexpr Vec2 kEnemyStand{0, 2};         // local: straight ahead
constexpr Vec2 kSecondEnemy{2.5f, 1.5f};  // local: between the runner and the outer support
constexpr Vec2 kBallHold{1.1f, 1.1f};
// Heavier damping than in a match: the lessons' pushes give a learner's pace, about 3 units a
// second, and a runner that stops within two units once the push ends.
constexpr float kTutorialDamping = 1.5f;

// The flags of the first lesson: two lines across the pitch, each with one gate to run through.
struct FlagLine {
    float y;
    float gateLeft, gateRight;
};
constexpr FlagLine kFlagLines[] = {{-5, -4, -1}, {4, 1, 4}};
constexpr float kFlagSpacing = 1.4f;
constexpr float kFlagDepth = 0.3f;  // the line's collider, along the pitch
constexpr float kFlagReach = 9.5f;  // beyond the runners' bounds on either side

const Color kPole{0.95f, 0.95f, 0.9f, 1};
const Color kPennant{0.93f, 0.16f, 0.14f, 1};
const Color kGatePennant{1, 0.84f, 0.1f, 1};
const Color kSkin{0.87f, 0.68f, 0.52f, 1};

Color ToColor(eng::Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1}; }

void BuildCamera(eng::Engine& engine) {
    auto& object = engine.CreateObject("Main Camera", "MainCamera");
    object.localPosition = {0, 0, -20};
    object.AddComponent<eng::Camera>().background = kStadiumGround;
    // The lessons pause when the app goes into the background; they have no pause button.
    auto& pause = object.AddComponent<PauseOverlay>();
    pause.skin = &PauseSkin();
    pause.showsButton = false;
}

void BuildCornerFlags(eng::Engine& engine) {
    for (eng::GameObject* pole : engine.FindObjectsWithTag("cornerPole"))
        Flag::AddTo(*pole);
}

void Tint(eng::GameObject& runner, Color shirt) {
    if (auto* art = runner.GetComponent<eng::ShapeRenderer>()) art->color = shirt;
    for (const char* hand : {"hand1", "hand2"})
        if (eng::GameObject* part = runner.FindChild(hand))
            if (auto* art = part->GetComponent<eng::ShapeRenderer>()) art->color = kSkin;
}

eng::GameObject& BuildTutorialRunner(eng::Engine& engine, const RunnerLook& look, Vec2 at, const char* runFlag,
                                     const char* tackleTrigger, Color shirt) {
    auto& runner = BuildRunner(engine, look, at);
    if (auto* body = runner.GetComponent<eng::RigidBody>()) body->linearDamping = kTutorialDamping;
    AddRunnerAnimations(runner.AddComponent<eng::Animator>(), {runFlag, tackleTrigger, look.facing});
    Tint(runner, shirt);
    return runner;
}

// One flag: a pole and its pennant, drawn into the line's sprite.
void AddFlag(eng::ShapeRenderer& art, Vec2 at, Color pennant) {
    art.Add({.kind = ShapeKind::Ellipse, .offset = at + Vec2{0.06f, -0.06f}, .size = {0.3f, 0.18f},
             .color = {0, 0, 0, 0.25f}, .order = -1});
    art.Add({.kind = ShapeKind::Polygon, .color = pennant, .order = 1,
             .points = {at + Vec2{0, 0.05f}, at + Vec2{0, 0.75f}, at + Vec2{0.55f, 0.4f}}});
    art.Add({.kind = ShapeKind::Circle, .offset = at, .size = {0.16f, 0.16f}, .color = kPole, .order = 2});
}

// A run of flags across the pitch from `left` to `right`; touching any of them sends the runner back.
void BuildFlagRun(eng::Engine& engine, eng::GameObject& parent, float y, float left, float right) {
    auto& run = engine.CreateObject("flags", "tutFlag", &parent);
    // At a touchline the line reaches past where a runner can go, so none slips round its end.
    const float reachLeft = left <= -kHalfWidth ? -kFlagReach : left;
    const float reachRight = right >= kHalfWidth ? kFlagReach : right;
    run.localPosition = {(reachLeft + reachRight) * 0.5f, y, 0};
    auto& box = run.AddComponent<eng::BoxCollider>();
    box.size = {reachRight - reachLeft, kFlagDepth};
    box.isTrigger = true;
    run.AddComponent<TutCol>();
    auto& art = run.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = 30;
    const int count = std::max(1, static_cast<int>(std::round((right - left) / kFlagSpacing)));
    for (int i = 0; i <= count; ++i) {
        const float x = left + (right - left) * static_cast<float>(i) / static_cast<float>(count) - run.localPosition.x;
        // The two flags at the gate stand out: they are the ones to run between.
        const bool gate = (i == 0 && left > -kHalfWidth) || (i == count && right < kHalfWidth);
        AddFlag(art, {x, 0}, gate ? kGatePennant : kPennant);
    }
}

eng::GameObject& BuildFlagsLesson(eng::Engine& engine) {
    auto& tut1 = engine.CreateObject("tut1", "tut1");
    for (const FlagLine& line : kFlagLines) {
        BuildFlagRun(engine, tut1, line.y, -kHalfWidth, line.gateLeft);
        BuildFlagRun(engine, tut1, line.y, line.gateRight, kHalfWidth);
    }
    auto& zone = engine.CreateObject("TryZone", "tryZone", &tut1);
    zone.localPosition = {0, (kTryLineY + kDeadBallY) * 0.5f, 0};
    auto& box = zone.AddComponent<eng::BoxCollider>();
    box.size = {2 * kHalfWidth + 1, kDeadBallY - kTryLineY};
    box.isTrigger = true;
    zone.AddComponent<TutCol>().isTry = true;
    return tut1;
}

// A ring of dots under the controlled runner, drawn in the runner's frame; white, so the
// tutorial's tint shows it white, red or black.
eng::GameObject& BuildDottedCircle(eng::Engine& engine, eng::GameObject& runner) {
    auto& circle = engine.CreateObject("spec", "tutCircle", &runner);
    circle.SetParent(&runner, false);
    auto& art = circle.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = 5;
    constexpr int kDots = 16;
    const float radius = 0.62f / kRunnerScale;
    const float dot = 0.13f / kRunnerScale;
    for (int i = 0; i < kDots; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kDots;
        art.Add({.kind = ShapeKind::Circle, .offset = {radius * std::cos(angle), radius * std::sin(angle)},
                 .size = {dot, dot}, .color = Color::White()});
    }
    art.Add({.kind = ShapeKind::Circle, .size = {2 * radius, 2 * radius}, .color = {1, 1, 1, 0.15f}, .order = -1});
    return circle;
}

// A hand pointing up at what to tap, at a world point; it bobs so the eye finds it.
eng::GameObject& BuildFinger(eng::Engine& engine, const char* name, Vec2 at, float turn) {
    auto& finger = engine.CreateObject(name, "finger");
    finger.localPosition = eng::Vec3(at);
    finger.localRotation = turn;
    auto& art = finger.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = 60;
    const Color outline{0.1f, 0.1f, 0.1f, 1};
    art.Add({.kind = ShapeKind::RoundedRect, .offset = {0, 0.55f}, .size = {0.34f, 0.9f}, .color = outline,
             .corner = 0.17f});
    art.Add({.kind = ShapeKind::RoundedRect, .offset = {0, 0.55f}, .size = {0.24f, 0.8f}, .color = Color::White(),
             .corner = 0.12f, .order = 1});
    art.Add({.kind = ShapeKind::RoundedRect, .offset = {0, -0.15f}, .size = {0.8f, 0.75f}, .color = outline,
             .corner = 0.25f});
    art.Add({.kind = ShapeKind::RoundedRect, .offset = {0, -0.15f}, .size = {0.7f, 0.65f}, .color = Color::White(),
             .corner = 0.22f, .order = 1});
    auto& bob = finger.AddComponent<eng::Animator>();
    bob.BindLoop("bob", 0.8f, [at, turn](eng::GameObject& hand, float phase) {
        const float lift = 0.25f * std::sin(6.2831853f * phase);
        const float radians = turn * 3.14159265f / 180;
        hand.localPosition = {at.x - lift * std::sin(radians), at.y + lift * std::cos(radians), 0};
    });
    bob.SetBool("bob", true);
    return finger;
}

}  // namespace

void BuildTutorialScene(eng::Engine& engine) {
    SoundEffectsHelper::Ensure(engine);
    BuildCamera(engine);
    BuildPitch(engine);
    BuildCornerFlags(engine);
    engine.CreateObject("Crowd", "crowd").AddComponent<TakePic>();
    const eng::Color32 teamShirt = MatchKits::TeamShirt(), enemyShirt = MatchKits::EnemyShirt();

    auto& tut1 = BuildFlagsLesson(engine);
    auto& tut2 = engine.CreateObject("tut2", "tut2");
    tut2.localPosition = kPassingOrigin;

    auto& runner = BuildTutorialRunner(engine, {"rugby_player_0", "Player", "hitOb", 1, true}, kRunnerStart,
                                       "isTutRun", "tackle", ToColor(teamShirt));
    auto& mate = BuildTutorialRunner(engine, {"teamMate", "teamPlayer", "hitPlayer", 1, false}, {}, "isTutRun",
                                     "tackle", ToColor(teamShirt));
    auto& enemy = BuildTutorialRunner(engine, {"teamEnemy", "teamEnemy", "hitObEn", -1, true}, {}, "isEnemyRunning",
                                      "enemy_tackle", ToColor(enemyShirt));
    auto& second = BuildTutorialRunner(engine, {"hitEnemy", "teamEnemy", "hitObEn", -1, true}, {}, "isEnemyRunning",
                                       "enemy_tackle", ToColor(enemyShirt));
    for (auto [object, at] : {std::pair{&mate, kMateStart}, {&enemy, kEnemyStand}, {&second, kSecondEnemy}}) {
        object->SetParent(&tut2);
        object->localPosition = eng::Vec3(at);
    }
    // The support runner's tap target lies over its body, so a tap on the runner finds it first.
    if (eng::GameObject* target = mate.FindChild("hitPlayer")) {
        target->tag = "hitPlayer";
        target->localPosition.z = -1;
    }

    auto& ball = BuildBallObject(engine);
    ball.SetParent(&runner);
    ball.localPosition = eng::Vec3(kBallHold);
    ball.AddComponent<TutBall>().musicOb = &BuildMusic(engine);

    auto& tutor = runner.AddComponent<TutPlayer>();
    tutor.customSkin = &CustomSkin();
    tutor.buttonSkin = &ButtonSkin();
    tutor.ftSkin = &FullTimeSkin();
    tutor.spec = &BuildDottedCircle(engine, runner);
    tutor.ball = &ball;
    tutor.tut1 = &tut1;
    tutor.tut2 = &tut2;
    tutor.teamMate = &mate;
    tutor.teamEnemy = &enemy;
    tutor.hitEnemy = &second;
    // Under the support runner's spot in lesson 1, under the outer runner's in lesson 2, and
    // between the kicker and the posts in lesson 4.
    const Vec2 mateAt = Vec2{kPassingOrigin.x, kPassingOrigin.y} + kMateStart;
    tutor.hints.finger1 = &BuildFinger(engine, "finger1", mateAt + Vec2{0, -1.6f}, 0);
    tutor.hints.finger2 = &BuildFinger(engine, "finger2", Vec2{5, kPassingOrigin.y - 1} + Vec2{0, -1.6f}, 0);
    tutor.hints.finger3 = &BuildFinger(engine, "finger3", {-1.2f, 8.5f}, -30);
    AddFadeIn(engine);
}

}  // namespace tryvaro
