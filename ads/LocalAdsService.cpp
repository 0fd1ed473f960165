#include "ads/LocalAdsService.h"

#include <algorithm>

#include "ads/LocalBanner.h"
#include "ads/LocalInterstitial.h"
#include "engine/Engine.h"

namespace {

constexpr const char* kBannerText = "<color=#FFCC38ff>TRYVARO</color>  Five-a-side rugby - play free";
const eng::Color kBannerFill{0.05f, 0.22f, 0.12f, 0.97f};
const eng::Color kBannerEdge{1, 1, 1, 0.3f};
// Banner sizes are pixels of the game's reference window, scaled with the menu to fit the screen.
constexpr eng::Vec2 kReferenceScreen{540, 960};

}  // namespace

LocalAdsService::~LocalAdsService() {
    for (const auto& weak : interstitials_)
        if (auto ad = weak.lock()) ad->Detach();
    if (banner_) banner_->Detach();
}

void LocalAdsService::Initialize(const std::string& appId) { appId_ = appId; }

std::shared_ptr<eng::InterstitialAd> LocalAdsService::CreateInterstitial(const std::string& adUnitId) {
    auto ad = std::make_shared<LocalInterstitial>(*this, adUnitId);
    std::erase_if(interstitials_, [](const auto& weak) { return weak.expired(); });
    interstitials_.push_back(ad);
    return ad;
}

std::shared_ptr<eng::BannerView> LocalAdsService::CreateBanner(const std::string& adUnitId, eng::AdSize size,
                                                               eng::AdPosition position) {
    // One banner at a time: a new one takes the place of the last.
    if (banner_) banner_->Detach();
    banner_ = std::make_shared<LocalBanner>(*this, adUnitId, size, position);
    return banner_;
}

void LocalAdsService::SetVideoNetworkConsent(bool consented) { videoConsent_ = consented; }

double LocalAdsService::Now() const { return engine().time.time; }

void LocalAdsService::Record(const std::string& adUnitId, const eng::AdRequest& request) {
    requests_.push_back({adUnitId, request});
}

void LocalAdsService::ShowCard(LocalInterstitial& ad) { showing_ = ad.weak_from_this(); }

void LocalAdsService::Update() {
    const double now = Now();
    // Handlers may make or drop ads while they run, so the tick works on its own copy.
    ticking_.clear();
    for (const auto& weak : interstitials_)
        if (auto ad = weak.lock()) ticking_.push_back(std::move(ad));
    for (const auto& ad : ticking_) ad->Tick(now);
    ticking_.clear();
    if (banner_) banner_->Tick(now);
}

bool LocalAdsService::IsShowingAd() const {
    const auto ad = showing_.lock();
    return ad && ad->IsShowing();
}

eng::Vec2 LocalAdsService::ScreenSize() const {
    return {engine().input.ScreenWidth(), engine().input.ScreenHeight()};
}

eng::Rect LocalAdsService::CloseButtonRect() const {
    HouseAdCard card;
    card.Layout(ScreenSize());
    return card.CloseRect();
}

eng::Rect LocalAdsService::CallToActionRect() const {
    HouseAdCard card;
    card.Layout(ScreenSize());
    return card.CallToActionRect();
}

bool LocalAdsService::IsBannerShown() const { return banner_ && banner_->IsShown(); }

eng::Rect LocalAdsService::BannerRect() const {
    if (!banner_) return {};
    const eng::Vec2 screen = ScreenSize();
    const float scale = std::min(screen.x / kReferenceScreen.x, screen.y / kReferenceScreen.y);
    const float width = std::min(screen.x, static_cast<float>(banner_->Size().width) * scale);
    const float height = static_cast<float>(banner_->Size().height) * scale;
    const float y = banner_->Position() == eng::AdPosition::Top ? 0 : screen.y - height;
    return {(screen.x - width) * 0.5f, y, width, height};
}

void LocalAdsService::OnGUI() {
    if (IsBannerShown()) DrawBanner();
    if (IsShowingAd()) DrawCard();
}

void LocalAdsService::DrawCard() {
    auto& gui = engine().gui;
    gui.depth = kCardDepth;
    card_.Layout(ScreenSize());
    const HouseAdCard::Tap tap = card_.Draw(gui);
    const auto ad = showing_.lock();
    if (tap == HouseAdCard::Tap::Close) {
        ad->Close();
        showing_.reset();
    } else if (tap == HouseAdCard::Tap::CallToAction) {
        ad->LeaveApplication();
        if (!houseAdUrl.empty()) engine().OpenURL(houseAdUrl);
    }
}

void LocalAdsService::DrawBanner() {
    auto& gui = engine().gui;
    gui.depth = kBannerDepth;
    const eng::Rect rect = BannerRect();
    eng::GuiStyle style;
    style.alignment = eng::TextAnchor::MiddleCenter;
    style.fontSize = static_cast<int>(rect.height * 0.36f);
    style.background = {kBannerFill, kBannerFill, kBannerEdge, 1.5f, 0.12f, eng::Color::Clear()};
    gui.Label(rect, kBannerText, style);
}
