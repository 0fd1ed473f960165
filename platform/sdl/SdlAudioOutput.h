// The sound card: an SDL audio device whose callback pulls the mixer, behind the engine's AudioDevice.
#pragma once

#include <memory>

#include <SDL2/SDL_audio.h>

#include "engine/Audio.h"
#include "platform/sdl/Mixer.h"

namespace plat {

// Stereo 32-bit float at 44.1 kHz; SDL converts if the card wants something else. Clips are
// played in place, so a clip must outlive its sound (the game's clips live for the whole run).
class SdlAudioOutput : public eng::AudioDevice {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a tap's click

    // Opens the default device; null when there is none (the reason goes to the log in one line).
    static std::unique_ptr<SdlAudioOutput> Open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void PlayOneShot(const eng::AudioClip& clip, float gain) override;
    int StartLoop(const eng::AudioClip& clip, float gain) override;
    void StopLoop(int loopId) override;
    void SetLoopGain(int loopId, float gain) override;

private:
    SdlAudioOutput() : mixer_(kSampleRate) {}
    static void Fill(void* output, Uint8* stream, int bytes);

    eng::Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace plat
