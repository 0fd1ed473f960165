/*
 * Moves one ad from load to close, driven by Tick. Show, Close and a finished load change the
 * stage and queue an event; handlers run only from Tick, so the game is not called back from
 * inside its own call to Show or LoadAd. Destroy and Detach empty the queue and end delivery.
 */
#include "ads/LocalInterstitial.h"

#include <utility>

#include "ads/LocalAdsService.h"

namespace {
// Events queued at once: a load's, then the opening and closing of the card, with room to spare.
constexpr size_t kEventsRoom = 8;
}  // namespace

LocalInterstitial::LocalInterstitial(LocalAdsService& service, std::string adUnitId)
    : service_(&service), adUnitId_(std::move(adUnitId)), loadedMessage_("house ad " + adUnitId_) {
    pending_.reserve(kEventsRoom);
    delivering_.reserve(kEventsRoom);
}

void LocalInterstitial::LoadAd(const eng::AdRequest& request) {
    if (!service_ || stage_ == Stage::Destroyed || stage_ == Stage::Showing) return;
    service_->Record(adUnitId_, request);
    stage_ = Stage::Loading;
    // Fixed when the load is asked for, so switching failEveryLoad later does not change a load
    // under way.
    failsLoad_ = service_->failEveryLoad;
    loadDue_ = service_->Now() + service_->loadSeconds;
}

bool LocalInterstitial::IsLoaded() const { return service_ && stage_ == Stage::Loaded; }

void LocalInterstitial::Show() {
    if (!IsLoaded()) return;
    stage_ = Stage::Showing;
    service_->ShowCard(*this);
    Queue(&InterstitialAd::OnAdOpening, adUnitId_);
}

void LocalInterstitial::Destroy() {
    stage_ = Stage::Destroyed;
    pending_.clear();
}

void LocalInterstitial::Close() {
    if (stage_ != Stage::Showing) return;
    stage_ = Stage::Closed;
    Queue(&InterstitialAd::OnAdClosed, adUnitId_);
}

void LocalInterstitial::LeaveApplication() {
    if (stage_ == Stage::Showing) Queue(&InterstitialAd::OnAdLeavingApplication, adUnitId_);
}

void LocalInterstitial::Detach() {
    service_ = nullptr;
    if (stage_ != Stage::Destroyed) stage_ = Stage::Idle;
    pending_.clear();
}

void LocalInterstitial::Queue(eng::AdEventHandler InterstitialAd::*handler, std::string_view message) {
    pending_.push_back({handler, {message}});
}

void LocalInterstitial::Tick(double now) {
    // The small tolerance lets a load finish on its due frame when summed frame times fall just
    // short. Its event goes out in this same tick.
    if (stage_ == Stage::Loading && now + 1e-9 >= loadDue_) FinishLoad();
    if (!pending_.empty()) Deliver();
}

void LocalInterstitial::FinishLoad() {
    if (failsLoad_) {
        stage_ = Stage::Failed;
        Queue(&InterstitialAd::OnAdFailedToLoad, kNoFillMessage);
    } else {
        stage_ = Stage::Loaded;
        Queue(&InterstitialAd::OnAdLoaded, loadedMessage_);
    }
}

void LocalInterstitial::Deliver() {
    // A handler may destroy this ad or queue more events; those wait for the next tick.
    delivering_.swap(pending_);
    for (const Pending& event : delivering_) {
        // Checked before each event, since the handler before it may have destroyed or detached
        // the ad.
        if (stage_ == Stage::Destroyed || !service_) break;
        // A copy, because the handler may replace or clear this field while it runs.
        const eng::AdEventHandler handler = this->*event.handler;
        if (handler) handler(*this, event.args);
    }
    delivering_.clear();
}
