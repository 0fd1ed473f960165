// A headless match scene with just the camera and its controller (plus an optional sound player
// and music source), the records at their start-of-run values and a seeded random source.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "ball/Ball.h"
#include "effects/SoundEffectsHelper.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/ForwardPassSign.h"
#include "match/GameManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/Records.h"
#include "scenes/Scenes.h"
#include "tests/support/LevelParts.h"
#include "tests/support/HeadlessRun.h"

namespace matchtest {

class MatchTest : public testing::Test, public testsupport::HeadlessRun {
protected:
    MatchTest() {
        leveltest::ResetRecords(7);
        leveltest::BuildFormations();
        engine.RegisterScene("level", [this](eng::Engine& e) { BuildLevel(e); });
        engine.RegisterScene("menu", [](eng::Engine&) {});
        // A visible fill lets a test find the empty sideways buttons among the screen shapes.
        buttonSkin.button.background.fill = eng::Color(1, 0, 0, 1);
    }
    ~MatchTest() override { SoundEffectsHelper::ResetRecord(); }

    // Builds the scene; the controller's creation step has run when this returns.
    GameManager& Load() {
        engine.LoadSceneNow("level");
        return *match;
    }
    // Loads the scene and runs one frame of no length: the set-up has run, the clock has not moved.
    GameManager& LoadAndSetUp() {
        Load();
        Frame(0);
        return *match;
    }
    // Set up, with the kick-off glide cut short and its ready flag cleared.
    GameManager& SetUpWithoutGlide() {
        LoadAndSetUp();
        engine.tweens.Stop(match->gameObject());
        match->isReadyGUI = false;
        Match().isReadyGUIEnemy = false;
        return *match;
    }
    // Frames until the kick-off glide of the camera is over.
    void FinishGlide() { Frames(testsupport::FramesIn(GameManager::kCamMoveSeconds) + 2); }

    const eng::ScreenItem* Text(std::string_view text) const { return engine.Frame().FindText(text); }

    eng::GuiSkin customSkin, buttonSkin, ftSkin;
    eng::AudioClip musicClip{"music", 8000, {0.f}};
    eng::AudioClip whistleClip{"whistle", 8000, {0.f}};
    bool withMusic = false;
    bool withSoundPlayer = false;
    bool withForwardPassSign = false;
    GameManager* match = nullptr;
    MatchHud* hud = nullptr;
    BreakScreens* screens = nullptr;
    const HudGeometry& Layout() const { return hud->Layout(); }

private:
    void BuildLevel(eng::Engine& e) {
        auto& camera = e.CreateObject("Main Camera", "MainCamera");
        camera.localPosition = {0, 0, -20};
        camera.AddComponent<eng::Camera>();
        match = &camera.AddComponent<GameManager>();
        hud = &camera.AddComponent<MatchHud>();
        hud->customSkin = &customSkin;
        hud->buttonSkin = &buttonSkin;
        hud->ftSkin = &ftSkin;
        screens = &camera.AddComponent<BreakScreens>();
        if (withForwardPassSign) camera.AddComponent<ForwardPassSign>();
        if (withMusic) {
            auto& music = e.CreateObject("Music").AddComponent<eng::AudioSource>();
            music.clip = &musicClip;
            match->musicOb = &music;
        }
        // The sound player lives across scene loads, as the game's own does.
        if (withSoundPlayer && !SoundEffectsHelper::Instance)
            e.CreateObject("SoundEffects").AddComponent<SoundEffectsHelper>().whistleSound = &whistleClip;
    }
};

}  // namespace matchtest
