#include "engine/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// The object a collider moves with: the nearest one up from its own that has a RigidBody.
const GameObject& Attachment(const Collider& collider) {
    for (const GameObject* o = &collider.gameObject(); o; o = o->Parent())
        if (o->GetComponent<RigidBody>()) return *o;
    return collider.gameObject();
}
}  // namespace

struct Physics::Body {
    // Held raw: its colliders and body take it out of here in their OnDestroy, before it goes.
    // The weak pointer is only asked whether it has gone, which, unlike locking it, writes nothing.
    GameObject* object = nullptr;
    std::weak_ptr<GameObject> life;
    b2Body* body = nullptr;
    RigidBody* rigid = nullptr;
    std::vector<Collider*> colliders;
    Vec3 writtenPosition;
    float writtenRotation = 0;
    Vec3 builtScale;
    bool driven = false;  // placed by the game each step rather than by forces
    // Only taps look for it (a tap marker): it meets nothing, so it is placed when a pick asks
    // rather than moved through the broad phase every step as its runner goes.
    bool pickOnly = false;
};

struct Physics::Event {
    std::weak_ptr<GameObject> objectA, objectB;
    Collider* colliderA = nullptr;
    Collider* colliderB = nullptr;
    bool begin = true;
    bool trigger = false;
};

// Box2D forbids changing the world inside its callbacks, so contacts are only recorded here.
class Physics::Listener : public b2ContactListener {
public:
    explicit Listener(Physics& physics) : physics_(physics) {}
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

private:
    void Record(b2Contact* contact, bool begin) {
        if (physics_.muteContacts_) return;
        Collider* a = ColliderOf(contact->GetFixtureA());
        Collider* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b) return;
        const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        physics_.events_.push_back({a->gameObject().weak_from_this(), b->gameObject().weak_from_this(), a, b,
                                    begin, trigger});
    }
    Physics& physics_;
};

class Physics::Filter : public b2ContactFilter {
public:
    explicit Filter(Physics& physics) : physics_(physics) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Box2D's own category test first: it is the cheapest, and it alone turns away every
        // pair with a tap marker, which meets something new whenever its runner moves.
        if (!b2ContactFilter::ShouldCollide(a, b)) return false;
        const Collider* ca = ColliderOf(a);
        const Collider* cb = ColliderOf(b);
        if (ca && cb && physics_.IsIgnored(*ca, *cb)) return false;
        // A runner's own child colliders (its reach, its markers) are part of it, not things it meets.
        return !(ca && cb && &Attachment(*ca) == &Attachment(*cb));
    }

private:
    Physics& physics_;
};

// --- components -------------------------------------------------------------------------------

void RigidBody::Awake() { engine().physics.Add(*this); }
void RigidBody::OnDestroy() { engine().physics.Remove(*this); }

// Forces gather until the next step, so a body rebuilt meanwhile still gets them.
void RigidBody::AddForce(Vec2 force) { pendingForce_ += force; }

Vec2 RigidBody::Velocity() const {
    if (!body_) return pendingVelocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody::SetVelocity(Vec2 velocity) {
    if (body_) {
        body_->SetLinearVelocity({velocity.x, velocity.y});
        return;
    }
    pendingVelocity_ = velocity;
    hasPendingVelocity_ = true;
}

void Collider::Awake() { engine().physics.Add(*this); }
void Collider::OnDestroy() { engine().physics.Remove(*this); }
void Collider::OnEnable() { engine().physics.Add(*this); }
void Collider::OnDisable() { engine().physics.Add(*this); }

void Collider::AttachFixture(b2Body& body, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = isTrigger || pickOnly;
    def.density = 1;
    def.friction = 0;
    if (pickOnly) def.filter.maskBits = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = body.CreateFixture(&def);
}

void CircleCollider::AddShape(b2Body& body, Vec3 scale) {
    b2CircleShape shape;
    const float s = std::max(std::abs(scale.x), std::abs(scale.y));
    shape.m_radius = std::max(radius * s, 0.001f);
    shape.m_p = {offset.x * scale.x, offset.y * scale.y};
    AttachFixture(body, shape);
}

void BoxCollider::AddShape(b2Body& body, Vec3 scale) {
    b2PolygonShape shape;
    shape.SetAsBox(std::max(std::abs(size.x * scale.x) * 0.5f, 0.001f),
                   std::max(std::abs(size.y * scale.y) * 0.5f, 0.001f),
                   {offset.x * scale.x, offset.y * scale.y}, 0);
    AttachFixture(body, shape);
}

// --- world ------------------------------------------------------------------------------------

Physics::Physics()
    : world_(std::make_unique<b2World>(b2Vec2{0, 0})),
      listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)) {
    // Bodies placed by tweens have no speed and would doze off, missing the triggers they are moved through.
    world_->SetAllowSleeping(false);
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
    events_.reserve(64);
    ignored_.reserve(256);  // every runner of one side with every runner of the other, with room to spare
    bodies_.reserve(kBodiesRoom);
    PresizeWorld();
}

