/*
 * Runs a banner's timed load: LoadAd sets the due time, the service's Tick marks the banner loaded
 * once it is reached, and a detached banner ignores loads.
 */
#include "ads/LocalBanner.h"

#include <utility>

#include "ads/LocalAdsService.h"

LocalBanner::LocalBanner(LocalAdsService& service, std::string adUnitId, eng::AdSize size,
                         eng::AdPosition position)
    : service_(&service), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void LocalBanner::LoadAd(const eng::AdRequest& request) {
    if (!service_) return;
    service_->Record(adUnitId_, request);
    request_ = request;
    // A banner that shows keeps showing while its next ad loads, as the platform's do.
    isLoading_ = !service_->failEveryLoad;
    isFailed_ = service_->failEveryLoad;
    loadDue_ = service_->Now() + service_->loadSeconds;
}

void LocalBanner::Tick(double now) {
    if (!isLoading_ || now + 1e-9 < loadDue_) return;
    isLoading_ = false;
    isLoaded_ = true;
}

// Hidden or still loading, the banner reports its full height; a failed latest load gives 0.
float LocalBanner::HeightInPixels() const {
    if (!service_ || isFailed_) return 0;
    return service_->BannerRect().height;
}
