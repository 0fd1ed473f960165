// An interstitial of the local ads service: it "loads" a house card after the service's delay
// (or fails, when the service says so) and queues its events for the service's next tick.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ads.h"

class LocalAdsService;

class LocalInterstitial : public eng::InterstitialAd, public std::enable_shared_from_this<LocalInterstitial> {
public:
    static constexpr const char* kNoFillMessage = "No fill";

    LocalInterstitial(LocalAdsService& service, std::string adUnitId);

    void LoadAd(const eng::AdRequest& request) override;
    bool IsLoaded() const override;
    void Show() override;
    void Destroy() override;

    // Service side: finishes a load that is due and hands over the queued events.
    void Tick(double now);
    // The user closed the card, or tapped through to leave the app.
    void Close();
    void LeaveApplication();
    // The service is going: the ad stays, but nothing more happens to it.
    void Detach();

    const std::string& AdUnitId() const { return adUnitId_; }
    bool IsShowing() const { return stage_ == Stage::Showing; }

private:
    enum class Stage { Idle, Loading, Loaded, Failed, Showing, Closed, Destroyed };
    struct Pending {
        eng::AdEventHandler InterstitialAd::*handler;
        eng::AdEventArgs args;
    };
    // The message is one of the ad's own texts, which outlive its queue.
    void Queue(eng::AdEventHandler InterstitialAd::*handler, std::string_view message);
    void FinishLoad();
    void Deliver();

    LocalAdsService* service_;
    std::string adUnitId_;
    std::string loadedMessage_;
    Stage stage_ = Stage::Idle;
    double loadDue_ = 0;
    bool failsLoad_ = false;
    std::vector<Pending> pending_;
    std::vector<Pending> delivering_;
};
