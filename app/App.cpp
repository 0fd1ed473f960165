#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/SummaryLine.h"
#include "autoplay/Bot.h"
#include "autoplay/TouchStorm.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#ifdef TRYVARO_HAS_SDL
#include "platform/sdl/SdlPlatform.h"
#endif

namespace tryvaro {

namespace {

std::unique_ptr<eng::Platform> MakePlatform(const Options& o) {
    if (o.headless) return std::make_unique<eng::HeadlessPlatform>(o.width, o.height);
#ifdef TRYVARO_HAS_SDL
    return eng::SdlPlatform::Create(o.width, o.height, TRYVARO_ASSET_DIR);
#else
    eng::Log::Error("This build has no window backend; run with --headless");
    return nullptr;
#endif
}

// How a run ends: a frame count, game seconds, or a moment of play.
struct StopRule {
    const Options& options;
    double seconds = -1;

    explicit StopRule(const Options& o) : options(o) {
        if (!o.until.empty() && o.until != "halftime" && o.until != "fulltime") seconds = std::stod(o.until);
    }
    const char* Check(long frames, double gameSeconds) const {
        if (options.frames >= 0 && frames >= options.frames) return "frames";
        if (seconds >= 0 && gameSeconds + 1e-9 >= seconds) return "seconds";
        if (!options.until.empty() && seconds < 0 && ReachedEvent(options.until)) return options.until.c_str();
        return nullptr;
    }
};

// A seeded bot run in the window plays the same frames as headless, so it can be watched and
// photographed at a chosen moment; otherwise the window's clock sets the pace.
float FrameSeconds(const Options& o, eng::Platform& platform) {
    const float measured = std::min(platform.FrameSeconds(), 0.1f);
    return o.autoplay && o.seedGiven ? eng::HeadlessPlatform::kFrameSeconds : measured;
}

void PrintSummary(const Options& o, const eng::Engine& engine, long frames, double wallSeconds, const char* endedBy) {
    SummaryLine line;
    line.Add("seed", static_cast<long long>(o.seed));
    line.Add("scene", engine.SceneName());
    line.Add("frames", frames);
    line.Add("game_seconds", engine.time.time);
    line.Add("wall_seconds", wallSeconds);
    line.Add("ended_by", endedBy);
    line.Add("log_errors", eng::Log::ErrorCount());
    AddGameSummary(line);
    std::printf("%s\n", line.Text().c_str());
    std::fflush(stdout);
}

}  // namespace

int RunApp(const Options& o) {
    eng::Log::SetEcho(true);
    eng::Random::Shared().Seed(o.seed);
    ResetRecords();
    auto platform = MakePlatform(o);
    if (!platform) return 1;
    eng::Engine engine(*platform);
    RegisterScenes(engine);
    const std::string first = o.scene.empty() ? FirstScene(engine) : o.scene;
    if (!engine.HasScene(first)) {
        std::fprintf(stderr, "tryvaro: no scene named '%s'\n", first.c_str());
        return 2;
    }
    StartRun(engine, {.adsFail = o.adsFail});
    if (o.autoplay) Bot::Attach(engine, o.seed);
    if (o.storm) TouchStorm::Attach(engine, o.seed);
    engine.LoadSceneNow(first);

    const auto wallStart = std::chrono::steady_clock::now();
    const StopRule stop(o);
    bool screenshotTaken = o.screenshot.empty();
    long frames = 0;
    const char* endedBy = nullptr;
    while (!(endedBy = stop.Check(frames, engine.time.time))) {
        if (!platform->PumpEvents(engine)) {
            endedBy = "quit";
            break;
        }
        engine.SetPaused(platform->IsPaused());
        if (!engine.Paused()) {
            engine.Step(FrameSeconds(o, *platform));
            ++frames;
        }
        platform->Present(engine.Frame());
        if (!screenshotTaken && o.screenshotAt >= 0 && engine.time.time + 1e-9 >= o.screenshotAt)
            screenshotTaken = platform->SaveScreenshot(o.screenshot) || true;
    }
    if (!screenshotTaken) platform->SaveScreenshot(o.screenshot);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (o.summary) PrintSummary(o, engine, frames, wall, endedBy);
    return 0;
}

}  // namespace tryvaro
