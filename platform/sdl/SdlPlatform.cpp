#include "platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/BrowserPage.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/NullAudioDevice.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/PreferenceFolder.h"
#include "platform/sdl/SdlAudioOutput.h"

namespace eng {

namespace {

#if !defined(__EMSCRIPTEN__)
double ClockSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}
#endif

// This thread's processor time, so that the audio thread's mixing is not counted. A browser keeps
// no such clock (it reads as zero there); the page runs the frame on one thread, so the time
// that passes from the frame's start to its hand-over is its cost.
double ThreadCpuSeconds() {
#if defined(CLOCK_THREAD_CPUTIME_ID) && !defined(__EMSCRIPTEN__)
    return ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
#else
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
}

// Every thread's processor time, the driver's included; negative where there is no such clock.
double ProcessCpuSeconds() {
#if defined(CLOCK_PROCESS_CPUTIME_ID) && !defined(__EMSCRIPTEN__)
    return ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
#else
    return -1;
#endif
}

constexpr long kFramesPerFillCount = 4;

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// Keeps the window's shape but shrinks it to fit the screen it opens on.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double shrink = std::min({1.0, double(usable.w) / width, double(usable.h) / height});
    width = std::max(1, int(width * shrink));
    height = std::max(1, int(height * shrink));
}

// Without a display SDL falls back to its off-screen driver: the game would run where nobody can
// see it. Those drivers serve only when asked for by name (tests use them on purpose).
bool DrawsNowhere() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool chosen = asked && std::string_view(asked).find(driver) != std::string_view::npos;
    return (driver == "offscreen" || driver == "dummy") && !chosen;
}

std::optional<plat::PointerKey> PointerKeyFor(SDL_Keycode key) {
    switch (key) {
    case SDLK_LEFT: return plat::PointerKey::HoldLeft;
    case SDLK_RIGHT: return plat::PointerKey::HoldRight;
    case SDLK_SPACE: return plat::PointerKey::TapCentre;
    case SDLK_k:
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return plat::PointerKey::TwoFingers;
    default: return std::nullopt;
    }
}

}  // namespace

SdlPlatform::SdlPlatform() = default;

std::unique_ptr<Platform> SdlPlatform::Create(int width, int height, const std::string& sourceTreeAssets) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    if (!platform->Init(width, height, sourceTreeAssets)) return nullptr;
    return platform;
}

SdlPlatform::~SdlPlatform() {
    audio_.reset();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlPlatform::Init(int width, int height, const std::string& sourceTreeAssets) {
#ifdef __EMSCRIPTEN__
    plat::browser::ConnectConsole();
    kind_ = plat::browser::DeviceKind();
#endif
    // Touch screens also send each touch as mouse events; the touches alone are wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(SdlError("no display; use --headless (SDL could not start)"));
        return false;
    }
    if (DrawsNowhere()) {
        Log::Error("no display; use --headless");
        return false;
    }
    const auto fontStart = std::chrono::steady_clock::now();
    font_ = plat::LoadShippedFont(sourceTreeAssets);
    if (!font_) return false;
    font_->Prepare(Gui::kDefaultFontSize);
    const std::chrono::duration<double, std::milli> fontTime = std::chrono::steady_clock::now() - fontStart;
    if (!OpenWindow(width, height)) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const bool gpu = info.flags & SDL_RENDERER_ACCELERATED;
    drawer_ = std::make_unique<plat::DrawListRenderer>(
        renderer_, *font_, gpu ? plat::WorldShapes::Sprites : plat::WorldShapes::Triangles);
    OpenAudio();
    SDL_DisableScreenSaver();
    ticksPerSecond_ = double(SDL_GetPerformanceFrequency());
    lastPresentTicks_ = SDL_GetPerformanceCounter();
    UpdateScreen();
    char line[160];
    std::snprintf(line, sizeof line, "Window %dx%d, drawable %dx%d, renderer %s, font ready in %.1f ms",
                  int(windowSize_.x), int(windowSize_.y), int(drawable_.x), int(drawable_.y),
                  info.name ? info.name : "?", fontTime.count());
    Log::Info(line);
    return true;
}

bool SdlPlatform::OpenWindow(int width, int height) {
    FitToDisplay(width, height);
    window_ = SDL_CreateWindow("Tryvaro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(SdlError("Could not open the window"));
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(SdlError("Could not create a renderer"));
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) frameSeconds_ = 1.0 / mode.refresh_rate;
    return true;
}

void SdlPlatform::OpenAudio() {
    audio_ = plat::SdlAudioOutput::Open();
    if (!audio_) audio_ = std::make_unique<plat::NullAudioDevice>();
#ifdef __EMSCRIPTEN__
    plat::browser::QuietWhileHidden();
#endif
}

