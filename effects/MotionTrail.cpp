/*
 * Records the object's position on each Update and copies the list into the parts of a separate
 * renderer, which Start makes. Slow places stay in the list but are drawn with zero opacity, so a
 * trail dies out mark by mark once the object slows.
 */
#include "effects/MotionTrail.h"

#include "engine/Engine.h"

void MotionTrail::Start() {
    eng::GameObject& trail = engine().CreateObject("MotionTrail");
    auto& renderer = trail.AddComponent<eng::ShapeRenderer>();
    renderer.sortingOrder = sortingOrder;
    renderer.parts.assign(kMarks, look);
    renderer_ = &renderer;
    places_.fill({gameObject().Position().xy(), false});
    Show();
}

void MotionTrail::Update() {
    const eng::Vec2 now = gameObject().Position().xy();
    const float seconds = engine().time.DeltaTime();
    // At the default 6.5 and a frame of 0.02 s, the object must have moved more than 0.13 units.
    const bool fast = seconds > 0 && eng::Distance(now, places_.front().at) > minSpeed * seconds;
    // Runs from the oldest end, so no place is overwritten before it is copied.
    for (size_t i = places_.size() - 1; i > 0; --i) places_[i] = places_[i - 1];
    places_.front() = {now, fast};
    Show();
}

void MotionTrail::OnDisable() {
    for (Place& place : places_) place.fast = false;
    Show();
}

// The newest mark under the object itself is hidden by it; older ones trail off behind.
void MotionTrail::Show() {
    eng::ShapeRenderer* renderer = renderer_.get();
    if (!renderer) return;
    for (size_t i = 0; i < places_.size(); ++i) {
        const float age = static_cast<float>(i) / (kMarks - 1);
        // With the defaults the middle mark, i = 3, has age 0.5 and share 0.675.
        const float share = eng::Lerp(1.f, oldestShare, age);
        eng::ShapePart& mark = renderer->parts[i];
        mark.offset = places_[i].at;
        mark.size = look.size * share;
        mark.color = look.color.WithAlpha(places_[i].fast ? look.color.a * share : 0);
    }
}
