/*
 * Hands out interstitials and a banner, drives their loads and events from Update, and draws
 * whatever is showing from OnGUI. Interstitials are held weakly, so the caller's pointer keeps one
 * alive, while the banner is owned jointly with the caller. An ad that shows registers itself
 * through ShowCard; OnGUI then draws the card and passes taps back to the ad, whose events go out
 * in its next tick. Each ad keeps a plain pointer to the service, cleared by Detach.
 */
#include "ads/LocalAdsService.h"

#include <algorithm>
#include <string>

#include "ads/LocalBanner.h"
#include "ads/LocalInterstitial.h"
#include "engine/Engine.h"

namespace {

const eng::Color kBannerGold{1.0f, 0.8f, 0.22f, 1};
const eng::Color kBannerInk{0.06f, 0.2f, 0.11f, 1};
const eng::Color kBannerEdge{1, 1, 1, 0.3f};
// Banner sizes are pixels of the game's reference window, scaled with the menu to fit the screen.
constexpr eng::Vec2 kReferenceScreen{540, 960};

}  // namespace

// The game may hold its ads longer than the service lives. Detaching them clears their pointer
// here, so later calls on them do nothing instead of reaching a destroyed service.
LocalAdsService::~LocalAdsService() {
    for (const auto& weak : interstitials_)
        if (auto ad = weak.lock()) ad->Detach();
    if (banner_) banner_->Detach();
}

void LocalAdsService::Initialize(const std::string& appId) { appId_ = appId; }

std::shared_ptr<eng::InterstitialAd> LocalAdsService::CreateInterstitial(const std::string& adUnitId) {
    auto ad = std::make_shared<LocalInterstitial>(*this, adUnitId);
    // Dropping the expired entries here keeps the list from growing with each ad the game has let
    // go.
    std::erase_if(interstitials_, [](const auto& weak) { return weak.expired(); });
    interstitials_.push_back(ad);
    return ad;
}

// A caller may still hold the replaced banner; once detached, it counts as not shown and ignores
// further loads.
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

// The ad must be owned by a shared_ptr for weak_from_this to work, which CreateInterstitial sees
// to.
void LocalAdsService::ShowCard(LocalInterstitial& ad) { showing_ = ad.weak_from_this(); }

void LocalAdsService::Update() {
    const double now = Now();
    // Handlers may make or drop ads while they run, so the tick works on its own copy.
    ticking_.clear();
    // The locked pointers also keep each ad alive through its tick, even when a handler drops the
    // game's last pointer to it. An ad made by a handler gets its first tick in the next Update.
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

// Lays out a card of its own, so the answer fits the current screen even before the first card is
// drawn.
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

// Gives the strip's place whether or not it is shown. On a 1080 by 1920 screen the scale is 2, so
// a 320 by 50 banner at the bottom becomes 640 by 100 at (220, 1820). Taking the smaller ratio
// keeps it in step with the tighter side of the screen.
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

// Relies on OnGUI calling it only while IsShowingAd holds, so the ad is used without a null check.
void LocalAdsService::DrawCard() {
    auto& gui = engine().gui;
    gui.depth = kCardDepth;
    card_.Layout(ScreenSize());
    const HouseAdCard::Tap tap = card_.Draw(gui);
    const auto ad = showing_.lock();
    if (tap == HouseAdCard::Tap::Close) {
        // Closing only queues the event, so the game's handler runs from Update and not in the
        // middle of the GUI pass.
        ad->Close();
        showing_.reset();
    } else if (tap == HouseAdCard::Tap::CallToAction) {
        // Tapping through leaves the card up; it still has to be closed.
        ad->LeaveApplication();
        if (!houseAdUrl.empty()) engine().OpenURL(houseAdUrl);
    }
}

void LocalAdsService::DrawBanner() {
    auto& gui = engine().gui;
    gui.depth = kBannerDepth;
    const eng::Rect rect = BannerRect();
    eng::GuiStyle strip;
    strip.background = {kBannerFill, kBannerFill, kBannerEdge, 1.5f, 0.12f, eng::Color::Clear()};
    gui.Label(rect, "", strip);
    // The game's name and line on the left, a gold call to action on the right.
    const float pad = rect.height * 0.22f;
    // For a strip 640 by 100 the pad is 22 and the pill 170 by 60, starting 448 from the left. The
    // text then gets 404 pixels and stops one pad short of the pill.
    const eng::Rect pill{rect.x + rect.width - pad - rect.height * 1.7f, rect.y + rect.height * 0.2f,
                         rect.height * 1.7f, rect.height * 0.6f};
    eng::GuiStyle action;
    action.alignment = eng::TextAnchor::MiddleCenter;
    action.fontSize = static_cast<int>(rect.height * 0.3f);
    action.textColor = kBannerInk;
    action.background = {kBannerGold, kBannerGold, eng::Color::Clear(), 0, 0.47f, eng::Color::Clear()};
    gui.Label(pill, "PLAY", action);
    eng::GuiStyle words;
    words.alignment = eng::TextAnchor::MiddleLeft;
    words.fontSize = static_cast<int>(rect.height * 0.34f);
    const eng::Rect text{rect.x + pad, rect.y, pill.x - rect.x - pad * 2, rect.height};
    const int lineSize = static_cast<int>(rect.height * 0.26f);
    gui.Label(text, "<color=#FFCC38ff>TRYVARO</color>\n<size=" + std::to_string(lineSize) + ">Five-a-side rugby, free</size>",
              words);
}
