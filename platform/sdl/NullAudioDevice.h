// Sound output for a machine without a sound card: accepts every call and plays nothing.
#pragma once

#include "engine/Audio.h"

namespace plat {

class NullAudioDevice : public eng::AudioDevice {
public:
    void PlayOneShot(const eng::AudioClip&, float) override {}
    // Loop ids stay distinct and non-zero, as a real device's are, so sources still count as playing.
    int StartLoop(const eng::AudioClip& clip, float gain) override;
    void StopLoop(int) override {}
    void SetLoopGain(int, float) override {}

private:
    int nextLoop_ = 1;
};

}  // namespace plat
