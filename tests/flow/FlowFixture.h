// A headless run of the scene flow: the run's persistent objects (fader, ads, sound player), the
// real splash and ad-break scenes, a match scene with just its controller, a stand-in menu, the
// team catalogue built, and every record at its start-of-run value with a seeded random source.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "ads/LocalAdsService.h"
#include "ads/guiScript.h"
#include "effects/SpecialEffectsHelper.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "frontend/AutoFade.h"
#include "match/BreakScreens.h"
#include "match/GameManager.h"
#include "match/MatchHud.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/Records.h"
#include "scenes/LoadingScene.h"
#include "scenes/Scenes.h"
#include "scenes/SplashScene.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"
#include "tests/support/HeadlessRun.h"

namespace flowtest {

class FlowTest : public testing::Test, public testsupport::HeadlessRun {
protected:
    FlowTest() {
        tryvaro::ResetRecords();
        eng::Log::Clear();
        eng::Random::Shared().Seed(11);
        Teams teams;
        teams.Awake();
        teams.Start();
        engine.RegisterScene("splash", tryvaro::BuildSplashScene);
        engine.RegisterScene("loading", tryvaro::BuildLoadingScene);
        engine.RegisterScene("level", [this](eng::Engine& e) { BuildLevel(e); });
    }
    ~FlowTest() override { tryvaro::ResetRecords(); }

    // The menu is someone else's scene; a test registers a stand-in when it wants one.
    void WithMenu() {
        engine.RegisterScene("menu", [](eng::Engine& e) { e.CreateObject("menuRoot"); });
    }
    // Makes the run's objects, as the app does before its first scene.
    void StartRun(bool adsFail = false) { tryvaro::StartRun(engine, {.adsFail = adsFail}); }
    void Load(std::string_view scene) {
        engine.LoadSceneNow(scene);
        Frame(0);
    }

    // Frames until the scene changes, at most `limit` seconds' worth; the seconds it took.
    double UntilSceneChange(double limit) {
        const int loads = engine.SceneLoads();
        int frames = 0;
        while (engine.SceneLoads() == loads && frames < testsupport::FramesIn(limit)) {
            Frame();
            ++frames;
        }
        return testsupport::SecondsIn(frames);
    }

    // The half on screen is over: the clock has run out in open play and the last tackle was made.
    GameManager& EndHalf() {
        GameManager& gm = *GameManager::Current();
        gm.GameState(MatchPhase::BallInHand);
        gm.timer = 0.5f;
        Match().isLastTackle = true;
        Frame();
        return gm;
    }
    // A second half that has just ended with this score.
    GameManager& FullTimeWith(int32_t score, int32_t scoreEnemy) {
        Match().isHalfTime = true;
        Match().score = score;
        Match().scoreEnemy = scoreEnemy;
        Load("level");
        return EndHalf();
    }

    AutoFade& Fader() const { return *AutoFade::inst; }
    LocalAdsService& Ads() const { return *engine.FindObjectOfType<LocalAdsService>(); }
    guiScript& AdComponent() const { return *engine.FindObjectOfType<guiScript>(); }
    GameManager* Controller() const { return GameManager::Current(); }
    MatchHud& Hud() const { return *MatchHud::Current(); }
    const HudGeometry& Layout() const { return Hud().Layout(); }
    BreakScreens& Screens() const { return *BreakScreens::Current(); }

    int Whistles() { return platform.Audio().CountOneShots("whistle"); }

    eng::GuiSkin customSkin, buttonSkin, ftSkin;

private:
    void BuildLevel(eng::Engine& e) {
        auto& camera = e.CreateObject("Main Camera", "MainCamera");
        camera.localPosition = {0, 0, -20};
        camera.AddComponent<eng::Camera>();
        camera.AddComponent<GameManager>();
        auto& hud = camera.AddComponent<MatchHud>();
        hud.customSkin = &customSkin;
        hud.buttonSkin = &buttonSkin;
        hud.ftSkin = &ftSkin;
        camera.AddComponent<BreakScreens>();
        e.CreateObject("Effects").AddComponent<SpecialEffectsHelper>();  // for the champions' confetti
    }
};

}  // namespace flowtest
