/*
 * Requests an interstitial ahead of each break, so that it can be loaded by the time it is wanted.
 * Start asks for the first one and the banner; Click_ShowAd then either shows the ad, with the
 * break going on in HandleOnAdClosed, or goes straight on. Both ways meet in AfterAd, which
 * requests the next ad and moves to the next scene, with the match's isHalfTime telling the two
 * breaks apart.
 */
#include "ads/guiScript.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "frontend/AutoFade.h"
#include "records/Records.h"

void guiScript::Start() {
    if (!ads) return;
    ads->Initialize(appId);
    LoadPageAd(true);
    LoadBannerAd();
}

// The ad's handlers hold a plain pointer to this component, so the ad must be silenced before the
// component goes.
void guiScript::OnDestroy() { DropPageAd(); }

void guiScript::LoadPageAd(bool isShortAd) {
    eng::Log::Info("Attempting to load Ad");
    // The ad it replaces must not report on itself any more.
    DropPageAd();
    if (!ads) return;
    pageAd = ads->CreateInterstitial(isShortAd ? adUnitId_HT : adUnitId);
    pageAd->OnAdLoaded = [this](eng::InterstitialAd& s, const eng::AdEventArgs& a) { HandleOnAdLoaded(s, a); };
    pageAd->OnAdFailedToLoad = [this](eng::InterstitialAd& s, const eng::AdEventArgs& a) {
        HandleOnAdFailedToLoad(s, a);
    };
    pageAd->OnAdOpening = [this](eng::InterstitialAd& s, const eng::AdEventArgs& a) { HandleOnAdOpening(s, a); };
    pageAd->OnAdClosed = [this](eng::InterstitialAd& s, const eng::AdEventArgs& a) { HandleOnAdClosed(s, a); };
    pageAd->OnAdLeavingApplication = [this](eng::InterstitialAd& s, const eng::AdEventArgs& a) {
        HandleOnAdLeavingApplication(s, a);
    };
    request = BuildRequest();
    pageAd->LoadAd(request);
}

eng::AdRequest guiScript::BuildRequest() const {
    eng::AdRequest::Builder builder;
    for (const char* device : kTestDevices) builder.AddTestDevice(device);
    // Read anew for each request, so a changed choice applies from the next load on.
    if (engine().settings.GetInt("gdpr") == 2) builder.AddExtra("npa", "1");
    return builder.Build();
}

void guiScript::LoadBannerAd() {
    if (!ads) return;
    bannerRequest = BuildRequest();
    const eng::AdSize size = IsTablet() ? eng::AdSize::IABBanner() : eng::AdSize::Banner();
    bannerAd = ads->CreateBanner(bannerUnitId, size, eng::AdPosition::Bottom);
    // Comes before the load, so a banner that should be hidden does not appear once it is ready.
    HideBannerAd(isBannerHidden_);
    bannerAd->LoadAd(bannerRequest);
}

void guiScript::HideBannerAd(bool isHide) {
    isBannerHidden_ = isHide;
    if (!bannerAd) return;
    if (isHide) {
        bannerAd->Hide();
    } else {
        bannerAd->Show();
    }
}

float guiScript::BannerHeightInPixels() const { return bannerAd ? bannerAd->HeightInPixels() : 0; }

bool guiScript::IsTablet(eng::RuntimePlatform platform, float width, float height, float dpi) {
    constexpr float kSmallestTabletSide = 800;     // pixels
    constexpr float kSmallestTabletDiagonal = 6.5f;  // inches
    if (std::max(width, height) < kSmallestTabletSide) return false;
    if (platform != eng::RuntimePlatform::Android && platform != eng::RuntimePlatform::IPhone) return false;
    if (dpi <= 0) return false;
    // Pixels over dpi give inches: 2048 by 1536 at 264 is about 9.7, a tablet; 1920 by 1080 at 400
    // is about 5.5, not one.
    return std::hypot(width / dpi, height / dpi) >= kSmallestTabletDiagonal;
}

bool guiScript::IsTablet() const {
    const eng::Input& input = engine().input;
    return IsTablet(input.platform, input.ScreenWidth(), input.ScreenHeight(), input.Dpi());
}

void guiScript::RemoveDataCollection(bool isOff) {
    engine().settings.SetInt("gdpr", isOff ? 2 : 1);
    if (ads) ads->SetVideoNetworkConsent(!isOff);
}

void guiScript::Click_ShowAd() {
    // The break already waits for its ad to be closed.
    if (isShowingAd_) return;
    ++adBreakTally.adBreaks;
    if (IsPageAdLoaded()) {
        ++adBreakTally.adsShown;
        // Set before Show, so that a close reported during that call would clear it and not be
        // overwritten.
        isShowingAd_ = true;
        pageAd->Show();
        return;
    }
    ++adBreakTally.adsMissing;
    eng::Log::Info("No ad found");
    AfterAd();
}

void guiScript::HandleOnAdLoaded(eng::InterstitialAd&, const eng::AdEventArgs& args) {
    eng::Log::Info("Ad loaded: ", args.message);
}

void guiScript::HandleOnAdFailedToLoad(eng::InterstitialAd&, const eng::AdEventArgs& args) {
    eng::Log::Warning("Ad failed: ", args.message);
}

void guiScript::HandleOnAdOpening(eng::InterstitialAd&, const eng::AdEventArgs&) {}

void guiScript::HandleOnAdClosed(eng::InterstitialAd&, const eng::AdEventArgs&) {
    isShowingAd_ = false;
    DropPageAd();
    AfterAd();
}

void guiScript::HandleOnAdLeavingApplication(eng::InterstitialAd&, const eng::AdEventArgs&) {}

void guiScript::AfterAd() {
    MatchState& match = Match();
    AutoFade* fader = AutoFade::inst.get();
    // False at a match's first break and true at its second, because the other branch sets it. It
    // is not set back here, so each match has to start with it false. Without a fader the next ad
    // is still requested, but no scene is loaded.
    if (match.isHalfTime) {
        LoadPageAd(true);  // the next match's half-time ad
        if (fader) fader->LoadLevel("menu", 0.75f, 0.5f, eng::Color::Black());
    } else {
        match.isHalfTime = true;
        LoadPageAd(false);  // the ad for after this match
        if (fader) fader->JustLoadLevel("level");
    }
}

void guiScript::DropPageAd() {
    // Destroy comes first: letting go of the pointer alone would not stop the events while another
    // owner keeps the ad alive.
    if (pageAd) pageAd->Destroy();
    pageAd.reset();
}
