// The banner of the local ads service: loads after the service's delay (unless loads fail) and
// is then shown as a house strip until hidden.
#pragma once

#include <string>

#include "engine/Ads.h"

class LocalAdsService;

class LocalBanner : public eng::BannerView {
public:
    LocalBanner(LocalAdsService& service, std::string adUnitId, eng::AdSize size, eng::AdPosition position);

    void LoadAd(const eng::AdRequest& request) override;
    void Show() override { isHidden_ = false; }
    void Hide() override { isHidden_ = true; }
    float HeightInPixels() const override;

    // Service side.
    void Tick(double now);
    void Detach() { service_ = nullptr; }

    bool IsShown() const { return service_ && isLoaded_ && !isHidden_; }
    bool IsHidden() const { return isHidden_; }
    const eng::AdRequest& Request() const { return request_; }
    eng::AdSize Size() const { return size_; }
    eng::AdPosition Position() const { return position_; }
    const std::string& AdUnitId() const { return adUnitId_; }

private:
    LocalAdsService* service_;
    std::string adUnitId_;
    eng::AdSize size_;
    eng::AdPosition position_;
    eng::AdRequest request_;
    bool isLoading_ = false;
    bool isLoaded_ = false;
    bool isHidden_ = false;
    bool isFailed_ = false;
    double loadDue_ = 0;
};
