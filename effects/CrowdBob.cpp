#include "effects/CrowdBob.h"

#include <cmath>

#include "engine/Engine.h"

namespace tryvaro {

void CrowdBob::Awake() {
    for (size_t i = 0; i < beats_.size(); ++i) {
        const float phase = static_cast<float>(i) * kBeatStep;
        beats_[i] = {std::cos(phase), std::sin(phase)};
    }
}

void CrowdBob::Update() {
    // sin(beat + phase) from one sine and cosine of the beat for the whole crowd.
    const float beat = engine().time.time * kBeatsPerSecond * 6.2831853f;
    const float sinBeat = std::sin(beat), cosBeat = std::cos(beat);
    for (size_t i = 0; i < beats_.size(); ++i) {
        const float sway = kSway * (sinBeat * beats_[i].cosPhase + cosBeat * beats_[i].sinPhase);
        engine().SetGroupShift(static_cast<uint8_t>(i + 1), {sway * 0.5f, sway});
    }
}

}  // namespace tryvaro
