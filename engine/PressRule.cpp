/*
 * Remembers, for each finger, the button it went down on, and answers later questions from that
 * claim alone. NoteTouches must run before the queries in a frame, or they answer from older
 * touches.
 */
#include "engine/PressRule.h"

#include <algorithm>
#include <functional>

#include "engine/DrawList.h"
#include "engine/Input.h"

namespace eng {

namespace {
size_t NameHash(std::string_view name) { return std::hash<std::string_view>{}(name); }
}  // namespace

PressRule::PressRule() { claims_.reserve(10); }

void PressRule::NoteTouches(const Input& input, const DrawList* shown) {
    std::erase_if(claims_, [&](const Claim& claim) {
        const Touch* touch = input.FindTouch(claim.fingerId);
        return !touch || touch->phase == TouchPhase::Began;  // gone, or down again as a new touch
    });
    // Stale claims are dropped even with no frame to look at; new touches then get none.
    if (!shown) return;
    for (const Touch& touch : input.Touches()) {
        // Only a touch's first frame can claim, so a finger sliding onto a button later gains
        // nothing.
        if (touch.phase != TouchPhase::Began) continue;
        if (const ButtonItem* top = shown->TopButtonAt(input.GuiPointOf(touch.position)))
            claims_.push_back({touch.fingerId, top->control, NameHash(shown->NameOf(*top))});
    }
}

const PressRule::Claim* PressRule::ClaimOf(int fingerId) const {
    const auto claim =
        std::find_if(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.fingerId == fingerId; });
    return claim == claims_.end() ? nullptr : &*claim;
}

bool PressRule::WentDownOn(int fingerId, uint64_t control) const {
    const Claim* claim = ClaimOf(fingerId);
    return claim && claim->control == control;
}

bool PressRule::WentDownOnButton(int fingerId, std::span<const std::string_view> except) const {
    const Claim* claim = ClaimOf(fingerId);
    // Without a claim the answer is false, whatever `except` holds.
    return claim && std::none_of(except.begin(), except.end(),
                                 [&](std::string_view name) { return NameHash(name) == claim->nameHash; });
}

}  // namespace eng
