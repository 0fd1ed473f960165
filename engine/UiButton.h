// A tappable box: calls its handler when a tap that went down on it is released inside it, by
// the press rule of its canvas (UiCanvas). Its object's images darken while it is held.
#pragma once

#include <functional>

#include "engine/UiElement.h"

namespace eng {

class UiButton : public UiElement {
public:
    // The child whose text is the button's caption, as the frame's list of buttons reports it.
    static constexpr const char* kLabelChild = "label";

    std::function<void()> onClick;
    bool interactable = true;
    Color pressedTint{0.75f, 0.75f, 0.75f, 1};

    bool IsPressed() const { return pressed_; }
    void SetPressed(bool pressed) { pressed_ = pressed; }
    void Click();
    void Emit(const UiCanvas&, DrawList&) const override {}

    // Kept by its canvas for the press rule: the canvas notes each of its updates that finds the
    // button drawn, and the button keeps the update its present showing began in.
    void NoteDrawn(long update) {
        if (lastDrawn_ != update - 1) shownFrom_ = update;
        lastDrawn_ = update;
    }
    // Drawn in this update and in the one before, without a break.
    bool ShownBefore(long update) const { return lastDrawn_ == update && shownFrom_ < update; }

private:
    bool pressed_ = false;
    long shownFrom_ = -1, lastDrawn_ = -1;
};

}  // namespace eng
