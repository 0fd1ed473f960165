// Turns touch, mouse and keyboard input into the engine's pointer events, so the game only ever sees touches.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace plat {

// Desktop stand-ins for touches. Each held key is one finger at a fixed spot of the screen.
enum class PointerKey : uint8_t {
    HoldLeft,    // the bottom-left corner (the game's left steering button)
    HoldRight,   // the bottom-right corner
    TapCentre,   // the middle of the screen
    TwoFingers,  // two fingers landing together
    Back,        // the top-left corner, where back buttons sit
};

// Positions come in as drawable pixels from the top left (as SDL gives them once scaled) and
// leave as engine pointer positions from the bottom left. Every source that is down holds the
// lowest free pointer id, so the mouse is pointer 0 and the right button's extra finger is
// pointer 1 unless fingers or keys are down already. While a real finger is down the mouse is
// ignored (touch screens send a copy of each touch as mouse events). A released id rests until
// the engine has seen the release: not reused in the same frame, nor in the next one when it was
// pressed and released within one frame (the engine then ends that touch a frame late).
class PointerMapper {
public:
    void SetScreen(eng::Vec2 size) { screen_ = size; }
    eng::Vec2 Screen() const { return screen_; }

    void FingerDown(int64_t finger, eng::Vec2 pixel);
    void FingerMove(int64_t finger, eng::Vec2 pixel);
    void FingerUp(int64_t finger, eng::Vec2 pixel);

    void LeftButton(bool down, eng::Vec2 pixel);
    // Adds or lifts a second finger at the mouse while the left button is held.
    void RightButton(bool down, eng::Vec2 pixel);
    void MouseMove(eng::Vec2 pixel);

    void Key(PointerKey key, bool down);
    // Where a key's fingers land, in drawable pixels from the top left.
    std::vector<eng::Vec2> KeySpots(PointerKey key) const;
    // True when the frame draws GUI under the back key's spot, so pressing it has something to hit.
    bool BackSpotInUse(const eng::DrawList& frame) const;

    // Lifts everything that is down (the window lost focus, so releases would never come).
    void CancelAll();

    // The events since the last ClearEvents, in order.
    const std::vector<eng::PointerEvent>& Events() const { return events_; }
    // Called once a frame, after the engine has taken the events.
    void ClearEvents();
    int DownCount() const { return static_cast<int>(held_.size()); }

private:
    enum class Source : uint8_t { Finger, Mouse, MouseSecond, Key };
    struct Held {
        Source source;
        int64_t key;  // finger id, or key number and finger index for keys
        int id;       // engine pointer id
        eng::Vec2 position;  // engine coordinates
    };

    eng::Vec2 ToEngine(eng::Vec2 pixel) const { return {pixel.x, screen_.y - pixel.y}; }
    Held* Find(Source source, int64_t key);
    bool AnyFinger() const;
    int FreeId() const;
    void Press(Source source, int64_t key, eng::Vec2 pixel);
    void Move(Held& held, eng::Vec2 pixel);
    void Release(Source source, int64_t key, eng::PointerAction action);
    static int64_t KeyFinger(PointerKey key, int finger) { return static_cast<int64_t>(key) * 8 + finger; }

    struct Resting {
        int id;
        int frames;  // ClearEvents calls until the id is free again
    };

    eng::Vec2 screen_{540, 960};
    std::vector<Held> held_;
    std::vector<Resting> resting_;
    std::vector<eng::PointerEvent> events_;
};

}  // namespace plat
