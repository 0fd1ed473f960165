// The game's side of the interstitial ads, on the persistent fader object: it asks the ads
// service for the half-time and after-match ads in turn, shows one at each break, logs what the
// service reports, and moves the break on once the ad is closed or when there is none.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ads/AdBreakTally.h"
#include "engine/Ads.h"
#include "engine/Component.h"

class guiScript : public eng::Component {
public:
    static constexpr std::array<const char*, 2> kTestDevices{"5A1F0C3E9B7D4A2C8E6F1B3D5A7C9E0F",
                                                             "B94E27D6C0A35F18E2D7406B9C1A8F53"};

    static inline AdBreakTally adBreakTally;

    // Set by the scene: where the ads come from.
    eng::AdsService* ads = nullptr;

    std::string appId = "tryvaro-app";
    std::string adUnitId_HT = "tryvaro-interstitial-halftime";
    std::string adUnitId = "tryvaro-interstitial-fulltime";

    std::shared_ptr<eng::InterstitialAd> pageAd;
    eng::AdRequest request;

    void Start() override;
    void OnDestroy() override;

    // Asks for the next interstitial: the half-time one when isShortAd, else the after-match one.
    void LoadPageAd(bool isShortAd);
    // The break's turn for an ad: shows the loaded one, or goes on at once without.
    void Click_ShowAd();
    bool IsPageAdLoaded() const { return pageAd && pageAd->IsLoaded(); }
    bool IsShowingAd() const { return isShowingAd_; }

    // Test devices, and "npa" = "1" when the user refused targeted ads ("gdpr" = 2).
    eng::AdRequest BuildRequest() const;

    void HandleOnAdLoaded(eng::InterstitialAd& sender, const eng::AdEventArgs& args);
    void HandleOnAdFailedToLoad(eng::InterstitialAd& sender, const eng::AdEventArgs& args);
    void HandleOnAdOpening(eng::InterstitialAd& sender, const eng::AdEventArgs& args);
    void HandleOnAdClosed(eng::InterstitialAd& sender, const eng::AdEventArgs& args);
    void HandleOnAdLeavingApplication(eng::InterstitialAd& sender, const eng::AdEventArgs& args);

    static void ResetRecord() { adBreakTally = AdBreakTally{}; }

private:
    // Second half after the half-time break; the menu after the match.
    void AfterAd();
    void DropPageAd();

    bool isShowingAd_ = false;
};
