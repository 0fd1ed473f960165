/*
 * Drives a real SdlPlatform and Engine through SDL's event queue and checks what reaches the game:
 * touches, pauses, news, screenshots, sound and the settings folder. Tests queue events with Push
 * or PushWindow, then call Frame, which pumps, steps and presents as a main loop would. Where a
 * test must look at the platform between those stages, it calls PumpEvents itself.
 */
#include "platform/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

// SDL's own headless drivers: a real SdlPlatform with no display and no sound card needed.
class SdlPlatformTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads these variables when it starts its video and audio, so they have to be set
        // before Create.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform = eng::SdlPlatform::Create(300, 400, TRYVARO_ASSET_DIR);
        ASSERT_NE(platform, nullptr);
        engine = std::make_unique<eng::Engine>(*platform);
    }
    void TearDown() override {
        // The engine was given a reference to the platform, so it has to go first.
        engine.reset();
        platform.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    // Queues a key event with only the type, key and pressed state filled in; the rest stays zero,
    // so it is not marked as a repeat. SDL copies the event, so the local one may go out of scope.
    static void Push(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
    static void PushWindow(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
    // One turn of the loop. The pause state is handed on after the events and before the step, so
    // a pause takes hold in the same frame it arrives. A paused engine is still presented, and the
    // result is false once an event has ended the run.
    bool Frame() {
        const bool running = platform->PumpEvents(*engine);
        engine->SetPaused(platform->IsPaused());
        if (!engine->Paused()) engine->Step(platform->FrameSeconds());
        platform->Present(engine->Frame());
        return running;
    }

    std::unique_ptr<eng::Platform> platform;
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(SdlPlatformTest, ScreenIsTheWindowInPixels) {
    Frame();
    EXPECT_EQ(engine->input.ScreenWidth(), 300);
    EXPECT_EQ(engine->input.ScreenHeight(), 400);
    EXPECT_GT(engine->input.Dpi(), 0);
}

TEST_F(SdlPlatformTest, KeysReachTheGameAsTouches) {
    Frame();
    Push(SDL_KEYDOWN, SDLK_SPACE);
    Frame();
    ASSERT_EQ(engine->input.TouchCount(), 1);
    EXPECT_EQ(engine->input.GetTouch(0).phase, eng::TouchPhase::Began);
    // Space touches the middle of the screen: half of 300 by 400 is (150, 200).
    EXPECT_EQ(engine->input.GetTouch(0).position, eng::Vec2(150, 200));
    Push(SDL_KEYUP, SDLK_SPACE);
    Push(SDL_KEYDOWN, SDLK_k);
    Frame();
    // Three touches: the one that space has just ended, still listed for this frame, and the two
    // that K starts by itself.
    ASSERT_EQ(engine->input.TouchCount(), 3);
    EXPECT_EQ(engine->input.GetTouch(0).phase, eng::TouchPhase::Ended);
    EXPECT_EQ(engine->input.GetTouch(1).phase, eng::TouchPhase::Began);
    EXPECT_EQ(engine->input.GetTouch(2).phase, eng::TouchPhase::Began);
}

TEST_F(SdlPlatformTest, LosingFocusPausesAndTheFirstFrameBackDoesNotJump) {
    Frame();
    Push(SDL_KEYDOWN, SDLK_LEFT);
    Frame();
    ASSERT_EQ(engine->input.TouchCount(), 1);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_TRUE(platform->IsPaused());
    EXPECT_TRUE(engine->Paused());
    const double frozen = engine->time.time;
    // Long enough that, if the time away were counted, the first frame back would be 0.3 seconds,
    // well over the 0.05 allowed below.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Frame();
    EXPECT_EQ(engine->time.time, frozen);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Pumped by hand rather than through Frame, so that FrameSeconds can be read before a step;
    // the pause must then be lifted by hand as well.
    platform->PumpEvents(*engine);
    EXPECT_FALSE(platform->IsPaused());
    EXPECT_LT(platform->FrameSeconds(), 0.05f);
    engine->SetPaused(false);
    engine->Step(1.f / 60);
    // The held key was let go while away, so its touch is cancelled rather than stuck.
    ASSERT_EQ(engine->input.TouchCount(), 1);
    EXPECT_EQ(engine->input.GetTouch(0).phase, eng::TouchPhase::Canceled);
}

// A still frame is drawn again only for news: an event that may change it.
TEST_F(SdlPlatformTest, OnlyEventsThatMayChangeTheFrameAreNews) {
    // Takes up whatever opening the window has queued, so that the next pump finds nothing.
    Frame();
    platform->PumpEvents(*engine);
    EXPECT_FALSE(platform->HadNews());
    PushWindow(SDL_WINDOWEVENT_EXPOSED);
    platform->PumpEvents(*engine);
    EXPECT_TRUE(platform->HadNews());
    // News belongs to the latest pump alone: an empty one clears what the exposed event set.
    platform->PumpEvents(*engine);
    EXPECT_FALSE(platform->HadNews());
    Push(SDL_KEYDOWN, SDLK_SPACE);
    platform->PumpEvents(*engine);
    EXPECT_TRUE(platform->HadNews()) << "a touch";
}

// A browser calls the loop only while its tab shows, so hiding and showing it again reach the
// game in one pump: still a spell in the background, as is any that begins and ends between two.
TEST_F(SdlPlatformTest, ASpellInTheBackgroundBetweenTwoPumpsIsStillOne) {
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    // Both events are pumped before this call presents anything, so the spell falls before the
    // first frame shown and is not counted.
    Frame();
    EXPECT_FALSE(platform->ConsumeBackgroundSpell()) << "before the window has shown a frame";
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    platform->PumpEvents(*engine);
    // The two events cancel out for the pause, which follows the latest state, while the spell is
    // remembered until it is consumed.
    EXPECT_FALSE(platform->IsPaused());
    EXPECT_TRUE(platform->ConsumeBackgroundSpell());
    EXPECT_FALSE(platform->ConsumeBackgroundSpell()) << "once";
}

// As it opens a window is hidden and shown again, and those events may come after play has begun.
TEST_F(SdlPlatformTest, ADesktopWindowHiddenAndShownAgainStaysInFront) {
    Frame();
    PushWindow(SDL_WINDOWEVENT_HIDDEN);
    Frame();
    EXPECT_FALSE(platform->IsPaused());
    PushWindow(SDL_WINDOWEVENT_SHOWN);
    Frame();
    EXPECT_FALSE(platform->ConsumeBackgroundSpell());
}

// No frame is shown before the window is minimised here: unlike a background spell, a pause does
// not depend on one.
TEST_F(SdlPlatformTest, MinimisingPausesToo) {
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    EXPECT_TRUE(platform->IsPaused());
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Frame();
    EXPECT_FALSE(platform->IsPaused());
}

TEST_F(SdlPlatformTest, EscapeClosesAScreenWithoutABackButton) {
    Frame();
    Push(SDL_KEYDOWN, SDLK_ESCAPE);
    // Nothing has put a back button on the screen, so Escape ends the run, and Frame passes that
    // on from PumpEvents.
    EXPECT_FALSE(Frame());
}

TEST_F(SdlPlatformTest, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(Frame());
}

TEST_F(SdlPlatformTest, ScreenshotIsAPngOfTheWindow) {
    Frame();
    // The process number keeps test processes running side by side from writing the same file.
    const auto file = std::filesystem::temp_directory_path() / ("tryvaro-shot-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(platform->SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
    // A path that cannot be written is reported by the return value.
    EXPECT_FALSE(platform->SaveScreenshot("/no/such/folder/shot.png"));
}

TEST_F(SdlPlatformTest, SoundCallsReachTheDevice) {
    // 4410 samples at 44100 a second make a tenth of a second of sound.
    eng::AudioClip tone{"tone", 44100, std::vector<float>(4410, 0.5f)};
    eng::AudioDevice& device = platform->AudioOut();
    device.PlayOneShot(tone, 1);
    const int loop = device.StartLoop(tone, 0.5f);
    // Zero is not a valid loop handle; the calls below need the one returned here.
    EXPECT_NE(loop, 0);
    device.SetLoopGain(loop, 0.2f);
    device.StopLoop(loop);
}

TEST_F(SdlPlatformTest, SettingsLiveInTheUsersPreferenceFolder) {
    const auto home = std::filesystem::temp_directory_path() / ("tryvaro-prefs-" + std::to_string(getpid()));
    // Set after the platform was made, so the path has to be worked out when PreferencePath is
    // called, not kept from Create.
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    const std::string folder = platform->PreferencePath();
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folder, (home / "Tryvaro" / "Tryvaro").string() + "/");
    // The test never makes this folder or its parents: the call has to create them.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(home);
}

// An empty XDG_DATA_HOME counts as unset: the folder is in HOME, not at the root.
TEST_F(SdlPlatformTest, AnEmptyDataHomeLeavesTheSettingsInHome) {
    const auto home = std::filesystem::temp_directory_path() / ("tryvaro-home-" + std::to_string(getpid()));
    std::filesystem::create_directory(home);
    const char* realHome = std::getenv("HOME");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string kept = realHome ? realHome : "";
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", home.c_str(), 1);
    const std::string folder = platform->PreferencePath();
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", kept.c_str(), 1);
    EXPECT_EQ(folder, (home / ".local" / "share" / "Tryvaro" / "Tryvaro").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(home);
}

}  // namespace