// Box2D grows its buffers as a busier step needs them and keeps them: the broad phase's lists of
// moved proxies and of pairs, the tree's nodes, the blocks that bodies, fixtures and contacts
// come from. A crowd of triggers stepped once in huddles, then taken away, grows them all past
// what a scene asks, before anything plays.
void Physics::PresizeWorld() {
    constexpr int kHuddles = 16, kPerHuddle = 8;
    std::array<b2Body*, kHuddles * kPerHuddle> crowd{};
    muteContacts_ = true;
    for (size_t i = 0; i < crowd.size(); ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {10.f * static_cast<float>(i / kPerHuddle), 0.1f * static_cast<float>(i % kPerHuddle)};
        crowd[i] = world_->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.5f;
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        b2FixtureDef fixture;
        fixture.shape = i % 2 ? static_cast<const b2Shape*>(&circle) : &box;
        fixture.isSensor = true;
        crowd[i]->CreateFixture(&fixture);
    }
    world_->Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
    for (b2Body* body : crowd) world_->DestroyBody(body);
    muteContacts_ = false;
}

Physics::~Physics() {
    muteContacts_ = true;
    for (auto& body : bodies_)
        if (body->body) world_->DestroyBody(body->body);
}

Physics::Body* Physics::Find(const GameObject& object) {
    for (auto& body : bodies_)
        if (body->object == &object) return body.get();
    return nullptr;
}

Physics::Body& Physics::Ensure(GameObject& object) {
    if (Body* found = Find(object)) return *found;
    auto body = std::make_unique<Body>();
    body->object = &object;
    body->life = object.weak_from_this();
    bodies_.push_back(std::move(body));
    return *bodies_.back();
}

void Physics::Add(Collider& collider) {
    Body& body = Ensure(collider.gameObject());
    if (std::find(body.colliders.begin(), body.colliders.end(), &collider) == body.colliders.end())
        body.colliders.push_back(&collider);
    Rebuild(body);
}

void Physics::Add(RigidBody& rigid) {
    Body& body = Ensure(rigid.gameObject());
    body.rigid = &rigid;
    Rebuild(body);
}

