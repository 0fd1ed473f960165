/*
 * Pushes the object's rigid body along a heading that Start picks at random and each trigger
 * contact reverses, while a routine swaps the sprite's colour every second.
 */
#include "demo/Drifter.h"

#include "engine/Engine.h"
#include "engine/Random.h"

namespace tryvaro {

void Drifter::Start() {
    auto& random = eng::Random::Shared();
    heading_ = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    StartRoutine(Pulse());
}

void Drifter::FixedUpdate() {
    auto* body = gameObject().GetComponent<eng::RigidBody>();
    if (!body) return;
    const eng::Vec3 p = gameObject().Position();
    // Steer back towards the middle so bodies stay in view.
    const eng::Vec2 toCentre = eng::Vec2(-p.x, -p.y) * 0.2f;
    // The heading stays within -1 to 1 on each axis, so more than 5 units out (5 * 0.2 = 1) the
    // pull back outweighs it.
    body->AddForce((heading_ + toCentre) * force);
}

void Drifter::OnTriggerEnter(const eng::Contact&) {
    ++triggers_;
    heading_ = heading_ * -1.f;
}

eng::Routine Drifter::Pulse() {
    auto* sprite = gameObject().GetComponent<eng::ShapeRenderer>();
    for (bool on = false;; on = !on) {
        if (sprite) sprite->color = on ? bright : calm;
        co_await eng::WaitSeconds{1.0};
    }
}

}  // namespace tryvaro
