/*
 * Assembles the match scene from objects, colliders and components, split into small builders that
 * BuildLevelScene runs in a fixed order. The builders in the level namespace can also be run
 * singly, so those keep no state between them. Parts are joined in two ways: by tag, as the flags
 * look up the corner poles, and by pointers set here, as the HUD gets its skins, the controller
 * its music and the input its select circle.
 */
#include "scenes/LevelScene.h"

#include <string>

#include "ball/Ball.h"
#include "ball/Boundaries.h"
#include "ball/CarrierMark.h"
#include "effects/Flag.h"
#include "effects/SoundEffectsHelper.h"
#include "effects/SpecialEffectsHelper.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "input/PlayInput.h"
#include "match/BreakScreens.h"
#include "match/ForwardPassSign.h"
#include "match/GameManager.h"
#include "match/MatchHud.h"
#include "match/PauseOverlay.h"
#include "records/PitchGeometry.h"
#include "runners/Enemy.h"
#include "runners/Player.h"
#include "scenes/BallArt.h"
#include "scenes/HudSkins.h"
#include "scenes/PitchArt.h"
#include "scenes/RunnerAnimations.h"
#include "scenes/RunnerArt.h"
#include "scenes/SceneMusic.h"

namespace tryvaro {

namespace {

using eng::Color;
using eng::ShapeKind;
using namespace pitch;

// Uprights at the user's end that an opponent carrier bounces off sideways.
void BuildPostBumpers(eng::Engine& engine) {
    // Only the end at -kPostsY gets bumpers, whereas BuildPostsTriggers puts its wide box at both
    // ends. Each is centred on its upright and reaches 0.35 to either side.
    for (float x : {kLeftUprightX, kRightUprightX}) {
        auto& upright = engine.CreateObject("postEnemy", "postEnemy");
        upright.localPosition = {x, -kPostsY, 0};
        auto& bumper = upright.AddComponent<eng::CircleCollider>();
        bumper.radius = 0.35f;
        bumper.isTrigger = true;
    }
}

// Two shapes in one red: a strong rim and, beneath it through order -1, a faint filled disc.
eng::GameObject& BuildSelectCircle(eng::Engine& engine) {
    auto& circle = engine.CreateObject("SelectCircle", "selectCircle");
    auto& art = circle.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = 5;
    // Red sprite: a white tint shows it red, a dark tint greys it out. It rides under a runner,
    // so it is drawn in the runner's frame.
    const float diameter = 1.25f / kRunnerScale;
    // Thickness is divided by the runner scale just as the diameter is, so under a runner the
    // circle comes out 1.25 units across with a 0.1 rim. With a scale of 0.5, for example, the
    // local diameter would be 2.5.
    art.Add({.kind = ShapeKind::Ring, .size = {diameter, diameter}, .color = {0.95f, 0.12f, 0.12f, 0.95f},
             .thickness = 0.1f / kRunnerScale});
    art.Add({.kind = ShapeKind::Circle, .size = {diameter, diameter}, .color = {0.95f, 0.12f, 0.12f, 0.2f}, .order = -1});
    return circle;
}

// Reaches only poles that already carry the tag, so it has to run after they are created; a pole
// added later gets no flag.
void BuildFlags(eng::Engine& engine) {
    for (eng::GameObject* pole : engine.FindObjectsWithTag("cornerPole"))
        Flag::AddTo(*pole);
}

// The gold ring under the ball carrier of either side.
void BuildCarrierMark(eng::Engine& engine) {
    // The component sits on the parent, which stays active, and only the child ring is switched
    // off at the start. Both share the carrierMark tag, so a lookup by tag alone can meet either.
    auto& mark = engine.CreateObject("CarrierMark", "carrierMark");
    auto& ring = engine.CreateObject("ring", "carrierMark", &mark);
    auto& art = ring.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = 6;  // on the grass, under the runners
    art.Add({.kind = ShapeKind::Circle, .size = {1.5f, 1.5f}, .color = {1, 0.82f, 0.2f, 0.22f}, .tinted = false});
    art.Add({.kind = ShapeKind::Ring, .size = {1.5f, 1.5f}, .color = {1, 0.84f, 0.25f, 0.95f}, .thickness = 0.12f,
             .order = 1, .tinted = false});
    ring.SetActive(false);
    mark.AddComponent<CarrierMark>();
}

}  // namespace

namespace level {

using eng::ShapeKind;
using namespace pitch;

// Puts the controller and its HUD helpers on the camera object, and returns the controller.
GameManager& BuildCamera(eng::Engine& engine) {
    auto& object = engine.CreateObject("Main Camera", "MainCamera");
    object.localPosition = {0, 0, -20};
    auto& camera = object.AddComponent<eng::Camera>();
    camera.background = kStadiumGround;
    auto& controller = object.AddComponent<GameManager>();
    auto& hud = object.AddComponent<MatchHud>();
    // Skins are handed over by address. They are function statics, so the pointers stay valid to
    // the end of the program, but customSkin and pause.hudSkin are the same object: a change
    // through one shows in the other.
    hud.customSkin = &CustomSkin();
    hud.buttonSkin = &ButtonSkin();
    hud.ftSkin = &FullTimeSkin();
    object.AddComponent<BreakScreens>().cardLook = CardLook();
    object.AddComponent<ForwardPassSign>().look = ForwardPassLook();
    auto& pause = object.AddComponent<PauseOverlay>();
    pause.skin = &PauseSkin();
    pause.hudSkin = &CustomSkin();
    controller.musicOb = &BuildMusic(engine);
    return controller;
}

eng::GameObject& BuildBall(eng::Engine& engine) {
    auto& ball = BuildBallObject(engine);
    ball.AddComponent<Ball>();
    return ball;
}

// The wide boxes span exactly from upright to upright, centred on the middle between them, and are
// 0.4 deep.
void BuildPostsTriggers(eng::Engine& engine) {
    BuildPostBumpers(engine);
    for (int end : {-1, 1}) {
        auto& posts = engine.CreateObject("posts", "posts");
        posts.localPosition = {kPostsMiddleX, end * kPostsY, 0};
        auto& box = posts.AddComponent<eng::BoxCollider>();
        box.size = {kRightUprightX - kLeftUprightX, 0.4f};
        box.isTrigger = true;
    }
}

void BuildTryZones(eng::Engine& engine) {
    for (int end : {-1, 1}) {
        auto& zone = engine.CreateObject(end > 0 ? "TryZoneFar" : "TryZoneNear", "tryZone");
        // The zone's centre is midway between try line and dead-ball line, and its height is their
        // distance. With lines at 50 and 60 the centre would be 55 and the height 10. The width
        // reaches half a unit past each touchline.
        zone.localPosition = {0, end * (kTryLineY + kDeadBallY) * 0.5f, 0};
        auto& box = zone.AddComponent<eng::BoxCollider>();
        box.size = {2 * kHalfWidth + 1, kDeadBallY - kTryLineY};
        box.isTrigger = true;
        zone.AddComponent<Boundaries>();
    }
}

void BuildTeams(eng::Engine& engine) {
    // Both sides start on their kick-off spots; the first-frame moves take them from there.
    const float xs[5] = {-5.5f, -2.75f, 0, 2.75f, 5.5f};
    // Odd slots stand at y -4 and even ones at -8, so player1 starts at (-2.75, -4) and player2 at
    // (0, -8). Reordering the loop would change the slot numbers.
    for (int i = 0; i < 5; ++i) {
        auto& player = BuildRunner(engine, {"player" + std::to_string(i), "teamPlayer", "hitOb", 1, false},
                                   {xs[i], i % 2 ? -4.f : -8.f});
        AddRunnerAnimations(player.AddComponent<eng::Animator>(), {"isRunning", "tackle", 1});
        player.AddComponent<Player>();
    }
    // Opponents share the x positions. Slot 2 stands on y 0 and the other four at 1.
    for (int i = 0; i < 5; ++i) {
        auto& enemy = BuildRunner(engine, {"enemy" + std::to_string(i), "teamEnemy", "hitObEn", -1, true},
                                  {xs[i], i == 2 ? 0.f : 1.f});
        AddRunnerAnimations(enemy.AddComponent<eng::Animator>(), {"isEnemyRunning", "enemy_tackle", -1});
        enemy.AddComponent<Enemy>();
    }
}

// The circle is made first because the input component keeps a pointer to it.
PlayInput& BuildInput(eng::Engine& engine) {
    eng::GameObject& circle = BuildSelectCircle(engine);
    auto& input = engine.CreateObject("Input", "input").AddComponent<PlayInput>();
    input.selectCircle = &circle;
    return input;
}

void BuildEffects(eng::Engine& engine) {
    SoundEffectsHelper::Ensure(engine);
    engine.CreateObject("Effects", "effects").AddComponent<SpecialEffectsHelper>();
}

}  // namespace level

// BuildFlags follows BuildPitch because it works on poles already in the scene. The user's runners
// are created before the opponents, and the ball after both.
void BuildLevelScene(eng::Engine& engine) {
    level::BuildEffects(engine);
    level::BuildCamera(engine);
    BuildPitch(engine);
    BuildFlags(engine);
    level::BuildPostsTriggers(engine);
    level::BuildTryZones(engine);
    level::BuildInput(engine);
    level::BuildTeams(engine);
    level::BuildBall(engine);
    BuildCarrierMark(engine);
}

}  // namespace tryvaro
