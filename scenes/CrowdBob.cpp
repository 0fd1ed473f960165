#include "scenes/CrowdBob.h"

#include <cmath>

#include "engine/Engine.h"

namespace tryvaro {

void CrowdBob::Start() {
    fans_.clear();
    int i = 0;
    for (eng::GameObject* fan : engine().FindObjectsWithTag("spec")) {
        const float phase = static_cast<float>((i++ * 37) % 11) * 0.57f;
        fans_.push_back({fan, fan->localPosition, std::cos(phase), std::sin(phase)});
    }
}

void CrowdBob::Update() {
    // sin(beat + phase) from one sine and cosine of the beat for the whole crowd.
    const float beat = engine().time.time * kBeatsPerSecond * 6.2831853f;
    const float sinBeat = std::sin(beat), cosBeat = std::cos(beat);
    for (const Fan& fan : fans_) {
        const float sway = kSway * (sinBeat * fan.cosPhase + cosBeat * fan.sinPhase);
        fan.object->localPosition = {fan.rest.x + sway * 0.5f, fan.rest.y + sway, fan.rest.z};
    }
}

}  // namespace tryvaro
