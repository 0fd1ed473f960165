#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/FrameCost.h"
#include "app/GameSummary.h"
#include "app/ScreenDescription.h"
#include "app/SummaryLine.h"
#include "autoplay/Bot.h"
#include "autoplay/MenuPlan.h"
#include "autoplay/MenuWatch.h"
#include "autoplay/TouchStorm.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/GameManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/Records.h"
#include "scenes/Scenes.h"
#ifdef TRYVARO_HAS_SDL
#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/BrowserPage.h"
#include "platform/sdl/OffscreenDrawing.h"
#include "platform/sdl/SdlPlatform.h"
#endif

namespace tryvaro {

namespace {

std::unique_ptr<eng::Platform> MakeBackend(const Options& o) {
    if (o.headless) {
        auto headless = std::make_unique<eng::HeadlessPlatform>(o.width, o.height);
        // A run that takes a picture plays its frames as a window shows them: what moves only
        // where it is seen (the flags' banners) moves here too.
        headless->showsFrames = !o.screenshot.empty();
        return headless;
    }
#ifdef TRYVARO_HAS_SDL
    return eng::SdlPlatform::Create(o.width, o.height, TRYVARO_ASSET_DIR);
#else
    eng::Log::Error("This build has no window backend; run with --headless");
    return nullptr;
#endif
}

// A folder given for the settings is made if need be; the store logs it if it cannot be written.
std::string SettingsFolder(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir.ends_with('/') ? dir : dir + '/';
}

std::unique_ptr<eng::Platform> MakePlatform(const Options& o) {
    auto platform = MakeBackend(o);
    if (platform && !o.settingsDir.empty()) platform->settingsFolder = SettingsFolder(o.settingsDir);
    if (platform) platform->countsFills = o.perf;
    return platform;
}

// A headless run has no window to read back: its screenshot is the frame drawn in software by the
// window's own drawing code.
bool SaveScreenshot(const Options& o, eng::Platform& platform, const eng::Engine& engine) {
    if (!o.headless) return platform.SaveScreenshot(o.screenshot);
#ifdef TRYVARO_HAS_SDL
    const std::unique_ptr<plat::Font> font = plat::LoadShippedFont(TRYVARO_ASSET_DIR);
    if (font && plat::WriteOffscreenPng(engine.Frame(), *font, o.screenshot)) {
        eng::Log::Info("Screenshot " + o.screenshot);
        return true;
    }
#endif
    return false;
}

// How a run ends: a frame count, game seconds, or a moment of play.
const char* StopReason(const Options& o, long frames, double gameSeconds) {
    if (o.frames >= 0 && frames >= o.frames) return "frames";
    if (o.untilSeconds >= 0 && gameSeconds + 1e-9 >= o.untilSeconds) return "seconds";
    if (!o.untilEvent.empty() && ReachedEvent(o.untilEvent)) return o.untilEvent.c_str();
    return nullptr;
}

// A seeded bot run in the window plays the same frames as headless, so it can be watched and
// photographed at a chosen moment; otherwise the window's clock sets the pace.
float FrameSeconds(const Options& o, eng::Platform& platform) {
    const float measured = std::min(platform.FrameSeconds(), 0.1f);
    return o.autoplay && o.seedGiven ? eng::HeadlessPlatform::kFrameSeconds : measured;
}

void PrintSummary(const Options& o, const eng::Engine& engine, long frames, double wallSeconds, const char* endedBy,
                  int matchesPlayed, const MenuWatch* watch) {
    SummaryLine line;
    line.Add("seed", static_cast<long long>(o.seed));
    line.Add("scene", engine.SceneName());
    line.Add("frames", frames);
    line.Add("game_seconds", engine.time.time);
    line.Add("wall_seconds", wallSeconds);
    line.Add("ended_by", endedBy);
    line.Add("log_errors", eng::Log::ErrorCount());
    if (matchesPlayed > 0) line.Add("matches_played", matchesPlayed);
    if (watch) {
        line.Add("splash_seconds", watch->SplashLeftAt());
        line.Add("match_seconds", watch->MatchReachedAt());
    }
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

// What the bot's run is for: the mode asked for; the lessons, for a run that starts at them; or
// else a quick match.
std::string BotMode(const Options& o) {
    if (!o.competition.empty()) return o.competition;
    return o.scene == "tutorial" ? MenuPlan::kTutorialMode : "quick";
}

// A practice never ends by itself: it is over once it has been played and left for the menu.
class PracticeVisit {
public:
    bool IsLeft(const eng::Engine& engine) {
        played_ = played_ || (engine.SceneName() == "level" && Match().isPractice);
        return played_ && engine.SceneName() == "menu";
    }

private:
    bool played_ = false;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The run after start-up, one frame per call, whichever loop calls it.
class RunLoop : public eng::FrameLoop {
public:
    RunLoop(const Options& o, eng::Platform& platform, eng::Engine& engine, eng::Ref<Bot> bot,
            eng::Ref<MenuWatch> watch)
        : o_(o),
          platform_(platform),
          engine_(engine),
          bot_(bot),
          watch_(watch),
          tutorialRun_(BotMode(o) == MenuPlan::kTutorialMode),
          practiceRun_(BotMode(o) == MenuPlan::kPracticeMode),
          series_(o.matches) {}

    bool RunFrame() override {
        if ((endedBy_ = StopReason(o_, frames_, engine_.time.time))) return false;
        if (!platform_.PumpEvents(engine_)) {
            endedBy_ = "quit";
            return false;
        }
        if (platform_.ConsumeBackgroundSpell()) engine_.SetPaused(true);
        engine_.SetPaused(platform_.IsPaused());
        if (ShowsStillFrame()) {
            platform_.AwaitEvent(kStillWaitSeconds);
            return true;
        }
        if (engine_.PlaysFrames()) {
            engine_.Step(FrameSeconds(o_, platform_));
            ++frames_;
        }
        if (platform_.ShowsFrames()) {
            platform_.Present(engine_.Frame());
            if (o_.perf)
                frameCosts_.Add(platform_.LastFrameCosts(), ScreenOf(engine_), engine_.SceneName() == "level");
        }
        stillShown_ = IsStill();
        if (ScreenshotDue() && o_.screenshotAt >= 0 && engine_.time.time + 1e-9 >= o_.screenshotAt) TakeScreenshot();
        if (TurnDue()) {
            platform_.TurnScreen();
            turned_ = true;
        }
        return !bot_ || FollowBot();
    }

    int Finish() override {
        if (botFailed_) return 2;
        if (ScreenshotDue()) TakeScreenshot();
        // The size drawn at, which a display smaller than the window asked for may have cut down.
        if (o_.perf)
            std::printf("%s\n", frameCosts_.Line(static_cast<int>(engine_.input.ScreenWidth()),
                                                   static_cast<int>(engine_.input.ScreenHeight())).c_str());
        if (o_.summary && reportedAt_ != frames_)
            PrintSummary(o_, engine_, frames_, SecondsSince(wallStart_), endedBy_, series_.Played(), watch_.get());
        if (screenshotSaved_ == false) {
            std::fprintf(stderr, "tryvaro: the screenshot %s could not be written\n", o_.screenshot.c_str());
            return 1;
        }
        return 0;
    }

private:
    // Longest wait for an event under a still frame: the loop still looks in now and then.
    static constexpr double kStillWaitSeconds = 0.5;

    // Nothing on screen moves by itself: the game is held under its pause overlay, or the app is
    // in the background. A bot's or a storm's touches come from inside the game, so its frames
    // always run.
    bool IsStill() const { return !bot_ && !o_.storm && (engine_.Held() || engine_.Paused()); }
    // A still frame is drawn once, then again only for news: from the backend, or a touch's
    // release that waits a frame behind its press.
    bool ShowsStillFrame() const {
        return stillShown_ && IsStill() && !platform_.HadNews() && !engine_.input.HasUnreadEvents();
    }
    bool ScreenshotDue() const { return !o_.screenshot.empty() && !screenshotSaved_; }
    bool TurnDue() const { return !turned_ && o_.turnAt >= 0 && engine_.time.time + 1e-9 >= o_.turnAt; }
    void TakeScreenshot() { screenshotSaved_ = SaveScreenshot(o_, platform_, engine_); }

    // The bot's run reports each match at its full time and ends with the series; false when over.
    bool FollowBot() {
        if (const auto failure = bot_->MenuFailure()) {
            std::fprintf(stderr, "tryvaro: %s\n", failure->c_str());
            botFailed_ = true;
            return false;
        }
        // The bot's tutorial ends back in the menu; a run bound for matches goes on from there.
        if (tutorialRun_ && TutorialFinished(engine_)) {
            endedBy_ = "tutorial";
            return false;
        }
        if (practiceRun_ && practice_.IsLeft(engine_)) {
            endedBy_ = "practice";
            return false;
        }
        if (!series_.NewFullTime()) return true;
        if (o_.summary)
            PrintSummary(o_, engine_, frames_, SecondsSince(wallStart_), "fulltime", series_.Played(), watch_.get());
        reportedAt_ = frames_;
        if (!series_.IsOver()) return true;
        endedBy_ = "fulltime";
        return false;
    }

    const Options& o_;
    eng::Platform& platform_;
    eng::Engine& engine_;
    const eng::Ref<Bot> bot_;
    const eng::Ref<MenuWatch> watch_;
    const bool tutorialRun_, practiceRun_;  // what the bot's run is for, read once
    const std::chrono::steady_clock::time_point wallStart_ = std::chrono::steady_clock::now();
    MatchSeries series_;
    PracticeVisit practice_;
    FrameCost frameCosts_;
    std::optional<bool> screenshotSaved_;  // empty until it is taken
    bool botFailed_ = false;
    bool stillShown_ = false;  // the last frame presented was a still one
    bool turned_ = false;
    long frames_ = 0;
    long reportedAt_ = -1;  // the frame of the last summary line printed
    const char* endedBy_ = nullptr;
};

}  // namespace

int RunApp(const Options& o) {
    eng::Log::SetEcho(true);
    MenuPlan plan;
    if (o.autoplay) {
        if (auto error = MenuPlan::Make(BotMode(o), o.team, o.opponent, plan)) {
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
    // Runs of the bot or the storm are soak runs: the front end is refereed as they go.
    const eng::Ref<MenuWatch> watch = o.autoplay || o.storm ? &MenuWatch::Attach(engine) : nullptr;
    engine.LoadSceneNow(first);

    RunLoop loop(o, *platform, engine, bot, watch);
    const int status = platform->Run(loop);
#ifdef __EMSCRIPTEN__
    // Only a headless run comes back here in a page; the window's ends in the browser's loop.
    plat::browser::RunEnded(status);
#endif
    return status;
}

}  // namespace tryvaro
