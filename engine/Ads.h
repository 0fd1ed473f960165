// The advertising service the game asks for full-screen (interstitial) and banner ads. It is
// initialised with the game's application id and makes ads for ad-unit ids; an ad is loaded with
// a request, and what happens to it comes back as events. Every event handler runs on the game
// thread during a frame (the service's per-frame tick), never inside one of the calls below, so a
// handler may load scenes, destroy its ad or ask for a new one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// What a load asks for: the devices that get test ads, and extra key-value pairs for the
// network (for instance "npa" = "1" for non-personalised ads).
struct AdRequest {
    std::vector<std::string> testDevices;
    std::map<std::string, std::string, std::less<>> extras;

    class Builder;
};

// Builds a request the way the platform services do: test devices, then extras.
class AdRequest::Builder {
public:
    Builder& AddTestDevice(std::string deviceId) {
        request_.testDevices.push_back(std::move(deviceId));
        return *this;
    }
    Builder& AddExtra(std::string key, std::string value) {
        request_.extras.insert_or_assign(std::move(key), std::move(value));
        return *this;
    }
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

// What an event reports: the failure message of a load that failed, else a note on the ad.
// The text is the ad's own and lasts while the handler runs, so reporting allocates nothing.
struct AdEventArgs {
    std::string_view message;
};

class InterstitialAd;
using AdEventHandler = std::function<void(InterstitialAd& sender, const AdEventArgs& args)>;

// A full-screen ad for one ad unit: load it, ask whether it is loaded, show it, destroy it.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    AdEventHandler OnAdLoaded;
    AdEventHandler OnAdFailedToLoad;
    AdEventHandler OnAdOpening;
    AdEventHandler OnAdClosed;
    AdEventHandler OnAdLeavingApplication;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows a loaded ad; does nothing otherwise.
    virtual void Show() = 0;
    // Frees the ad: it is no longer shown and delivers no further events.
    virtual void Destroy() = 0;
};

// Banner sizes in device-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize IABBanner() { return {468, 60}; }
    constexpr bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

// A strip ad at one edge of the screen; once loaded it shows until hidden.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Screen pixels the banner takes at its edge when shown, known from its creation (hidden or
    // not) so that a layout can keep clear of it; 0 once its load has failed.
    virtual float HeightInPixels() const = 0;
};

class AdsService {
public:
    virtual ~AdsService() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                     AdPosition position) = 0;
    // Tells the mediated video-ads network whether the user agreed to targeted ads.
    virtual void SetVideoNetworkConsent(bool consented) = 0;
};

}  // namespace eng
