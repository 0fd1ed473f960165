#include "autoplay/Fingers.h"

#include <algorithm>

namespace {
// Events planned at once: the longest swipe the bot makes, with room to spare.
constexpr size_t kPlanRoom = 128;
}  // namespace

Fingers::Fingers() { plan_.reserve(kPlanRoom); }

void Fingers::Plan(int inFrames, int finger, eng::PointerAction action, eng::Vec2 at) {
    plan_.push_back({frame_ + inFrames, {kFirstId + finger, action, at}});
}

void Fingers::Tap(eng::Vec2 at, int holdFrames) {
    Plan(0, 0, eng::PointerAction::Down, at);
    Plan(std::max(holdFrames, 1), 0, eng::PointerAction::Up, at);
}

void Fingers::Press(eng::Vec2 at) { Plan(0, 0, eng::PointerAction::Down, at); }

void Fingers::Swipe(eng::Vec2 from, eng::Vec2 to, int frames) {
    frames = std::max(frames, 1);
    Plan(0, 0, eng::PointerAction::Down, from);
    for (int i = 1; i <= frames; ++i)
        Plan(i, 0, eng::PointerAction::Move, eng::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Plan(frames + 1, 0, eng::PointerAction::Up, to);
}

void Fingers::TwoFingerTap(eng::Vec2 a, eng::Vec2 b, int holdFrames) {
    holdFrames = std::max(holdFrames, 1);
    Plan(0, 0, eng::PointerAction::Down, a);
    Plan(0, 1, eng::PointerAction::Down, b);
    Plan(holdFrames, 0, eng::PointerAction::Up, a);
    Plan(holdFrames, 1, eng::PointerAction::Up, b);
}

void Fingers::Lift() {
    plan_.clear();
    for (int finger = 0; finger < kCount; ++finger)
        if (down_[finger]) Plan(0, finger, eng::PointerAction::Up, at_[finger]);
}

bool Fingers::Idle() const {
    return plan_.empty() && frame_ >= freeFrom_ && std::none_of(down_.begin(), down_.end(), [](bool d) { return d; });
}

bool Fingers::IsPressing() const { return plan_.empty() && down_[0] && !down_[1]; }

void Fingers::Tick(eng::Input& input) {
    // Events keep the order they were planned in, so a finger's down always precedes its up.
    for (const Planned& planned : plan_)
        if (planned.frame == frame_) Send(input, planned.event);
    std::erase_if(plan_, [this](const Planned& p) { return p.frame <= frame_; });
    ++frame_;
}

void Fingers::Send(eng::Input& input, const eng::PointerEvent& event) {
    const int finger = event.id - kFirstId;
    input.Push(event);
    down_[finger] = event.action == eng::PointerAction::Down || event.action == eng::PointerAction::Move;
    at_[finger] = event.position;
    // A lifted finger is still listed, as ended, in the next frame; a new gesture waits for that
    // frame to pass so the game never sees it beside the new touch.
    if (!down_[finger]) freeFrom_ = frame_ + 1;
}
