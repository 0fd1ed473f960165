// The run's one scene changer, on an object kept across scene loads: every scene change goes
// through it, as a two-second fade to black or at once, and a change under way drops any other
// request. It also hands the ad break and the banner to the ad component on its object, and keeps
// the user's answer on targeted ads: read at start-up, re-asserted to the ads, stored when changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class guiScript;

class AutoFade : public eng::Component {
public:
    static constexpr float kFadeSeconds = 2;

    static inline eng::Ref<AutoFade> inst;

    eng::Ref<guiScript> _ad;          // the ad component on the same object
    bool Fading = false;              // a fade is running
    eng::Engine::Template fader;      // set by the scene: the fade-out overlay copied for each fade
    int GDPRint = 0;                  // the stored answer: 0 not yet, 1 targeted ads allowed, 2 refused
    bool isGDRPDone = false;          // the question has been answered

    void Awake() override;
    void Start() override;

    // Fades to the scene, unless a change is already under way. The durations and colour are
    // accepted for the callers' sake; every fade takes kFadeSeconds to black.
    void LoadLevel(std::string_view aLevelName, float aFadeOutTime, float aFadeInTime, eng::Color aColor);
    // Loads the scene at the end of this frame, without a fade, unless a change is under way.
    void JustLoadLevel(std::string_view name);
    // True from a request until the next scene has loaded.
    bool IsChangingScene() const;

    // The screens' two ways to leave, through the run's fader; a scene built without one (as in
    // some tests) still leaves, straight away.
    static void FadeTo(eng::Engine& engine, std::string_view scene);
    static void LoadAtOnce(eng::Engine& engine, std::string_view scene);

    // The ad break's turn for an ad.
    void gmShowAd();
    // The menu shows the banner; play hides it.
    void HideBanner(bool isHide);
    // Stores the answer under both keys at once and tells the ads: refused when isRes.
    void RestrictAds(bool isRes);
    // Whether targeted ads are on now, as the switch shows it. A stored answer other than 1 or 2
    // counts as answered, and the switch then follows what the ads were last told.
    bool AreTargetedAdsOn() const;

private:
    eng::Routine NewFade(std::string lName);
    void ReadConsent();
    bool CanLoad(std::string_view name);
    void LoadNow(std::string_view name);

    bool hasRequest_ = false;
    int requestedAtLoad_ = 0;  // the engine's scene-load count when the last request was made
    std::vector<std::string> reportedScenes_;
};
