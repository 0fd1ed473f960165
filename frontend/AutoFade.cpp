#include "frontend/AutoFade.h"

#include <algorithm>

#include "ads/guiScript.h"
#include "engine/Log.h"

void AutoFade::Awake() { engine().DontDestroyOnLoad(gameObject()); }

void AutoFade::Start() {
    if (inst && inst.get() != this) eng::Log::Error("Multiple instances of AutoFade!");
    inst = this;
    _ad = gameObject().GetComponent<guiScript>();
}

bool AutoFade::IsChangingScene() const {
    return Fading || (hasRequest_ && engine().SceneLoads() == requestedAtLoad_);
}

bool AutoFade::CanLoad(std::string_view name) {
    if (IsChangingScene()) return false;
    if (engine().HasScene(name)) return true;
    // Asked again every step by some callers: one line per scene is enough.
    if (std::find(reportedScenes_.begin(), reportedScenes_.end(), name) == reportedScenes_.end()) {
        reportedScenes_.emplace_back(name);
        eng::Log::Warning("AutoFade: no scene named '" + std::string(name) + "'; staying here");
    }
    return false;
}

void AutoFade::LoadLevel(std::string_view aLevelName, float, float, eng::Color) {
    if (!CanLoad(aLevelName)) return;
    StartRoutine(NewFade(std::string(aLevelName)));
}

void AutoFade::JustLoadLevel(std::string_view name) {
    if (CanLoad(name)) LoadNow(name);
}

void AutoFade::FadeTo(eng::Engine& engine, std::string_view scene) {
    if (AutoFade* fader = inst.get())
        fader->LoadLevel(scene, 0.75f, 0.5f, eng::Color::Black());
    else
        engine.LoadScene(scene);
}

void AutoFade::LoadAtOnce(eng::Engine& engine, std::string_view scene) {
    if (AutoFade* fader = inst.get())
        fader->JustLoadLevel(scene);
    else
        engine.LoadScene(scene);
}

void AutoFade::LoadNow(std::string_view name) {
    hasRequest_ = true;
    requestedAtLoad_ = engine().SceneLoads();
    engine().LoadScene(name);
}

eng::Routine AutoFade::NewFade(std::string lName) {
    if (fader) engine().Instantiate(fader, {0, 0, 0});
    Fading = true;
    co_await eng::WaitSeconds{kFadeSeconds};
    Fading = false;
    LoadNow(lName);
}

// No banner is shown yet, so there is nothing to hide.
void AutoFade::HideBanner(bool) {}

void AutoFade::gmShowAd() {
    if (guiScript* ad = _ad.get()) ad->Click_ShowAd();
}
