// A busy scene for measuring one engine frame: eleven bodies pushed about, trigger pads, two
// routines, a gliding tween and a HUD label, the load of a match without its rules. The same
// bodies and shapes can be built in a bare Box2D world, to measure the physics floor.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <string>

#include "engine/Engine.h"

namespace enginebench {

constexpr int kBodies = 11;
constexpr float kBodyRadius = 0.5f;
constexpr float kDamping = 1.5f;
constexpr float kPush = 4;
struct Pad {
    eng::Vec2 at, size;
};
constexpr Pad kPads[] = {{{0, 4}, {3, 1}}, {{0, -4}, {3, 1}}, {{4, 0}, {1, 3}}};

inline eng::Vec2 BodyStart(int index) { return {float(index % 4) * 2.5f - 3.75f, float(index / 4) * 3.f - 3.f}; }
inline eng::Vec2 BodyHeading(int index) { return {index % 3 - 1.f, index % 2 ? 1.f : -1.f}; }
// A push along the heading, turned back towards the middle so bodies stay together.
inline eng::Vec2 Push(eng::Vec2 heading, eng::Vec2 position) { return (heading - position * 0.2f) * kPush; }

// Pushes its body every fixed step and turns round on each trigger it enters.
class Wanderer : public eng::Component {
public:
    eng::Vec2 heading{1, 0};
    void Awake() override { body_ = gameObject().GetComponent<eng::RigidBody>(); }
    void FixedUpdate() override { body_->AddForce(Push(heading, gameObject().Position().xy())); }
    void OnTriggerEnter(const eng::Contact&) override { heading = heading * -1.f; }

private:
    eng::RigidBody* body_ = nullptr;
};

// Runs the scene's two routines: a colour pulse on seconds and a marker gliding on tweens.
class Conductor : public eng::Component {
public:
    eng::ShapeRenderer* pulsed = nullptr;
    eng::GameObject* glider = nullptr;
    int glides = 0;

    void Start() override {
        StartRoutine(Pulse());
        StartRoutine(Glide());
    }
    void OnGUI() override {
        eng::Gui& gui = engine().gui;
        gui.Label({10, 10, 200, 40}, "<color=#FFCC00FF>1:20</color>");
        gui.Button({10, 900, 160, 50}, "PASS");
    }

private:
    eng::Routine Pulse() {
        for (bool on = false;; on = !on) {
            pulsed->color = on ? eng::Color(1, 0.85f, 0.3f) : eng::Color(0.3f, 0.7f, 1);
            co_await eng::WaitSeconds{0.5};
        }
    }
    eng::Routine Glide() {
        for (float side = 1;; side = -side) {
            co_await engine().tweens.MoveCurved(*glider, {0, side * 3, 0}, {side * 5, 0, 0}, 1.f,
                                                eng::Ease::EaseOutCubic);
            ++glides;
        }
    }
};

inline void AddSprite(eng::GameObject& object, eng::ShapeKind kind, eng::Vec2 size, int order) {
    auto& sprite = object.AddComponent<eng::ShapeRenderer>();
    sprite.sortingOrder = order;
    sprite.Add({.kind = kind, .size = size, .color = eng::Color::White()});
}

inline void BuildScene(eng::Engine& engine) {
    auto& camera = engine.CreateObject("Main Camera", "MainCamera");
    camera.localPosition = {0, 0, -20};
    camera.AddComponent<eng::Camera>().orthographicSize = 8;
    for (int i = 0; i < kBodies; ++i) {
        auto& body = engine.CreateObject("body" + std::to_string(i), "body");
        body.localPosition = eng::Vec3(BodyStart(i));
        body.AddComponent<eng::RigidBody>().linearDamping = kDamping;
        body.AddComponent<eng::CircleCollider>().radius = kBodyRadius;
        AddSprite(body, eng::ShapeKind::Circle, {1, 1}, 0);
        body.AddComponent<Wanderer>().heading = BodyHeading(i);
    }
    for (const Pad& pad : kPads) {
        auto& object = engine.CreateObject("pad", "pad");
        object.localPosition = eng::Vec3(pad.at);
        auto& box = object.AddComponent<eng::BoxCollider>();
        box.size = pad.size;
        box.isTrigger = true;
        AddSprite(object, eng::ShapeKind::RoundedRect, pad.size, -1);
    }
    auto& glider = engine.CreateObject("glider", "marker");
    AddSprite(glider, eng::ShapeKind::Ring, {1, 1}, 1);
    auto& conductor = engine.CreateObject("conductor").AddComponent<Conductor>();
    conductor.glider = &glider;
    conductor.pulsed = glider.GetComponent<eng::ShapeRenderer>();
}

// The same bodies and pads in a bare Box2D world, pushed the same way each step.
class BareWorld {
public:
    BareWorld() : world_(b2Vec2{0, 0}) {
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = {BodyStart(i).x, BodyStart(i).y};
            def.fixedRotation = true;
            def.linearDamping = kDamping;
            bodies_[i] = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kBodyRadius;
            bodies_[i]->CreateFixture(&circle, 1);
            b2MassData mass{1, {0, 0}, 0};
            bodies_[i]->SetMassData(&mass);
        }
        for (const Pad& pad : kPads) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = {pad.at.x, pad.at.y};
            b2PolygonShape box;
            box.SetAsBox(pad.size.x * 0.5f, pad.size.y * 0.5f);
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.isSensor = true;
            fixture.density = 1;
            world_.CreateBody(&def)->CreateFixture(&fixture);
        }
        world_.SetAllowSleeping(false);
    }
    void Step() {
        for (int i = 0; i < kBodies; ++i) {
            const b2Vec2 p = bodies_[i]->GetPosition();
            const eng::Vec2 force = Push(BodyHeading(i), {p.x, p.y});
            bodies_[i]->ApplyForceToCenter({force.x, force.y}, true);
        }
        world_.Step(eng::Time::kFixedStep, 8, 3);
    }
    b2Vec2 Position(int index) const { return bodies_[index]->GetPosition(); }

private:
    b2World world_;
    b2Body* bodies_[kBodies] = {};
};

}  // namespace enginebench
