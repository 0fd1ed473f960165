/*
 * Plays clips, which are functions of an object and a phase from 0 to 1, under the control of
 * named boolean parameters. Binding ties a clip to a parameter's index, and the setters only store
 * a value. Update then reads those values, advances the phases and calls the clips, so a change
 * shows at the next Update.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/Engine.h"

namespace eng {

void Animator::BindLoop(std::string flag, float cycleSeconds, Clip clip) {
    Bind(Kind::Loop, std::move(flag), cycleSeconds, std::move(clip));
}

void Animator::BindTrigger(std::string trigger, float seconds, Clip clip) {
    Bind(Kind::OneShot, std::move(trigger), seconds, std::move(clip));
}

void Animator::Bind(Kind kind, std::string name, float seconds, Clip clip) {
    assert(seconds > 0 && clip);
    bindings_.push_back({kind, ParameterIndex(name), seconds, std::move(clip)});
}

// Registers an unknown name as a new parameter, so binding and setting can come in either order.
// Entries are only appended, which keeps the indices held by bindings valid.
size_t Animator::ParameterIndex(std::string_view name) {
    const auto found = std::find_if(parameters_.begin(), parameters_.end(),
                                    [name](const Parameter& p) { return p.name == name; });
    if (found != parameters_.end()) return static_cast<size_t>(found - parameters_.begin());
    parameters_.push_back({std::string(name)});
    return parameters_.size() - 1;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    const auto found = std::find_if(parameters_.begin(), parameters_.end(),
                                    [name](const Parameter& p) { return p.name == name; });
    return found != parameters_.end() ? &*found : nullptr;
}

void Animator::SetBool(std::string_view name, bool value) { parameters_[ParameterIndex(name)].value = value; }

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    return parameter && parameter->value;
}

void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }

// An unknown name is not registered here. Resetting before the next Update cancels the trigger.
void Animator::ResetTrigger(std::string_view name) {
    if (FindParameter(name)) SetBool(name, false);
}

bool Animator::IsTriggerSet(std::string_view name) const { return GetBool(name); }

bool Animator::IsPlaying(std::string_view name) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
        return b.playing && parameters_[b.parameter].name == name;
    });
}

void Animator::Update() {
    const float seconds = engine().time.DeltaTime();
    for (Binding& binding : bindings_)
        binding.kind == Kind::Loop ? RunLoop(binding, seconds) : RunOneShot(binding, seconds);
    // Every clip bound to a trigger sees it in the frame it fires; only then does it clear.
    for (Parameter& parameter : parameters_)
        if (parameter.consumed) parameter.value = parameter.consumed = false;
}

void Animator::RunLoop(Binding& binding, float seconds) {
    if (parameters_[binding.parameter].value) {
        binding.playing = true;
        // Keeps the overshoot: with a 0.5 s cycle, phase 0.9 plus a 0.1 s frame gives 1.1, which
        // wraps to 0.1.
        binding.phase = std::fmod(binding.phase + seconds / binding.seconds, 1.f);
        binding.clip(gameObject(), binding.phase);
    } else if (binding.playing) {
        // Runs once when the flag drops, handing the clip phase 0 so the object doesn't freeze
        // mid-cycle.
        binding.playing = false;
        binding.phase = 0;
        binding.clip(gameObject(), 0);
    }
}

void Animator::RunOneShot(Binding& binding, float seconds) {
    Parameter& trigger = parameters_[binding.parameter];
    if (trigger.value) {
        // Only marked here, because other bindings may still need to read it. Firing again
        // mid-clip restarts from 0.
        trigger.consumed = true;
        binding.playing = true;
        binding.phase = 0;
    }
    if (!binding.playing) return;
    // A clip of a whole number of frames must end on its last frame despite rounding.
    constexpr float kEndTolerance = 1e-4f;
    binding.phase += seconds / binding.seconds;
    // A phase of 0.99995 becomes 1, sparing an extra frame.
    if (binding.phase > 1 - kEndTolerance) binding.phase = 1;
    binding.clip(gameObject(), binding.phase);
    if (binding.phase >= 1) binding.playing = false;
}

}  // namespace eng
