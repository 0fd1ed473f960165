// The parts every runner is made of, in a match and in the tutorial: the running flag on its
// animator, the one move it runs at a time, and its colours. The runner's object is expected to
// carry a ShapeRenderer (the shirt) and two hands with ShapeRenderers (the skin).
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace eng {
class Animator;
class GameObject;
class Random;
}  // namespace eng

// An animator's running flag, written only when it changes: a flag written every step would
// restart the clip it starts.
class RunFlag {
public:
    explicit RunFlag(const char* name) : name_(name) {}

    void Bind(eng::Animator* animator) { animator_ = animator; }
    eng::Animator* Animator() const { return animator_; }
    bool IsOn() const { return on_; }
    void Set(bool on);

private:
    const char* name_;
    eng::Animator* animator_ = nullptr;
    bool on_ = false;
};

// One move at a time: a move asked for while another runs is dropped before it is even built, so
// it aims at nothing and changes nothing.
class MoveGuard {
public:
    bool IsBusy() const { return busy_; }

    template <class Runner>
    void Begin(Runner& runner, eng::Routine (Runner::*move)()) {
        if (busy_) return;
        busy_ = true;
        runner.StartRoutine((runner.*move)());
    }
    // Called by the move as it ends, and when the runner is hidden mid-move.
    void End() { busy_ = false; }

private:
    bool busy_ = false;
};

// The skin tones a runner's hands are drawn in, one at random for each runner.
inline constexpr eng::Color32 kSkinTones[] = {
    {191, 123, 0, 255}, {158, 111, 69, 255}, {88, 58, 31, 255}, {255, 226, 163, 255}};

// Draws a runner's part (its ShapeRenderer) in `colour`; a missing part is left alone.
void Tint(eng::GameObject* part, eng::Color colour);
// Tints both hands in one skin tone drawn from `random`, and the runner's own art in `shirt`.
void DressRunner(eng::GameObject& runner, eng::GameObject* hand1, eng::GameObject* hand2, eng::Color shirt,
                 eng::Random& random);
