/*
 * Runs timed moves of objects in a list of reusable slots. Move and MoveCurved both go through
 * Begin, which ends the object's earlier move, fills a free slot and returns a handle holding the
 * new id. Advance places the moving objects for the time passed, and Finish frees a slot and wakes
 * whatever waits on its id. An id counts as done once no active slot bears it.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/Object.h"

namespace eng {

// At t = 0.5 the curves give 0.5, 0.25, 0.875 and 0.9375, in the order of the cases.
float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::EaseInQuad: return t * t;
    case Ease::EaseOutCubic: {
        const float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::EaseOutQuart: {
        const float u = 1 - t;
        return 1 - u * u * u * u;
    }
    }
    return t;
}

bool TweenHandle::Done() const { return !tweens || tweens->IsDone(id); }

Tweens::Tweens(Routines& routines) : routines_(routines) { moves_.reserve(64); }

TweenHandle Tweens::Move(GameObject& object, Vec3 target, float seconds, Ease ease, Space space) {
    return Begin(object, target, target, false, seconds, ease, space);
}

TweenHandle Tweens::MoveCurved(GameObject& object, Vec3 control, Vec3 target, float seconds, Ease ease,
                               Space space) {
    return Begin(object, control, target, true, seconds, ease, space);
}

TweenHandle Tweens::Begin(GameObject& object, Vec3 control, Vec3 target, bool curved, float seconds, Ease ease,
                          Space space) {
    // Ended first, so an object has at most one active move; it stays where it stood, and the new
    // path starts there.
    Stop(object);
    Move_* slot = nullptr;
    for (auto& move : moves_)
        if (!move.active) {
            slot = &move;
            break;
        }
    if (!slot) slot = &moves_.emplace_back();
    *slot = Move_{};
    slot->id = nextId_++;
    slot->object = object.weak_from_this();
    slot->key = &object;
    slot->from = space == Space::World ? object.Position() : object.localPosition;
    slot->control = control;
    slot->to = target;
    slot->curved = curved;
    slot->seconds = std::max(seconds, 0.f);
    slot->ease = ease;
    slot->space = space;
    slot->active = true;
    return {this, slot->id};
}

Vec3 Tweens::PointAt(const Move_& move, float e) const {
    if (!move.curved) return Lerp(move.from, move.to, e);
    const float u = 1 - e;
    // The weights sum to 1: halfway they are 0.25, 0.5 and 0.25, so a move from (0, 0) by (2, 4)
    // to (4, 0) passes (2, 2), not the control point.
    return move.from * (u * u) + move.control * (2 * u * e) + move.to * (e * e);
}

void Tweens::Advance(float dt) {
    // Moves begun by routines woken here start on the next frame.
    const size_t count = moves_.size();
    for (size_t i = 0; i < count; ++i) {
        Move_& move = moves_[i];
        if (!move.active) continue;
        auto object = move.object.lock();
        if (!object) {
            Finish(move);
            continue;
        }
        move.elapsed += dt;
        // A move of zero seconds lands on its target at its first step.
        const float t = move.seconds > 0 ? move.elapsed / move.seconds : 1.f;
        const Vec3 p = PointAt(move, Evaluate(move.ease, t));
        if (move.space == Space::World)
            object->SetPosition(p);
        else
            object->localPosition = p;
        // The margin ends a move whose summed steps fall just short of 1 through rounding.
        if (t >= 1.f - 1e-6f) Finish(moves_[i]);
    }
}

void Tweens::Finish(Move_& move) {
    // Cleared before the wake, so IsDone is already true for this id.
    move.active = false;
    move.object.reset();
    move.key = nullptr;
    routines_.WakeTween(move.id);
}

bool Tweens::IsDone(uint32_t id) const {
    return std::none_of(moves_.begin(), moves_.end(), [id](const Move_& m) { return m.active && m.id == id; });
}

bool Tweens::IsMoving(const GameObject& object) const {
    return std::any_of(moves_.begin(), moves_.end(),
                       [&object](const Move_& m) { return m.active && m.key == &object; });
}

void Tweens::Stop(const GameObject& object) {
    for (size_t i = 0; i < moves_.size(); ++i)
        if (moves_[i].active && moves_[i].key == &object) Finish(moves_[i]);
}

int Tweens::ActiveCount() const {
    return static_cast<int>(std::count_if(moves_.begin(), moves_.end(), [](const Move_& m) { return m.active; }));
}

}  // namespace eng
