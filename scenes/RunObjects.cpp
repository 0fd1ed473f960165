#include "scenes/RunObjects.h"

#include "ads/LocalAdsService.h"
#include "ads/guiScript.h"
#include "effects/SoundEffectsHelper.h"
#include "engine/Engine.h"
#include "frontend/AutoFade.h"
#include "frontend/fadeScript.h"
#include "scenes/Scenes.h"

namespace tryvaro {

void EnsureRunObjects(eng::Engine& engine, const GameOptions& options) {
    // Kept at once, not at their creation step: a run may make them just before its first scene load.
    engine.DontDestroyOnLoad(SoundEffectsHelper::Ensure(engine).gameObject());
    // One made earlier in this scene build has not started yet, so inst does not know it.
    if (AutoFade::inst || engine.FindObjectOfType<AutoFade>()) return;
    auto& object = engine.CreateObject("AutoFade");
    engine.DontDestroyOnLoad(object);
    auto& service = object.AddComponent<LocalAdsService>();
    service.failEveryLoad = options.adsFail;
    object.AddComponent<guiScript>().ads = &service;
    object.AddComponent<AutoFade>().fader = BuildFadeOut;
}

eng::GameObject& BuildFadeOut(eng::Engine& engine) {
    auto& object = engine.CreateObject("Fader");
    object.AddComponent<fadeScript>().isFadeIn = false;
    return object;
}

void AddFadeIn(eng::Engine& engine) {
    engine.CreateObject("FadeIn").AddComponent<fadeScript>().isFadeIn = true;
}

}  // namespace tryvaro