void Physics::Remove(Collider& collider) {
    std::erase_if(ignored_, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
    Body* body = Find(collider.gameObject());
    if (!body) return;
    std::erase(body->colliders, &collider);
    Rebuild(*body);
}

void Physics::Remove(RigidBody& rigid) {
    Body* body = Find(rigid.gameObject());
    if (!body) return;
    body->rigid = nullptr;
    rigid.body_ = nullptr;
    Rebuild(*body);
}

void Physics::DestroyBody(Body& body) {
    if (!body.body) return;
    muteContacts_ = true;
    world_->DestroyBody(body.body);
    muteContacts_ = false;
    body.body = nullptr;
    for (Collider* c : body.colliders) c->fixture_ = nullptr;
    if (body.rigid) body.rigid->body_ = nullptr;
}

void Physics::Rebuild(Body& body) {
    // A rebuilt body (a collider added, enabled or rescaled) keeps moving as it did.
    if (body.rigid && body.body && !body.rigid->hasPendingVelocity_) {
        const b2Vec2 v = body.body->GetLinearVelocity();
        body.rigid->pendingVelocity_ = {v.x, v.y};
        body.rigid->hasPendingVelocity_ = true;
    }
    DestroyBody(body);
    if (body.colliders.empty() && !body.rigid) {
        std::erase_if(bodies_, [&](const auto& b) { return b.get() == &body; });
        return;
    }
    if (body.life.expired()) return;
    const GameObject* object = body.object;
    const bool allTriggers = std::all_of(body.colliders.begin(), body.colliders.end(),
                                         [](const Collider* c) { return c->isTrigger; });
    b2BodyDef def;
    if (body.rigid)
        def.type = body.rigid->isKinematic ? b2_kinematicBody : b2_dynamicBody;
    else
        // A moving trigger must be dynamic for Box2D to test it against resting colliders.
        def.type = allTriggers ? b2_dynamicBody : b2_kinematicBody;
    body.driven = !body.rigid || body.rigid->isKinematic;
    body.pickOnly = !body.rigid && std::all_of(body.colliders.begin(), body.colliders.end(),
                                               [](const Collider* c) { return c->pickOnly; });
    const Vec3 position = object->Position();
    def.position = {position.x, position.y};
    def.angle = object->Rotation() * kDegToRad;
    def.fixedRotation = true;
    def.linearDamping = body.rigid ? body.rigid->linearDamping : 0;
    def.enabled = object->ActiveInHierarchy();
    muteContacts_ = true;
    body.body = world_->CreateBody(&def);
    const Vec3 scale = object->LossyScale();
    for (Collider* c : body.colliders)
        if (c->Enabled()) c->AddShape(*body.body, scale);
    if (body.rigid && !body.rigid->isKinematic) {
        b2MassData mass;
        mass.mass = std::max(body.rigid->mass, 0.001f);
        mass.center = {0, 0};
        mass.I = 0;
        body.body->SetMassData(&mass);
    }
    muteContacts_ = false;
    body.writtenPosition = position;
    body.writtenRotation = object->Rotation();
    body.builtScale = scale;
    if (body.rigid) {
        RigidBody& rigid = *body.rigid;
        rigid.body_ = body.body;
        if (rigid.hasPendingVelocity_) body.body->SetLinearVelocity({rigid.pendingVelocity_.x, rigid.pendingVelocity_.y});
        rigid.hasPendingVelocity_ = false;
    }
}

void Physics::SyncBeforeStep(Body& body) {
    if (!body.body || body.life.expired()) return;
    const GameObject& object = *body.object;
    const bool active = object.ActiveInHierarchy();
    if (body.body->IsEnabled() != active) body.body->SetEnabled(active);
    if (!active) return;
    // One walk up the parents for the scale, place and turn alike.
    const GameObject::Placement placement = object.WorldPlacement();
    if (!(placement.scale == body.builtScale)) Rebuild(body);
    if (body.pickOnly) return;
    if (body.rigid) {
        RigidBody& rigid = *body.rigid;
        body.body->SetLinearDamping(rigid.linearDamping);
        if (rigid.pendingForce_.x != 0 || rigid.pendingForce_.y != 0)
            body.body->ApplyForceToCenter({rigid.pendingForce_.x, rigid.pendingForce_.y}, true);
        rigid.pendingForce_ = {};
    }
    Place(body, placement.position, placement.rotation);
    if (body.driven) body.body->SetLinearVelocity({0, 0});
}

// Moving a body moves its proxies in the broad phase, so a body that stayed put is left alone.
void Physics::Place(Body& body, Vec3 position, float rotation) {
    if (position.xy() == body.writtenPosition.xy() && rotation == body.writtenRotation) return;
    body.body->SetTransform({position.x, position.y}, rotation * kDegToRad);
    body.writtenPosition = position;
    body.writtenRotation = rotation;
}

void Physics::PlacePickOnlyBodies() const {
    for (const auto& body : bodies_)
        if (body->pickOnly && body->body && !body->life.expired() && body->object->ActiveInHierarchy())
            Place(*body, body->object->Position(), body->object->Rotation());
}

void Physics::SyncAfterStep(Body& body) {
    if (body.driven || !body.body || !body.body->IsEnabled() || body.life.expired()) return;
    GameObject* object = body.object;
    const b2Vec2 p = body.body->GetPosition();
    object->SetPosition({p.x, p.y, object->Position().z});
    body.writtenPosition = object->Position();
}

void Physics::Step(float seconds) {
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBeforeStep(*bodies_[i]);
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    for (auto& body : bodies_) SyncAfterStep(*body);
    Dispatch();
}

void Physics::Dispatch() {
    // Handlers run after the step, when the world may be changed again.
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event event = events_[i];
        auto a = event.objectA.lock();
        auto b = event.objectB.lock();
        if (!a || !b || a->IsDestroyed() || b->IsDestroyed()) {
            Log::Warning("A contact with a destroyed object was dropped");
            continue;
        }
        Deliver(*a, *b, *event.colliderA, *event.colliderB, event.begin, event.trigger);
        Deliver(*b, *a, *event.colliderB, *event.colliderA, event.begin, event.trigger);
    }
    events_.clear();
}

