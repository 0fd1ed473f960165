#include "frontend/AutoFade.h"

#include <algorithm>

#include "ads/guiScript.h"
#include "engine/Log.h"

void AutoFade::Awake() {
    engine().DontDestroyOnLoad(gameObject());
    _ad = gameObject().GetComponent<guiScript>();
    // Before any component's first frame: the ads' first requests must already know the answer.
    ReadConsent();
}

void AutoFade::Start() {
    if (inst && inst.get() != this) eng::Log::Error("Multiple instances of AutoFade!");
    inst = this;
}

void AutoFade::ReadConsent() {
    GDPRint = engine().settings.GetInt("GDPR");
    isGDRPDone = GDPRint != 0;
    guiScript* ad = _ad.get();
    if (!ad) return;
    // Told again on every launch, so the ads never drift from the stored answer.
    if (GDPRint == 2) ad->RemoveDataCollection(true);
    if (GDPRint == 1) ad->RemoveDataCollection(false);
}

void AutoFade::RestrictAds(bool isRes) {
    isGDRPDone = true;
    // Both keys reach the file in one write: a run killed in between cannot leave them apart.
    const eng::Settings::Batch batch(engine().settings);
    if (guiScript* ad = _ad.get()) ad->RemoveDataCollection(isRes);
    GDPRint = isRes ? 2 : 1;
    engine().settings.SetInt("GDPR", GDPRint);
}

bool AutoFade::AreTargetedAdsOn() const {
    if (GDPRint == 2) return false;
    if (GDPRint == 0 || GDPRint == 1) return true;
    return engine().settings.GetInt("gdpr") != 2;
}

void AutoFade::HideBanner(bool isHide) {
    if (guiScript* ad = _ad.get()) ad->HideBannerAd(isHide);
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

void AutoFade::gmShowAd() {
    if (guiScript* ad = _ad.get()) ad->Click_ShowAd();
}
