#include "platform/sdl/SdlAudioOutput.h"

#include <optional>
#include <string>

#include <SDL2/SDL.h>

#include "engine/Log.h"

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace plat {

namespace {

// Sound libraries (ALSA) print their own lines when there is no card; SDL's error says the
// same in one line, which is what goes to the log. Holds standard error shut while it lives.
class QuietStandardError {
public:
#if defined(__unix__)
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int sink = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
        if (sink >= 0) close(sink);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
#endif
};

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    std::optional<QuietStandardError> quiet(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        quiet.reset();
        eng::Log::Warning(std::string("No audio (") + SDL_GetError() + "); the game runs silent");
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioOutput::Fill;
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    quiet.reset();
    if (output->device_ == 0) {
        eng::Log::Warning(std::string("No audio device (") + SDL_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing waits for a running callback, so the mixer is never read after it goes.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* output, Uint8* stream, int bytes) {
    auto& self = *static_cast<SdlAudioOutput*>(output);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    self.mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioOutput::PlayOneShot(const eng::AudioClip& clip, float gain) { mixer_.PlayOnce(clip, gain); }

int SdlAudioOutput::StartLoop(const eng::AudioClip& clip, float gain) { return mixer_.PlayLoop(clip, gain); }

void SdlAudioOutput::StopLoop(int loopId) { mixer_.StopLoop(loopId); }

void SdlAudioOutput::SetLoopGain(int loopId, float gain) { mixer_.SetLoopGain(loopId, gain); }

}  // namespace plat