bool SdlPlatform::PumpEvents(Engine& engine) {
    frameStartCpuSeconds_ = ThreadCpuSeconds();
    const double processSeconds = ProcessCpuSeconds();
    // A frame whose fills were counted paid for the counting too.
    const bool counted = lastCosts_.fills >= 0;
    if (frameStartProcessSeconds_ >= 0 && processSeconds >= 0)
        lastCosts_.processCpuSeconds = counted ? -1 : processSeconds - frameStartProcessSeconds_;
    frameStartProcessSeconds_ = processSeconds;
    hadNews_ = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    UpdateScreen();
    engine.input.SetScreen(drawable_.x, drawable_.y, dpi_);
    hadNews_ = hadNews_ || !pointers_.Events().empty() || quit_;
    for (const PointerEvent& pointer : pointers_.Events()) engine.input.Push(pointer);
    pointers_.ClearEvents();
    return !quit_;
}

// A browser stops calling the loop by itself, and would only spin here.
void SdlPlatform::AwaitEvent([[maybe_unused]] double seconds) {
#ifndef __EMSCRIPTEN__
    SDL_WaitEventTimeout(nullptr, int(seconds * 1000));
    lastFrameTicks_.reset();  // the time spent waiting is no frame of the game's
#endif
}

bool SdlPlatform::ConsumeBackgroundSpell() { return std::exchange(backgroundSpell_, false); }

void SdlPlatform::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_RENDER_TARGETS_RESET:
        drawer_->TargetsLost();
        hadNews_ = true;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const Vec2 at = MouseToPixels(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT) pointers_.LeftButton(down, at);
        if (event.button.button == SDL_BUTTON_RIGHT) pointers_.RightButton(down, at);
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) pointers_.MouseMove(MouseToPixels(event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions come as fractions of the window.
        const Vec2 at{event.tfinger.x * drawable_.x, event.tfinger.y * drawable_.y};
        const int64_t finger = event.tfinger.fingerId;
        if (event.type == SDL_FINGERDOWN) pointers_.FingerDown(finger, at);
        if (event.type == SDL_FINGERMOTION) pointers_.FingerMove(finger, at);
        if (event.type == SDL_FINGERUP) pointers_.FingerUp(finger, at);
        break;
    }
    default: break;
    }
}

void SdlPlatform::HandleWindow(const SDL_WindowEvent& event) {
    hadNews_ = true;  // any of them may ask for the still frame again: shown, uncovered, resized
    switch (event.event) {
#ifdef __EMSCRIPTEN__
    // A page keeps playing beside another window; only a hidden tab pauses it.
    case SDL_WINDOWEVENT_HIDDEN: SetBackground(inBackground_, true); break;
#else
    // A window is hidden and shown again as it opens (its renderer remakes it), and those events
    // may come late, after play has begun: on the desktop, leaving is losing the focus or
    // minimising.
    case SDL_WINDOWEVENT_FOCUS_LOST: SetBackground(true, minimised_); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetBackground(false, minimised_); break;
#endif
    case SDL_WINDOWEVENT_MINIMIZED: SetBackground(inBackground_, true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetBackground(inBackground_, false); break;
    default: break;
    }
}

void SdlPlatform::SetBackground(bool inBackground, bool minimised) {
    const bool wasPaused = IsPaused();
    inBackground_ = inBackground;
    minimised_ = minimised;
    // Keys and buttons released while away never report it.
    if (IsPaused() && !wasPaused) {
        pointers_.CancelAll();
        // A page's canvas too is hidden and shown again as its renderer remakes it, before it has
        // shown anything.
        backgroundSpell_ = lastFrame_ != nullptr;
    }
    // The time spent away is no frame of the game's.
    if (!IsPaused() && wasPaused) lastFrameTicks_.reset();
}

// Escape presses the back button where the frame shows one there; on a screen without one it
// closes the window, as desktop programs do, but a page has no window of its own to close.
void SdlPlatform::HandleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_F11) {
        if (down) ToggleFullscreen();
        return;
    }
    if (key == SDLK_ESCAPE) {
        if (!down) pointers_.Key(plat::PointerKey::Back, false);
        else if (lastFrame_ && pointers_.BackSpotInUse(*lastFrame_)) pointers_.Key(plat::PointerKey::Back, true);
#ifndef __EMSCRIPTEN__
        else quit_ = true;
#endif
        return;
    }
    if (const auto pointerKey = PointerKeyFor(key)) pointers_.Key(*pointerKey, down);
}

void SdlPlatform::TurnScreen() {
    int wide = 0, high = 0;
    SDL_GetWindowSize(window_, &wide, &high);
    SDL_SetWindowSize(window_, high, wide);
}

