// The game's side of the ads, on the persistent fader object: it asks the ads service for the
// half-time and after-match interstitials in turn, shows one at each break, logs what the service
// reports, and moves the break on once the ad is closed or when there is none. It also keeps the
// menu's banner, shown or hidden as the scenes ask, and tells the ads whether they may be targeted.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ads/AdBreakTally.h"
#include "engine/Ads.h"
#include "engine/Component.h"
#include "engine/Input.h"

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
    std::string bannerUnitId = "tryvaro-banner-menu";

    std::shared_ptr<eng::InterstitialAd> pageAd;
    eng::AdRequest request;
    std::shared_ptr<eng::BannerView> bannerAd;
    eng::AdRequest bannerRequest;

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

    // The banner at the foot of the screen: the wide size on tablets, the standard one elsewhere.
    void LoadBannerAd();
    // Hides or shows the banner. Asked before the banner exists, the wish holds for it; until the
    // first wish the banner stays hidden, so the splash never shows it.
    void HideBannerAd(bool isHide);
    // Pixels the banner takes at the foot of the screen when shown (0 when there is none).
    float BannerHeightInPixels() const;

    // Tablets get the wide banner: a phone or tablet platform whose larger side has 800 pixels or
    // more and whose diagonal is at least 6.5 inches.
    static bool IsTablet(eng::RuntimePlatform platform, float width, float height, float dpi);
    bool IsTablet() const;

    // Refused (isOff): "gdpr" = 2 and the video network hears no consent; else "gdpr" = 1 and consent.
    void RemoveDataCollection(bool isOff);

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
    bool isBannerHidden_ = true;
};
