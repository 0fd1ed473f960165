/*
 * Builds a scene of eleven loose bodies in a grid, with three wide pads among them and one camera
 * looking on. Each body gets a Drifter to go with its physics, while the pads are triggers with no
 * rigid body.
 */
#include "scenes/SandboxScene.h"

#include "demo/Drifter.h"
#include "engine/Engine.h"

namespace tryvaro {

namespace {

void AddBody(eng::Engine& engine, int index) {
    auto& object = engine.CreateObject("body" + std::to_string(index), "body");
    // Four columns 2.5 apart and rows 3 apart. Index 7 gives column 3 and row 1, so (3.75, 0),
    // which already lies on the pad at (4, 0).
    object.localPosition = {float(index % 4) * 2.5f - 3.75f, float(index / 4) * 3.f - 3.f, 0};
    auto& rigid = object.AddComponent<eng::RigidBody>();
    rigid.linearDamping = 1.5f;
    // Half the drawn circle's size of 1, so the collider matches what is seen.
    object.AddComponent<eng::CircleCollider>().radius = 0.5f;
    auto& sprite = object.AddComponent<eng::ShapeRenderer>();
    sprite.Add({.kind = eng::ShapeKind::Circle, .size = {1, 1}, .color = eng::Color::White()});
    object.AddComponent<Drifter>();
}

void AddPad(eng::Engine& engine, eng::Vec2 at) {
    auto& pad = engine.CreateObject("pad", "pad");
    pad.localPosition = eng::Vec3(at);
    auto& box = pad.AddComponent<eng::BoxCollider>();
    box.isTrigger = true;
    box.size = {3, 1};
    auto& sprite = pad.AddComponent<eng::ShapeRenderer>();
    sprite.sortingOrder = -1;
    sprite.Add({.kind = eng::ShapeKind::RoundedRect, .size = {3, 1}, .color = {0.2f, 0.5f, 0.3f, 1}, .corner = 0.2f});
}

}  // namespace

void BuildSandboxScene(eng::Engine& engine) {
    auto& cameraObject = engine.CreateObject("Main Camera", "MainCamera");
    cameraObject.localPosition = {0, 0, -20};
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.orthographicSize = 8;
    camera.background = {0.12f, 0.14f, 0.18f, 1};
    for (int i = 0; i < 11; ++i) AddBody(engine, i);
    AddPad(engine, {0, 4});
    AddPad(engine, {0, -4});
    AddPad(engine, {4, 0});
}

}  // namespace tryvaro