void SdlPlatform::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlPlatform::UpdateScreen() {
    int pixelsWide = 0, pixelsHigh = 0, windowWide = 0, windowHigh = 0;
    SDL_GetRendererOutputSize(renderer_, &pixelsWide, &pixelsHigh);
    SDL_GetWindowSize(window_, &windowWide, &windowHigh);
    if (pixelsWide <= 0 || pixelsHigh <= 0) return;  // minimised windows may report nothing
    drawable_ = {float(pixelsWide), float(pixelsHigh)};
    windowSize_ = {float(std::max(windowWide, 1)), float(std::max(windowHigh, 1))};
    pointers_.SetScreen(drawable_);
#ifdef __EMSCRIPTEN__
    // A page knows no display's size, only its pixels to a CSS pixel.
    dpi_ = plat::browser::DrawingDpi(kind_, drawable_.x / windowSize_.x);
#else
    constexpr float kFallbackDpi = 96;
    float diagonal = 0, across = 0, down = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &diagonal, &across, &down) == 0;
    dpi_ = known && across > 0 ? across : kFallbackDpi * drawable_.x / windowSize_.x;
#endif
}

Vec2 SdlPlatform::MouseToPixels(int x, int y) const {
    return {float(x) * drawable_.x / windowSize_.x, float(y) * drawable_.y / windowSize_.y};
}

float SdlPlatform::FrameSeconds() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = lastFrameTicks_ ? double(now - *lastFrameTicks_) / ticksPerSecond_ : frameSeconds_;
    lastFrameTicks_ = now;
    return float(seconds);
}

void SdlPlatform::Present(const DrawList& list) {
    lastFrame_ = &list;
    if (!minimised_) {
        // Fills are counted on one frame in a few, whose processor times are then left out.
        const bool counting = countsFills && ++framesPresented_ % kFramesPerFillCount == 0;
        drawer_->CountFills(counting);
        drawer_->Draw(list);
        const double ownSeconds = ThreadCpuSeconds() - frameStartCpuSeconds_;
        lastCosts_.ownCpuSeconds = counting ? -1 : ownSeconds;
        lastCosts_.fills = counting ? drawer_->LastFills() : -1;
        lastCosts_.drawCalls = drawer_->LastDrawCalls();
        SDL_RenderPresent(renderer_);
#ifdef __EMSCRIPTEN__
        plat::browser::FramePresented();
#endif
    }
    PaceFrame();
}

// Vsync makes presenting wait for the display; where it does not (a virtual display, a driver
// that ignores it), sleep out the rest of the refresh so the game does not spin.
// The browser calls each frame at the refresh itself, and SDL_Delay would spin there.
void SdlPlatform::PaceFrame() {
#ifndef __EMSCRIPTEN__
    const double elapsed = double(SDL_GetPerformanceCounter() - lastPresentTicks_) / ticksPerSecond_;
    const double spare = frameSeconds_ - elapsed;
    if (spare > 0.001) SDL_Delay(Uint32(spare * 1000));
    lastPresentTicks_ = SDL_GetPerformanceCounter();
#endif
}

bool SdlPlatform::OpenURL(std::string_view url) {
#ifdef __EMSCRIPTEN__
    return plat::browser::OpenInNewTab(url);
#else
    return SDL_OpenURL(std::string(url).c_str()) == 0;
#endif
}

std::string SdlPlatform::PreferencePath() {
#ifdef __EMSCRIPTEN__
    return plat::browser::SettingsFolder();
#else
    // SDL_GetPrefPath takes an empty HOME or XDG_DATA_HOME for the root.
    return plat::MakeDesktopPreferenceFolder();
#endif
}

void SdlPlatform::FilesWritten() {
#ifdef __EMSCRIPTEN__
    plat::browser::PersistSettings();
#endif
}

void SdlPlatform::OfferScreenDescription([[maybe_unused]] std::function<std::string()> describe) {
#ifdef __EMSCRIPTEN__
    plat::browser::OfferScreenDescription(std::move(describe));
#endif
}

int SdlPlatform::Run(FrameLoop& loop) {
#ifdef __EMSCRIPTEN__
    plat::browser::RunEachRefresh(loop);
#else
    return Platform::Run(loop);
#endif
}

void SdlPlatform::SetKeepAwake(bool keepAwake) {
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

// Draws the last frame again without presenting it and reads it back: the same list gives the
// same pixels the window shows.
bool SdlPlatform::SaveScreenshot(const std::string& path) {
    if (!lastFrame_ || path.empty()) return false;
    drawer_->Draw(*lastFrame_);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 3);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3) != 0) {
        Log::Error(SdlError("Could not read the window back"));
        return false;
    }
    if (!plat::WritePng(path, width, height, pixels.data())) return false;
    Log::Info("Screenshot " + path);
    return true;
}

}  // namespace eng
