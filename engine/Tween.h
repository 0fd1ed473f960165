// Moves an object's position along a straight or curved path over time with an easing curve.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"

namespace eng {

class GameObject;
class Tweens;

enum class Ease { Linear, EaseInQuad, EaseOutCubic, EaseOutQuart };
enum class Space { World, Local };

float Evaluate(Ease ease, float t);

// Returned by every move; a routine can co_await it to wait for the move to end.
struct TweenHandle {
    Tweens* tweens = nullptr;
    uint32_t id = 0;

    bool Done() const;
    bool await_ready() const { return Done(); }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Kind::Tween, 0, 0, id};
    }
    void await_resume() const noexcept {}
};

class Tweens {
public:
    explicit Tweens(Routines& routines);

    // Straight move from the current position to the target.
    TweenHandle Move(GameObject& object, Vec3 target, float seconds, Ease ease, Space space = Space::World);
    // Quadratic Bezier from the current position through the control point's pull to the target.
    TweenHandle MoveCurved(GameObject& object, Vec3 control, Vec3 target, float seconds, Ease ease,
                           Space space = Space::World);

    void Advance(float dt);
    bool IsDone(uint32_t id) const;
    bool IsMoving(const GameObject& object) const;
    // Ends the object's move where it stands; whatever awaited it resumes.
    void Stop(const GameObject& object);
    int ActiveCount() const;

private:
    struct Move_ {
        uint32_t id = 0;
        std::weak_ptr<GameObject> object;
        const GameObject* key = nullptr;
        Vec3 from, control, to;
        bool curved = false;
        float seconds = 0, elapsed = 0;
        Ease ease = Ease::Linear;
        Space space = Space::World;
        bool active = false;
    };
    TweenHandle Begin(GameObject& object, Vec3 control, Vec3 target, bool curved, float seconds, Ease ease,
                      Space space);
    void Finish(Move_& move);
    Vec3 PointAt(const Move_& move, float eased) const;

    Routines& routines_;
    std::vector<Move_> moves_;
    uint32_t nextId_ = 1;
};

}  // namespace eng
