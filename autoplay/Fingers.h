// The bot's hand: it plans finger presses, slides and lifts frame by frame and hands them to the
// engine's input as pointer events, just as a touch screen would.
#pragma once

#include <array>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

class Fingers {
public:
    // Clear of the ids a mouse or a real touch screen hands out, so the bot and a person can share
    // a window.
    static constexpr int kFirstId = 100;
    static constexpr int kCount = 2;

    // Gestures start with this frame's events; positions are pixels, origin bottom left.
    void Tap(eng::Vec2 at, int holdFrames);
    // A press held until Lift.
    void Press(eng::Vec2 at);
    // Down at `from`, sliding evenly to `to` over `frames`, and up there.
    void Swipe(eng::Vec2 from, eng::Vec2 to, int frames);
    // Two fingers down in the same frame.
    void TwoFingerTap(eng::Vec2 a, eng::Vec2 b, int holdFrames);
    // Lifts every finger now and drops whatever was still planned.
    void Lift();

    // Nothing down, nothing planned, and the last lift already seen by the game, so a new gesture
    // is the only touch on the screen.
    bool Idle() const;
    // A press is being held (and nothing else planned).
    bool IsPressing() const;
    eng::Vec2 PressedAt() const { return at_[0]; }

    Fingers();
    // Sends this frame's events; once per frame.
    void Tick(eng::Input& input);

private:
    struct Planned {
        int frame;
        eng::PointerEvent event;
    };
    void Plan(int inFrames, int finger, eng::PointerAction action, eng::Vec2 at);
    void Send(eng::Input& input, const eng::PointerEvent& event);

    std::vector<Planned> plan_;
    std::array<bool, kCount> down_{};
    std::array<eng::Vec2, kCount> at_{};
    int frame_ = 0;
    int freeFrom_ = 0;  // the first frame a new gesture may start
};
