#include "autoplay/TouchStorm.h"

#include "engine/Engine.h"

namespace {

constexpr int kMaxEventsPerFrame = 3;
constexpr float kOffScreen = 40;  // pixels beyond each edge a finger may land
// Out of 100: how often an event ignores the finger's state, and how often a finger that is down
// moves rather than lifts; lifts are mostly ends, some cancels.
constexpr int kWildEvent = 3;
constexpr int kMoveShare = 60;
constexpr int kEndShare = 85;
constexpr int kPointerActions = 4;  // Down, Move, Up, Cancel

}  // namespace

TouchStorm& TouchStorm::Attach(eng::Engine& engine, uint64_t seed) {
    auto& object = engine.CreateObject("TouchStorm", "autoplay");
    engine.DontDestroyOnLoad(object);
    return object.AddComponent<TouchStorm>(seed);
}

void TouchStorm::Update() {
    const int events = random_.Range(0, kMaxEventsPerFrame + 1);
    for (int i = 0; i < events; ++i) OneEvent();
}

void TouchStorm::OneEvent() {
    using eng::PointerAction;
    const int finger = random_.Range(0, kFingers);
    const int roll = random_.Range(0, 100);
    if (roll < kWildEvent)
        Send(finger, static_cast<PointerAction>(random_.Range(0, kPointerActions)));  // whatever the finger does
    else if (!down_[static_cast<size_t>(finger)])
        Send(finger, PointerAction::Down);
    else if (roll < kMoveShare)
        Send(finger, PointerAction::Move);
    else
        Send(finger, roll < kEndShare ? PointerAction::Up : PointerAction::Cancel);
}

void TouchStorm::Send(int finger, eng::PointerAction action) {
    eng::Input& input = engine().input;
    const eng::Vec2 at{random_.Range(-kOffScreen, input.ScreenWidth() + kOffScreen),
                       random_.Range(-kOffScreen, input.ScreenHeight() + kOffScreen)};
    input.Push({kFirstId + finger, action, at});
    down_[static_cast<size_t>(finger)] = action == eng::PointerAction::Down || action == eng::PointerAction::Move;
    ++eventsSent_;
}
