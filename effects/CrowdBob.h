// Keeps the touchline crowd alive: each fan sways gently on one of a few beats. Set on any object
// of the match scene. The fans are built retained, each in the shift group of its beat
// (GroupOf), and each frame moves the groups, not the fans, so the kept layer stays as built.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Component.h"

namespace tryvaro {

class CrowdBob : public eng::Component {
public:
    static constexpr float kSway = 0.05f;  // world units
    static constexpr float kBeatsPerSecond = 1.3f;
    // The beats fans are on: a group's beat is behind the first by its number less one steps.
    static constexpr int kBeats = 11;
    static constexpr float kBeatStep = 0.57f;  // radians

    // The shift group of the crowd's n-th fan: neighbours are spread over the beats, so no
    // stretch of the crowd sways in step.
    static uint8_t GroupOf(int fan) { return static_cast<uint8_t>(1 + (fan * 37) % kBeats); }

    void Awake() override;
    void Update() override;

private:
    struct Beat {
        float cosPhase, sinPhase;  // of how far the group's beat is behind the first
    };
    std::array<Beat, kBeats> beats_{};
};

}  // namespace tryvaro
