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
    // What the frame's list of buttons knows it by, for the press rule: its object.
    uint64_t Control() const;

private:
    bool pressed_ = false;
};

}  // namespace eng
