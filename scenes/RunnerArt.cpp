#include "scenes/RunnerArt.h"

#include <cassert>

#include "engine/Engine.h"
#include "runners/RunnerKit.h"
#include "scenes/PitchArt.h"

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

const Color kOutline{0.03f, 0.04f, 0.06f, 0.55f};
const Color kHair{0.16f, 0.1f, 0.06f, 1};
const Color kBoot{0.06f, 0.06f, 0.07f, 1};

eng::ShapeRenderer& Art(eng::GameObject& object, int order) {
    auto& art = object.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = order;
    return art;
}

void AddBodyArt(eng::GameObject& runner, float facing) {
    auto& art = Art(runner, 10);
    // A soft shadow: a wide faint ellipse under a tighter, darker one.
    art.Add({.kind = ShapeKind::Ellipse, .offset = {A(0.09f), A(-0.1f)}, .size = {A(0.98f), A(0.72f)},
             .color = {0, 0, 0, 0.12f}, .order = -3, .tinted = false});
    art.Add({.kind = ShapeKind::Ellipse, .offset = {A(0.07f), A(-0.08f)}, .size = {A(0.8f), A(0.54f)},
             .color = {0, 0, 0, 0.2f}, .order = -3, .tinted = false});
    // Shoulders in the shirt colour, outlined so light shirts hold their shape on the grass.
    art.Add({.kind = ShapeKind::Ellipse, .size = {A(0.8f), A(0.46f)}, .color = Color::White()});
    art.Add({.kind = ShapeKind::Ellipse, .size = {A(0.8f), A(0.46f)}, .color = kOutline, .thickness = A(0.035f),
             .order = 3, .tinted = false});
    // The head, above the collar: hair with a light crown.
    art.Add({.kind = ShapeKind::Circle, .offset = {0, A(0.03f) * facing}, .size = {A(0.28f), A(0.28f)},
             .color = kHair, .order = 4, .tinted = false});
    art.Add({.kind = ShapeKind::Circle, .offset = {A(-0.03f), A(0.06f) * facing}, .size = {A(0.1f), A(0.1f)},
             .color = {1, 1, 1, 0.14f}, .order = 5, .tinted = false});
}

// The trim in the kit's second colour: a collar round the head and a hoop across the back.
void AddTrim(eng::Engine& engine, eng::GameObject& runner, float facing) {
    auto& trim = engine.CreateObject(RunnerKit::kTrim, "kit", &runner);
    auto& art = Art(trim, 11);
    art.Add({.kind = ShapeKind::Ring, .offset = {0, A(0.03f) * facing}, .size = {A(0.36f), A(0.36f)},
             .color = Color::White(), .thickness = A(0.06f)});
    art.Add({.kind = ShapeKind::RoundedRect, .offset = {0, A(-0.13f) * facing}, .size = {A(0.66f), A(0.07f)},
             .color = Color::White(), .corner = A(0.035f)});
    // A band round the shoulders, which RunnerKit keeps only for a shirt that melts into the grass.
    assert(art.parts.size() == RunnerKit::kEdgePart);
    art.Add({.kind = ShapeKind::Ellipse, .size = {A(0.86f), A(0.52f)}, .color = Color::White(),
             .thickness = A(0.05f), .order = 2});
}

// An arm: a sleeve in the shirt colour reaching in towards the shoulder, and the hand.
void AddHand(eng::Engine& engine, eng::GameObject& runner, const char* name, float side, float facing) {
    auto& hand = engine.CreateObject(name, "hand", &runner);
    hand.localPosition = {side * A(0.36f), A(0.12f) * facing, 0};
    auto& art = Art(hand, 13);
    art.Add({.kind = ShapeKind::Circle, .size = {A(0.15f), A(0.15f)}, .color = Color::White()});
    art.Add({.kind = ShapeKind::Ring, .size = {A(0.15f), A(0.15f)}, .color = {0, 0, 0, 0.35f},
             .thickness = A(0.022f), .order = 1, .tinted = false});
    auto& sleeve = engine.CreateObject(RunnerKit::kSleeve, "kit", &hand);
    auto& cloth = Art(sleeve, 12);
    cloth.Add({.kind = ShapeKind::Ellipse, .offset = {-side * A(0.05f), -A(0.08f) * facing},
               .size = {A(0.16f), A(0.24f)}, .color = Color::White()});
    cloth.Add({.kind = ShapeKind::Ellipse, .offset = {-side * A(0.05f), -A(0.08f) * facing},
               .size = {A(0.16f), A(0.24f)}, .color = kOutline, .thickness = A(0.02f), .tinted = false});
}

// A leg seen from above: a sock in the trim colour and the boot's toe.
void AddFoot(eng::Engine& engine, eng::GameObject& runner, const char* name, float side, float facing) {
    auto& foot = engine.CreateObject(name, "foot", &runner);
    foot.localPosition = {side * A(0.13f), 0, 0};
    auto& art = Art(foot, 9);
    art.Add({.kind = ShapeKind::Ellipse, .size = {A(0.13f), A(0.26f)}, .color = Color::White()});
    art.Add({.kind = ShapeKind::Ellipse, .offset = {0, A(0.08f) * facing}, .size = {A(0.13f), A(0.13f)},
             .color = kBoot, .order = 1, .tinted = false});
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
    AddTrim(engine, runner, look.facing);
    AddFoot(engine, runner, "foot1", -1, look.facing);
    AddFoot(engine, runner, "foot2", 1, look.facing);
    AddHand(engine, runner, "hand1", -1, look.facing);
    AddHand(engine, runner, "hand2", 1, look.facing);
    AddMarker(engine, runner, look.markerName);
    runner.AddComponent<RunnerKit>().grass = kGrass;
    return runner;
}

}  // namespace tryvaro
