/*
 * Tints a runner's parts and passes its running flag on to the animator only when the flag
 * changes.
 */
#include "runners/RunnerParts.h"

#include <iterator>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Random.h"

void Tint(eng::GameObject* part, eng::Color colour) {
    if (auto* art = part ? part->GetComponent<eng::ShapeRenderer>() : nullptr) art->color = colour;
}

void RunFlag::Set(bool on) {
    if (on_ == on) return;
    // Remembered even with no animator bound; one bound later hears nothing until the next change.
    on_ = on;
    if (animator_) animator_->SetBool(name_, on);
}

void DressRunner(eng::GameObject& runner, eng::GameObject* hand1, eng::GameObject* hand2, eng::Color shirt,
                 eng::Random& random) {
    const int tones = static_cast<int>(std::size(kSkinTones));
    const eng::Color skin = kSkinTones[random.Range(0, tones)].ToColor();
    Tint(hand1, skin);
    Tint(hand2, skin);
    Tint(&runner, shirt);
}
