/*
 * Moves the crowd group by group on a sine of the time, neighbouring groups kBeatStep apart in
 * phase; group 0 gets no shift here.
 */
#include "scenes/CrowdBob.h"

#include <cmath>

#include "engine/Engine.h"

namespace tryvaro {

void CrowdBob::Update() {
    const float beat = engine().time.time * kBeatsPerSecond * 6.2831853f;
    for (int group = 1; group <= kBeats; ++group) {
        const float sway = kSway * std::sin(beat + static_cast<float>(group - 1) * kBeatStep);
        engine().SetGroupShift(static_cast<uint8_t>(group), {sway * 0.5f, sway});
    }
}

}  // namespace tryvaro
