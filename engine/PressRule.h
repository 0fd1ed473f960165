// The press rule of every button on screen, immediate (Gui) and retained (UiCanvas) alike: a touch
// presses only the button that lay on top, taking taps, where it went down, in the frame drawn
// before it went down. A button that had not been drawn there yet (a card appearing under a
// falling finger), that has moved or changed, or that lay beneath another (an overlay's backdrop)
// is not pressed by it, nor is anything beneath: the press is refused whole. The press counts
// when the touch lifts inside the button.
//
// The engine notes each new touch's button as a frame begins, before any hook reads the touches,
// so play code too can leave alone a touch that is a button's.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace eng {

class Input;
struct DrawList;

class PressRule {
public:
    PressRule();

    // `shown` is the frame drawn before; none when nothing of the present scene has been drawn yet.
    void NoteTouches(const Input& input, const DrawList* shown);

    // Whether the finger went down on the button drawn as `control` (ButtonItem::control).
    bool WentDownOn(int fingerId, uint64_t control) const;
    // Whether it went down on a button that takes taps, other than the ones named in `except`.
    bool WentDownOnButton(int fingerId, std::span<const std::string_view> except = {}) const;

private:
    struct Claim {
        int fingerId;
        uint64_t control;
        size_t nameHash;
    };
    const Claim* ClaimOf(int fingerId) const;

    std::vector<Claim> claims_;
};

}  // namespace eng
