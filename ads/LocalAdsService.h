// The ads service the game ships with while no platform service exists: interstitials are house
// cards for the game itself, drawn full screen with a close button; the banner is a strip at the
// bottom of the screen. It keeps every request so that their extras can be checked, and can be
// told to fail every load so that the no-ad path runs. Events reach the game from its Update.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/HouseAdCard.h"
#include "engine/Ads.h"
#include "engine/Component.h"
#include "engine/Math.h"

class LocalBanner;
class LocalInterstitial;

class LocalAdsService : public eng::Component, public eng::AdsService {
public:
    // GUI depths: the card covers everything, fades included; the banner sits under the fades.
    static constexpr int kCardDepth = -2000;
    static constexpr int kBannerDepth = -900;
    static constexpr eng::Color kBannerFill{0.05f, 0.22f, 0.12f, 0.97f};

    float loadSeconds = 1;       // how long a load takes
    bool failEveryLoad = false;  // every load fails, as with no network
    std::string houseAdUrl;      // opened when the user taps through the card; empty opens nothing

    struct Request {
        std::string adUnitId;
        eng::AdRequest request;
    };

    ~LocalAdsService() override;

    void Initialize(const std::string& appId) override;
    std::shared_ptr<eng::InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<eng::BannerView> CreateBanner(const std::string& adUnitId, eng::AdSize size,
                                                  eng::AdPosition position) override;
    void SetVideoNetworkConsent(bool consented) override;

    void Update() override;
    void OnGUI() override;

    // What the game asked for, in order: every interstitial and banner load.
    const std::vector<Request>& Requests() const { return requests_; }
    const std::string& AppId() const { return appId_; }
    std::optional<bool> VideoNetworkConsent() const { return videoConsent_; }

    // The card on screen. The close button is where a user (or the bot) taps to close it.
    bool IsShowingAd() const;
    eng::Rect CloseButtonRect() const;
    eng::Rect CallToActionRect() const;
    // The banner strip, when one is loaded and not hidden.
    bool IsBannerShown() const;
    eng::Rect BannerRect() const;
    const LocalBanner* Banner() const { return banner_.get(); }

    // For the service's own ads.
    double Now() const;
    void Record(const std::string& adUnitId, const eng::AdRequest& request);
    void ShowCard(LocalInterstitial& ad);

private:
    void DrawCard();
    void DrawBanner();
    eng::Vec2 ScreenSize() const;

    std::string appId_;
    std::optional<bool> videoConsent_;
    std::vector<Request> requests_;
    std::vector<std::weak_ptr<LocalInterstitial>> interstitials_;
    std::vector<std::shared_ptr<LocalInterstitial>> ticking_;
    std::weak_ptr<LocalInterstitial> showing_;
    std::shared_ptr<LocalBanner> banner_;
    HouseAdCard card_;
};
