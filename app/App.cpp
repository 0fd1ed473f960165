#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/FrameCost.h"
#include "app/GameSummary.h"
#include "app/ScreenDescription.h"
#include "app/SummaryLine.h"
#include "autoplay/Bot.h"
#include "autoplay/MenuPlan.h"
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

void PrintSummary(const Options& o, const eng::Engine& engine, long frames, double wallSeconds, const char* endedBy,
                  int matchesPlayed) {
    SummaryLine line;
    line.Add("seed", static_cast<long long>(o.seed));
    line.Add("scene", engine.SceneName());
    line.Add("frames", frames);
    line.Add("game_seconds", engine.time.time);
    line.Add("wall_seconds", wallSeconds);
    line.Add("ended_by", endedBy);
    line.Add("log_errors", eng::Log::ErrorCount());
    if (matchesPlayed > 0) line.Add("matches_played", matchesPlayed);
    AddGameSummary(line);
    std::printf("%s\n", line.Text().c_str());
    std::fflush(stdout);
}

// A bot's run is a series of matches: it is counted at each full time, once the competition has
// booked the result, and it ends after the matches asked for or with the competition.
class MatchSeries {
public:
    explicit MatchSeries(int matches) : matches_(matches) {}

    // True once, on the frame a new match's full time has been booked.
    bool NewFullTime() {
        booked_ = FullTimeBooked();
        if (!booked_ || booked_->match == lastMatch_) return false;
        lastMatch_ = booked_->match;
        ++played_;
        return true;
    }
    bool IsOver() const { return booked_ && (booked_->competitionOver || played_ == matches_); }
    int Played() const { return played_; }

private:
    int matches_;  // -1: to the competition's end
    std::optional<BookedFullTime> booked_;
    uint64_t lastMatch_ = 0;
    int played_ = 0;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The run after start-up, one frame per call, whichever loop calls it.
class RunLoop : public eng::FrameLoop {
public:
    RunLoop(const Options& o, eng::Platform& platform, eng::Engine& engine, eng::Ref<Bot> bot)
        : o_(o), platform_(platform), engine_(engine), bot_(bot), stop_(o), series_(o.matches),
          screenshotTaken_(o.screenshot.empty()) {}

    bool RunFrame() override {
        if ((endedBy_ = stop_.Check(frames_, engine_.time.time))) return false;
        if (!platform_.PumpEvents(engine_)) {
            endedBy_ = "quit";
            return false;
        }
        engine_.SetPaused(platform_.IsPaused());
        if (!engine_.Paused()) {
            engine_.Step(FrameSeconds(o_, platform_));
            ++frames_;
        }
        if (platform_.ShowsFrames()) {
            platform_.Present(engine_.Frame());
            if (o_.perf && engine_.SceneName() == "level") matchFrames_.Add(platform_.LastFrameCpuSeconds());
        }
        if (!screenshotTaken_ && o_.screenshotAt >= 0 && engine_.time.time + 1e-9 >= o_.screenshotAt)
            screenshotTaken_ = platform_.SaveScreenshot(o_.screenshot) || true;
        return !bot_ || FollowBot();
    }

    int Finish() override {
        if (botFailed_) return 2;
        if (!screenshotTaken_) platform_.SaveScreenshot(o_.screenshot);
        if (o_.perf) std::printf("%s\n", matchFrames_.Line(o_.width, o_.height).c_str());
        if (o_.summary && reportedAt_ != frames_)
            PrintSummary(o_, engine_, frames_, SecondsSince(wallStart_), endedBy_, series_.Played());
        return 0;
    }

private:
    // The bot's run reports each match at its full time and ends with the series; false when over.
    bool FollowBot() {
        if (const auto failure = bot_->MenuFailure()) {
            std::fprintf(stderr, "tryvaro: %s\n", failure->c_str());
            botFailed_ = true;
            return false;
        }
        // The bot's tutorial ends back in the menu.
        if (TutorialFinished(engine_)) {
            endedBy_ = "tutorial";
            return false;
        }
        if (!series_.NewFullTime()) return true;
        if (o_.summary) PrintSummary(o_, engine_, frames_, SecondsSince(wallStart_), "fulltime", series_.Played());
        reportedAt_ = frames_;
        if (!series_.IsOver()) return true;
        endedBy_ = "fulltime";
        return false;
    }

    const Options& o_;
    eng::Platform& platform_;
    eng::Engine& engine_;
    const eng::Ref<Bot> bot_;
    const std::chrono::steady_clock::time_point wallStart_ = std::chrono::steady_clock::now();
    const StopRule stop_;
    MatchSeries series_;
    FrameCost matchFrames_;
    bool screenshotTaken_;
    bool botFailed_ = false;
    long frames_ = 0;
    long reportedAt_ = -1;  // the frame of the last summary line printed
    const char* endedBy_ = nullptr;
};

}  // namespace

int RunApp(const Options& o) {
    eng::Log::SetEcho(true);
    MenuPlan plan;
    if (o.autoplay) {
        if (auto error = MenuPlan::Make(o.competition.empty() ? "quick" : o.competition, o.team, o.opponent, plan)) {
            std::fprintf(stderr, "tryvaro: %s\n", error->c_str());
            return 2;
        }
    }
    eng::Random::Shared().Seed(o.seed);
    ResetRecords();
    auto platform = MakePlatform(o);
    if (!platform) return 1;
    eng::Engine engine(*platform);
    platform->OfferScreenDescription([&engine] { return DescribeScreen(engine); });
    RegisterScenes(engine);
    const std::string first = o.scene.empty() ? FirstScene(engine) : o.scene;
    if (!engine.HasScene(first)) {
        std::fprintf(stderr, "tryvaro: no scene named '%s'\n", first.c_str());
        return 2;
    }
    StartRun(engine, {.adsFail = o.adsFail});
    const eng::Ref<Bot> bot = o.autoplay ? &Bot::Attach(engine, o.seed, std::move(plan)) : nullptr;
    if (o.storm) TouchStorm::Attach(engine, o.seed);
    engine.LoadSceneNow(first);

    RunLoop loop(o, *platform, engine, bot);
    return platform->Run(loop);
}

}  // namespace tryvaro
