#include "scenes/CrowdBob.h"

#include <cmath>

#include "engine/Engine.h"

namespace tryvaro {

void CrowdBob::Start() {
    fans_.clear();
    int i = 0;
    for (eng::GameObject* fan : engine().FindObjectsWithTag("spec"))
        fans_.push_back({fan, fan->localPosition, static_cast<float>((i++ * 37) % 11) * 0.57f});
}

void CrowdBob::Update() {
    const float beat = engine().time.time * kBeatsPerSecond * 6.2831853f;
    for (const Fan& fan : fans_) {
        const float sway = kSway * std::sin(beat + fan.phase);
        fan.object->localPosition = {fan.rest.x + sway * 0.5f, fan.rest.y + sway, fan.rest.z};
    }
}

}  // namespace tryvaro
