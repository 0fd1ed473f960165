#include "scenes/RunnerArt.h"

#include "engine/Engine.h"

namespace tryvaro {

namespace {

using eng::Color;
using eng::ShapeKind;

// Sizes in world units, turned into the runner's frame.
constexpr float L(float world) { return world / kRunnerScale; }
// Sizes of the drawn figure.
constexpr float A(float world) { return L(world * kRunnerArtScale); }

constexpr float kBodyRadius = 0.36f;
constexpr float kMarkerRadius = 0.95f;  // generous, so a fingertip finds a runner easily
constexpr float kDamping = 0.8f;  // the carrier's push crosses the pitch in about 5.5 s

void AddBodyArt(eng::GameObject& runner, float facing) {
    auto& art = runner.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = 10;
    art.Add({.kind = ShapeKind::Ellipse, .offset = {A(0.07f), A(-0.07f)}, .size = {A(0.8f), A(0.56f)},
             .color = {0, 0, 0, 0.28f}, .order = -2, .tinted = false});
    art.Add({.kind = ShapeKind::Ellipse, .size = {A(0.78f), A(0.44f)}, .color = Color::White()});
    // A light rim keeps dark shirts visible on the grass.
    art.Add({.kind = ShapeKind::Ellipse, .size = {A(0.78f), A(0.44f)}, .color = {1, 1, 1, 0.6f},
             .thickness = A(0.04f), .order = 1, .tinted = false});
    // A shirt number patch on the back, so the runner reads as a player from above.
    art.Add({.kind = ShapeKind::RoundedRect, .offset = {0, A(-0.08f) * facing}, .size = {A(0.22f), A(0.12f)},
             .color = {1, 1, 1, 0.55f}, .corner = A(0.03f), .order = 1, .tinted = false});
    art.Add({.kind = ShapeKind::Circle, .offset = {0, A(0.02f) * facing}, .size = {A(0.27f), A(0.27f)},
             .color = {0.2f, 0.13f, 0.08f, 1}, .order = 2, .tinted = false});
}

void AddHand(eng::Engine& engine, eng::GameObject& runner, const char* name, float side, float facing) {
    auto& hand = engine.CreateObject(name, "hand", &runner);
    hand.localPosition = {side * A(0.36f), A(0.12f) * facing, 0};
    auto& art = hand.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = 13;
    art.Add({.kind = ShapeKind::Circle, .size = {A(0.17f), A(0.17f)}, .color = Color::White()});
    art.Add({.kind = ShapeKind::Ring, .size = {A(0.17f), A(0.17f)}, .color = {0, 0, 0, 0.35f},
             .thickness = A(0.025f), .order = 1, .tinted = false});
}

void AddFoot(eng::Engine& engine, eng::GameObject& runner, const char* name, float side) {
    auto& foot = engine.CreateObject(name, "foot", &runner);
    foot.localPosition = {side * A(0.13f), 0, 0};
    auto& art = foot.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = 9;
    art.Add({.kind = ShapeKind::Ellipse, .size = {A(0.13f), A(0.22f)}, .color = {0.08f, 0.08f, 0.08f, 1},
             .tinted = false});
}

void AddMarker(eng::Engine& engine, eng::GameObject& runner, const std::string& name) {
    auto& marker = engine.CreateObject(name, "marker", &runner);
    auto& collider = marker.AddComponent<eng::CircleCollider>();
    collider.radius = L(kMarkerRadius);
    collider.pickOnly = true;
}

}  // namespace

eng::GameObject& BuildRunner(eng::Engine& engine, const RunnerLook& look, eng::Vec2 position) {
    auto& runner = engine.CreateObject(look.name, look.tag);
    runner.localPosition = eng::Vec3(position);
    runner.localScale = {kRunnerScale, kRunnerScale, kRunnerScale};
    // Never rotated: the ball's hold offsets are written in an upright frame for both teams.
    auto& body = runner.AddComponent<eng::RigidBody>();
    body.mass = 1;
    body.linearDamping = kDamping;
    auto& collider = runner.AddComponent<eng::CircleCollider>();
    collider.radius = L(kBodyRadius);
    collider.isTrigger = look.triggerBody;
    AddBodyArt(runner, look.facing);
    AddFoot(engine, runner, "foot1", -1);
    AddFoot(engine, runner, "foot2", 1);
    AddHand(engine, runner, "hand1", -1, look.facing);
    AddHand(engine, runner, "hand2", 1, look.facing);
    AddMarker(engine, runner, look.markerName);
    return runner;
}

}  // namespace tryvaro
