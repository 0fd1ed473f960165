// The desktop window backend: an SDL window and renderer, touch, mouse and keyboard as touches, and the sound card.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Platform.h"
#include "platform/sdl/PointerMapper.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct SDL_WindowEvent;
struct SDL_KeyboardEvent;

namespace plat {
class Font;
class DrawListRenderer;
}  // namespace plat

namespace eng {

// The engine's screen is the window's drawable area in pixels (more than the window's size on
// a high-density display). The game is paused while the window is minimised or in the
// background. Frames are paced by vsync, or by sleeping where the display has none (Xvfb); a
// still frame waits for events instead.
// Built for the browser, the window is the page's canvas and the browser paces the frames.
class SdlPlatform : public Platform {
public:
    // Null on failure (no display, no font), with the reason in the log. The font is looked for
    // beside the executable first; `sourceTreeAssets` is the last place tried.
    static std::unique_ptr<Platform> Create(int width, int height, const std::string& sourceTreeAssets);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool PumpEvents(Engine& engine) override;
    float FrameSeconds() override;
    void Present(const DrawList& list) override;
    AudioDevice& AudioOut() override { return *audio_; }
    bool OpenURL(std::string_view url) override;
    std::string PreferencePath() override;
    void SetKeepAwake(bool keepAwake) override;
    void TurnScreen() override;
    bool IsPaused() const override { return inBackground_ || minimised_; }
    bool ConsumeBackgroundSpell() override;
    bool HadNews() const override { return hadNews_; }
    void AwaitEvent(double seconds) override;
    RuntimePlatform Kind() const override { return kind_; }
    bool SaveScreenshot(const std::string& path) override;
    FrameCosts LastFrameCosts() const override { return lastCosts_; }
    int Run(FrameLoop& loop) override;
    void FilesWritten() override;
    void OfferScreenDescription(std::function<std::string()> describe) override;

private:
    SdlPlatform();
    bool Init(int width, int height, const std::string& sourceTreeAssets);
    bool OpenWindow(int width, int height);
    void OpenAudio();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void SetBackground(bool inBackground, bool minimised);
    void ToggleFullscreen();
    void UpdateScreen();
    Vec2 MouseToPixels(int x, int y) const;
    void PaceFrame();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<plat::Font> font_;
    std::unique_ptr<plat::DrawListRenderer> drawer_;
    std::unique_ptr<AudioDevice> audio_;
    plat::PointerMapper pointers_;
    const DrawList* lastFrame_ = nullptr;
    Vec2 drawable_{540, 960};
    Vec2 windowSize_{540, 960};
    float dpi_ = 96;
    double frameSeconds_ = 1.0 / 60;       // one refresh of the display
    double ticksPerSecond_ = 1;
    std::optional<uint64_t> lastFrameTicks_;  // empty at start and after a pause
    uint64_t lastPresentTicks_ = 0;
    double frameStartCpuSeconds_ = 0;
    double frameStartProcessSeconds_ = -1;
    FrameCosts lastCosts_;
    long framesPresented_ = 0;
    bool inBackground_ = false;
    bool minimised_ = false;
    bool backgroundSpell_ = false;  // one began since the game last asked
    bool hadNews_ = true;
    bool quit_ = false;
    RuntimePlatform kind_ = RuntimePlatform::Desktop;  // the browser's device, a desktop's own
};

}  // namespace eng
