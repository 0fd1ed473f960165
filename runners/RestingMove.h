// A runner's set-piece move as its routine awaits it: the runner's body is stopped when the move
// ends, so the runner rests on the spot it was moved to instead of coasting on from it with the
// speed it ran with or gathered from forces during the move.
#pragma once

#include "engine/Physics.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

class RestingMove {
public:
    RestingMove(eng::TweenHandle move, eng::RigidBody* body) : move_(move), body_(body) {}

    bool await_ready() const { return move_.await_ready(); }
    void await_suspend(eng::Routine::Handle routine) const noexcept { move_.await_suspend(routine); }
    void await_resume() const {
        if (body_) body_->SetVelocity({0, 0});
    }

private:
    eng::TweenHandle move_;
    eng::RigidBody* body_;
};
