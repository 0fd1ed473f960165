// An animation controller: named bool flags and triggers start procedural clips that the scene
// binds once when it builds the object.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace eng {

class Animator : public Component {
public:
    // Poses the object for a phase in [0, 1]. Phase 0 is the rest pose; a one-shot clip ends at 1
    // and should be back at rest there.
    using Clip = std::function<void(GameObject&, float phase)>;

    // Runs `clip` round and round, one cycle per `cycleSeconds`, while the bool `flag` is set;
    // when the flag clears the clip is posed once more at phase 0.
    void BindLoop(std::string flag, float cycleSeconds, Clip clip);
    // Runs `clip` once over `seconds` each time `trigger` is set; starting consumes the trigger,
    // and a trigger set while its clip runs starts it over.
    void BindTrigger(std::string trigger, float seconds, Clip clip);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a clip bound to it starts, or until it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // True while a clip bound to this name is running.
    bool IsPlaying(std::string_view name) const;

    // Clips run in the order they were bound, so a later clip wins where two move the same part.
    void Update() override;

private:
    struct Parameter {
        std::string name;
        bool value = false;
        bool consumed = false;
    };
    enum class Kind { Loop, OneShot };
    struct Binding {
        Kind kind;
        size_t parameter;
        float seconds;
        Clip clip;
        float phase = 0;
        bool playing = false;
    };
    size_t ParameterIndex(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;
    void Bind(Kind kind, std::string name, float seconds, Clip clip);
    void RunLoop(Binding& binding, float seconds);
    void RunOneShot(Binding& binding, float seconds);

    std::vector<Parameter> parameters_;
    std::vector<Binding> bindings_;
};

}  // namespace eng
