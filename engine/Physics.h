// Top-down 2D physics over Box2D: bodies, solid and trigger colliders, buffered contacts, picking.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;
class b2Fixture;
class b2Shape;
class b2World;

namespace eng {

class Physics;

// Gives its object a dynamic (or kinematic) body moved by forces and velocity.
class RigidBody : public Component {
public:
    float mass = 1;
    float linearDamping = 0;
    bool isKinematic = false;

    void AddForce(Vec2 force);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

    void Awake() override;
    void OnDestroy() override;

private:
    friend class Physics;
    Vec2 pendingForce_;
    Vec2 pendingVelocity_;
    bool hasPendingVelocity_ = false;
    b2Body* body_ = nullptr;
};

// A circle or box on its object; a trigger reports contacts without pushing.
class Collider : public Component {
public:
    bool isTrigger = false;
    // Found by taps (Pick) but touches nothing: a tap marker, not a body.
    bool pickOnly = false;
    Vec2 offset;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class Physics;
    virtual void AddShape(b2Body& body, Vec3 scale) = 0;
    void AttachFixture(b2Body& body, const b2Shape& shape);
    b2Fixture* fixture_ = nullptr;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    void AddShape(b2Body& body, Vec3 scale) override;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

protected:
    void AddShape(b2Body& body, Vec3 scale) override;
};

class Physics {
public:
    Physics();
    ~Physics();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    // One fixed step: placements written by the game move their bodies, Box2D steps, dynamic
    // bodies write back, then the contacts buffered during the step are dispatched.
    void Step(float seconds);

    void IgnoreCollision(Collider& a, Collider& b);
    bool IsIgnored(const Collider& a, const Collider& b) const;
    // The collider under a world point, nearest to the viewer; inactive objects are skipped.
    // Tap markers' bodies are placed first: they are not moved by the steps.
    Collider* Pick(Vec2 worldPoint) const;

    int BodyCount() const;
    b2World& World() { return *world_; }

private:
    struct Body;
    struct Event;
    class Listener;
    class Filter;

    // Bodies of a busy scene, with room to spare.
    static constexpr size_t kBodiesRoom = 128;

    void PresizeWorld();
    Body* Find(const GameObject& object);
    Body& Ensure(GameObject& object);
    void Rebuild(Body& body);
    void DestroyBody(Body& body);
    void SyncBeforeStep(Body& body);
    static void Place(Body& body, Vec3 position, float rotation);
    void PlacePickOnlyBodies() const;
    void SyncAfterStep(Body& body);
    void Dispatch();
    void Deliver(GameObject& receiver, GameObject& other, Collider& own, Collider& otherCollider, bool begin,
                 bool trigger);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<Event> events_;
    std::vector<std::pair<const Collider*, const Collider*>> ignored_;
    bool muteContacts_ = false;
};

}  // namespace eng
