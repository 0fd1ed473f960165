// Touches as the game reads them, built each frame from the backend's pointer events.
#pragma once

#include <span>
#include <vector>

#include "engine/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are in pixels with the origin at the bottom left of the screen.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
    int id = 0;
    PointerAction action = PointerAction::Down;
    Vec2 position;
};

enum class RuntimePlatform { Desktop, Android, IPhone };

class Input {
public:
    Input();

    // Queued events become touches at the start of the next frame.
    void Push(const PointerEvent& event);
    void BeginFrame();
    // Events pushed, or held back a frame, that no frame has read yet.
    bool HasUnreadEvents() const { return !queue_.empty() || !deferred_.empty(); }

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    std::span<const Touch> Touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;

    void SetScreen(float width, float height, float dpi);
    float ScreenWidth() const { return screenWidth_; }
    float ScreenHeight() const { return screenHeight_; }
    float Dpi() const { return dpi_; }
    // Where a touch on the middle of a GUI rectangle lands: GUI pixels count from the top left,
    // touches from the bottom left.
    Vec2 TouchAtCentreOf(const Rect& rect) const { return {rect.Center().x, screenHeight_ - rect.Center().y}; }
    // The GUI pixel a touch lands on.
    Vec2 GuiPointOf(Vec2 touch) const { return {touch.x, screenHeight_ - touch.y}; }

    RuntimePlatform platform = RuntimePlatform::Desktop;

private:
    Touch* Find(int fingerId);
    void Apply(const PointerEvent& event);

    std::vector<PointerEvent> queue_;
    std::vector<PointerEvent> deferred_;
    std::vector<PointerEvent> frameEvents_;
    std::vector<Touch> touches_;
    float screenWidth_ = 540, screenHeight_ = 960, dpi_ = 160;
};

}  // namespace eng