void Physics::Deliver(GameObject& receiver, GameObject& other, Collider& own, Collider& otherCollider, bool begin,
                      bool trigger) {
    const Contact contact{other, otherCollider, own};
    auto notify = [&](GameObject& target) {
        if (target.IsDestroyed() || !target.ActiveInHierarchy()) return;
        // A handler may destroy the object (a scene loaded at once); its other components then hear nothing.
        for (size_t i = 0; i < target.Components().size() && !target.IsDestroyed(); ++i) {
            Component& c = *target.Components()[i];
            if (!c.Enabled()) continue;
            if (trigger)
                begin ? c.OnTriggerEnter(contact) : c.OnTriggerExit(contact);
            else
                begin ? c.OnCollisionEnter(contact) : c.OnCollisionExit(contact);
        }
    };
    notify(receiver);
    // A child collider's contacts also reach the body it belongs to.
    if (receiver.GetComponent<RigidBody>()) return;
    for (GameObject* p = receiver.Parent(); p; p = p->Parent())
        if (p->GetComponent<RigidBody>()) {
            notify(*p);
            return;
        }
}

void Physics::IgnoreCollision(Collider& a, Collider& b) {
    if (IsIgnored(a, b)) return;
    ignored_.emplace_back(&a, &b);
    if (a.fixture_) a.fixture_->Refilter();
    if (b.fixture_) b.fixture_->Refilter();
}

bool Physics::IsIgnored(const Collider& a, const Collider& b) const {
    return std::any_of(ignored_.begin(), ignored_.end(), [&](const auto& pair) {
        return (pair.first == &a && pair.second == &b) || (pair.first == &b && pair.second == &a);
    });
}

Collider* Physics::Pick(Vec2 point) const {
    PlacePickOnlyBodies();
    struct Query : b2QueryCallback {
        b2Vec2 point;
        Collider* best = nullptr;
        float bestDepth = 0;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider* c = ColliderOf(fixture);
            if (!c || !fixture->TestPoint(point)) return true;
            const GameObject& object = c->gameObject();
            if (!object.ActiveInHierarchy() || !c->Enabled() || object.IsDestroyed()) return true;
            const float depth = object.Position().z;
            if (!best || depth < bestDepth) {
                best = c;
                bestDepth = depth;
            }
            return true;
        }
    } query;
    query.point = {point.x, point.y};
    b2AABB box;
    box.lowerBound = {point.x - 0.001f, point.y - 0.001f};
    box.upperBound = {point.x + 0.001f, point.y + 0.001f};
    world_->QueryAABB(&query, box);
    return query.best;
}

int Physics::BodyCount() const { return static_cast<int>(bodies_.size()); }

}  // namespace eng

// Box2D times the parts of every step for its profile, reading the wall clock several times a
// step. Nothing here reads that profile, so its timer is replaced by one that reads no clock:
// these definitions take the place of the library's own, as the linker gives a program's own
// symbols precedence over a shared library's.
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
