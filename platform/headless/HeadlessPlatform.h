// The backend without a window: fixed 1/60 s frames, scripted touches, and a record of what was
// drawn, played and opened, for tests, benchmarks and command-line runs.
#pragma once

#include <string>
#include <vector>

#include "engine/Platform.h"

namespace eng {

class HeadlessAudio : public AudioDevice {
public:
    struct Played {
        std::string clip;
        float gain;
    };
    HeadlessAudio();
    void PlayOneShot(const AudioClip& clip, float gain) override;
    int StartLoop(const AudioClip& clip, float gain) override;
    void StopLoop(int loopId) override;
    void SetLoopGain(int loopId, float gain) override;
    bool PlaysSamples() const override { return false; }

    const std::vector<Played>& OneShots() const { return oneShots_; }
    int CountOneShots(std::string_view clip) const;
    // Names of the loops playing now.
    std::vector<std::string> PlayingLoops() const;
    void Clear() { oneShots_.clear(); }

private:
    struct Loop {
        int id;
        std::string clip;
        float gain;
    };
    std::vector<Played> oneShots_;
    std::vector<Loop> loops_;
    int nextLoop_ = 1;
};

class HeadlessPlatform : public Platform {
public:
    static constexpr float kFrameSeconds = 1.f / 60.f;

    explicit HeadlessPlatform(int width = 540, int height = 960, float dpi = 160);

    // Scripted touches, by frame number (the first frame pumped is frame 0).
    void Script(int frame, PointerEvent event);
    void Tap(int frame, Vec2 position, int id = 0);
    void Hold(int frame, int frames, Vec2 position, int id = 0);
    void Slide(int frame, int frames, Vec2 from, Vec2 to, int id = 0);
    void TwoFingers(int frame, Vec2 a, Vec2 b, int frames = 2);
    int FrameIndex() const { return frame_; }
    void SetScreen(int width, int height) { width_ = width, height_ = height; }
    void TurnScreen() override { SetScreen(height_, width_); }

    bool PumpEvents(Engine& engine) override;
    float FrameSeconds() override { return kFrameSeconds; }
    void Present(const DrawList& list) override { last_ = &list; }
    bool ShowsFrames() const override { return showsFrames; }
    AudioDevice& AudioOut() override { return audio_; }
    bool OpenURL(std::string_view url) override;
    std::string PreferencePath() override { return preferencePath; }
    void SetKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    RuntimePlatform Kind() const override { return kind; }

    HeadlessAudio& Audio() { return audio_; }
    const std::vector<std::string>& OpenedUrls() const { return urls_; }
    const DrawList* LastFrame() const { return last_; }
    bool KeepAwake() const { return keepAwake_; }

    std::string preferencePath;   // empty keeps settings in memory
    bool showsFrames = false;     // set where a test or benchmark stands in for a window
    bool failUrls = false;        // makes every link fail to open
    RuntimePlatform kind = RuntimePlatform::Android;

private:
    struct Scripted {
        int frame;
        PointerEvent event;
    };
    std::vector<Scripted> script_;
    size_t nextScripted_ = 0;  // the first entry not yet delivered
    HeadlessAudio audio_;
    std::vector<std::string> urls_;
    const DrawList* last_ = nullptr;
    int width_, height_;
    float dpi_;
    int frame_ = 0;
    bool keepAwake_ = false;
};

}  // namespace eng
