// The small steps every part of the menu shares: the click sound, writing a label, asking whether
// an object is shown, and telling whether a panel has come to rest. Objects the scene left out are skipped.
#pragma once

#include <cmath>
#include <string>

#include "effects/SoundEffectsHelper.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UiText.h"

namespace menu_kit {

inline void MakeClick() {
    if (SoundEffectsHelper* sound = SoundEffectsHelper::Instance.get()) sound->MakeClickSound();
}

inline void SetText(const eng::Ref<eng::UiText>& target, const std::string& text) {
    if (eng::UiText* element = target.get()) element->text = text;
}

inline bool IsShown(const eng::Ref<eng::GameObject>& object) { return object && object->ActiveSelf(); }

inline bool IsNear(eng::Vec3 a, eng::Vec3 b) {
    constexpr float kRestTolerance = 0.5f;  // canvas units
    const eng::Vec3 d = a - b;
    return std::abs(d.x) < kRestTolerance && std::abs(d.y) < kRestTolerance && std::abs(d.z) < kRestTolerance;
}

}  // namespace menu_kit
