// The local ads service on its own: loads that finish after their delay or fail, events that
// arrive only on a later frame, the house card and its buttons, and the banner strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/LocalAdsService.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/HeadlessRun.h"

namespace {

// HeadlessRun is a base class, so its engine is built before the members below and the service can
// be added to it in a member initialiser.
class LocalAdsServiceTest : public testing::Test, public testsupport::HeadlessRun {
protected:
    // The members are initialised before this body runs, so the first frame already has the
    // service in place.
    LocalAdsServiceTest() { Frame(); }

    // An interstitial that writes each event it reports into `events`.
    std::shared_ptr<eng::InterstitialAd> Interstitial() {
        auto ad = service.CreateInterstitial("unit");
        // Makes one handler per event name. Each appends the name and the message joined by a
        // colon, such as "loaded:house ad unit", so a single list shows which events came and in
        // what order.
        auto record = [this](const char* name) {
            return [this, name](eng::InterstitialAd&, const eng::AdEventArgs& args) {
                events.push_back(std::string(name) + ":" + std::string(args.message));
            };
        };
        ad->OnAdLoaded = record("loaded");
        ad->OnAdFailedToLoad = record("failed");
        ad->OnAdOpening = record("opening");
        ad->OnAdClosed = record("closed");
        ad->OnAdLeavingApplication = record("leaving");
        return ad;
    }

    // The component lives in the engine and this is a plain reference to it, so a test must not
    // use it after destroying the game object.
    LocalAdsService& service = engine.CreateObject("ads").AddComponent<LocalAdsService>();
    std::vector<std::string> events;
};

TEST_F(LocalAdsServiceTest, AnInterstitialLoadsAfterItsDelayAndReportsOnALaterFrame) {
    auto ad = Interstitial();
    ad->LoadAd({});
    EXPECT_TRUE(events.empty());
    // Not loaded at 0.9 seconds but loaded at 0.9 + 0.2 = 1.1, so the delay ends between the two.
    // Other tests wait 1.1 seconds for this reason.
    Seconds(0.9);
    EXPECT_FALSE(ad->IsLoaded());
    Seconds(0.2);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded:house ad unit"}));
}

TEST_F(LocalAdsServiceTest, ShowingOpensTheCardAndItsCloseButtonClosesIt) {
    auto ad = Interstitial();
    ad->LoadAd({});
    Seconds(1.1);
    ad->Show();
    EXPECT_EQ(events.size(), 1u);  // opening comes with the next tick
    Frame();
    EXPECT_TRUE(service.IsShowingAd());
    EXPECT_NE(engine.Frame().FindText("TRYVARO"), nullptr);
    const eng::Rect close = service.CloseButtonRect();
    EXPECT_GE(close.width, 44);
    // The screen is 540 x 960, so 270 and 480 are its middle: the right edge lies in the right
    // half and the top edge in the upper half.
    EXPECT_GT(close.x + close.width, 270);  // in the top right
    EXPECT_LT(close.y, 480);
    EXPECT_NE(engine.Frame().FindText("X"), nullptr);

    TapOn(close);
    // The card is already down after the tap, while the closed event is read after one more frame.
    EXPECT_FALSE(service.IsShowingAd());
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded:house ad unit", "opening:unit", "closed:unit"}));
    // One load serves one showing: once closed, the ad no longer counts as loaded.
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(engine.Frame().FindText("TRYVARO"), nullptr);
}

TEST_F(LocalAdsServiceTest, TappingThroughTheCardReportsLeavingTheAppAndOpensItsPage) {
    service.houseAdUrl = "https://example.org/tryvaro";
    auto ad = Interstitial();
    ad->LoadAd({});
    Seconds(1.1);
    ad->Show();
    Frame();
    TapOn(service.CallToActionRect());
    Frame();
    EXPECT_EQ(events.back(), "leaving:unit");
    EXPECT_EQ(platform.OpenedUrls(), (std::vector<std::string>{"https://example.org/tryvaro"}));
    EXPECT_TRUE(service.IsShowingAd());
}

TEST_F(LocalAdsServiceTest, WithLoadsFailingNothingLoadsAndNothingShows) {
    service.failEveryLoad = true;
    auto ad = Interstitial();
    ad->LoadAd({});
    // As long as a successful load needs, so a load that wrongly succeeded would show up here too.
    Seconds(1.1);
    EXPECT_EQ(events, (std::vector<std::string>{"failed:No fill"}));
    ad->Show();
    Frame();
    EXPECT_FALSE(service.IsShowingAd());
    // Still just the failure: Show on an ad that did not load adds no opening event.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(LocalAdsServiceTest, ADestroyedAdReportsNothingMore) {
    auto ad = Interstitial();
    ad->LoadAd({});
    // Destroyed while its load is pending; the two seconds that follow go well past the moment it
    // would have reported.
    ad->Destroy();
    Seconds(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(LocalAdsServiceTest, AHandlerMayDestroyItsAdAndAskForAnother) {
    // Declared outside the handler so that the second ad is still held after the handler returns,
    // while its load is under way.
    std::shared_ptr<eng::InterstitialAd> next;
    auto ad = service.CreateInterstitial("first");
    ad->OnAdLoaded = [&](eng::InterstitialAd& sender, const eng::AdEventArgs&) {
        sender.Destroy();
        // Drops the test's own pointer while the ad's handler is still running, and the next lines
        // go on using what the handler captured. The code that calls the handler must therefore
        // keep it alive until it returns.
        ad.reset();
        next = Interstitial();
        next->LoadAd({});
    };
    ad->LoadAd({});
    // Room for two loads in a row at 1.1 seconds each. The first ad has no recorder, so the one
    // expected entry comes from the second.
    Seconds(2.2);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded:house ad unit"}));
}

TEST_F(LocalAdsServiceTest, EveryRequestIsKeptWithItsExtras) {
    service.Initialize("app");
    service.SetVideoNetworkConsent(false);
    eng::AdRequest request = eng::AdRequest::Builder().AddTestDevice("D1").AddExtra("npa", "1").Build();
    // The ad is a temporary whose pointer goes at the end of the statement, and no frame runs
    // before the checks. The request must be recorded during LoadAd and must not depend on the ad.
    service.CreateInterstitial("a")->LoadAd(request);
    service.CreateBanner("b", eng::AdSize::Banner(), eng::AdPosition::Bottom)->LoadAd({});
    // Stops the test on a wrong count, as the lines below index both entries.
    ASSERT_EQ(service.Requests().size(), 2u);
    EXPECT_EQ(service.Requests()[0].adUnitId, "a");
    EXPECT_EQ(service.Requests()[0].request.extras.at("npa"), "1");
    EXPECT_EQ(service.Requests()[0].request.testDevices, (std::vector<std::string>{"D1"}));
    EXPECT_EQ(service.Requests()[1].adUnitId, "b");
    EXPECT_EQ(service.AppId(), "app");
    EXPECT_EQ(service.VideoNetworkConsent(), false);
}

TEST_F(LocalAdsServiceTest, ABannerShowsAtTheBottomOnceLoadedUntilHidden) {
    auto banner = service.CreateBanner("b", eng::AdSize::Banner(), eng::AdPosition::Bottom);
    banner->LoadAd({});
    EXPECT_FALSE(service.IsBannerShown());
    Seconds(1.1);
    EXPECT_TRUE(service.IsBannerShown());
    // Centred and resting on the bottom edge of the 540 x 960 screen: (540 - 320) / 2 = 110 and
    // 960 - 50 = 910.
    EXPECT_EQ(service.BannerRect(), (eng::Rect{110, 910, 320, 50}));
    EXPECT_NE(engine.Frame().FindText("TRYVARO"), nullptr);
    banner->Hide();
    Frame();
    EXPECT_FALSE(service.IsBannerShown());
    EXPECT_EQ(engine.Frame().FindText("TRYVARO"), nullptr);
    // Hiding keeps the loaded ad, so Show brings it back without another load.
    banner->Show();
    EXPECT_TRUE(service.IsBannerShown());
}

TEST_F(LocalAdsServiceTest, BannerSizesScaleWithTheReferenceWindowFittedToTheScreen) {
    struct Case {
        int width, height;
        eng::AdSize size;
        float scale;  // the 540x960 reference window fitted inside the screen
    };
    // The scale is the smaller of width / 540 and height / 960. For 720 x 1600 that is 1.33 rather
    // than 1.67, so the width decides; for 768 x 1024 it is 1.07 rather than 1.42, so the height
    // does.
    for (const Case& c : {Case{1080, 1920, eng::AdSize::Banner(), 2}, Case{720, 1600, eng::AdSize::Banner(), 720 / 540.f},
                          Case{768, 1024, eng::AdSize::IABBanner(), 1024 / 960.f},
                          Case{2048, 1536, eng::AdSize::IABBanner(), 1.6f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Each case needs its own screen size, hence its own platform and engine. The platform is
        // declared first because the engine is built on it and has to be destroyed before it.
        eng::HeadlessPlatform screen{c.width, c.height, 264};
        eng::Engine other{screen};
        auto& ads = other.CreateObject("ads").AddComponent<LocalAdsService>();
        testsupport::StepFrame(screen, other, 0);
        auto banner = ads.CreateBanner("b", c.size, eng::AdPosition::Bottom);
        // Nothing has been loaded: creating the banner is enough to fix its size and place.
        const eng::Rect rect = ads.BannerRect();
        EXPECT_FLOAT_EQ(rect.width, static_cast<float>(c.size.width) * c.scale);
        EXPECT_FLOAT_EQ(rect.height, static_cast<float>(c.size.height) * c.scale);
        EXPECT_FLOAT_EQ(rect.y + rect.height, static_cast<float>(c.height));
        EXPECT_FLOAT_EQ(rect.Center().x, static_cast<float>(c.width) / 2);
        // Hidden or not, it reports the strip it takes, so the menu can keep clear of it.
        banner->Hide();
        EXPECT_FLOAT_EQ(banner->HeightInPixels(), rect.height);
    }
}

TEST_F(LocalAdsServiceTest, WithLoadsFailingNoBannerShowsAndItTakesNoRoom) {
    service.failEveryLoad = true;
    auto banner = service.CreateBanner("b", eng::AdSize::Banner(), eng::AdPosition::Bottom);
    banner->LoadAd({});
    Seconds(2);
    EXPECT_FALSE(service.IsBannerShown());
    // Unlike a banner that has not been loaded yet, which already reports its strip, one whose
    // load failed gives the room back.
    EXPECT_EQ(banner->HeightInPixels(), 0);
}

TEST_F(LocalAdsServiceTest, AdsOutlivingTheServiceDoNothing) {
    auto ad = Interstitial();
    auto banner = service.CreateBanner("b", eng::AdSize::Banner(), eng::AdPosition::Bottom);
    // The test still holds both ads through shared pointers after this, so calls on them must cope
    // with the service being gone.
    engine.Destroy(service.gameObject());
    Frame();
    ad->LoadAd({});
    ad->Show();
    banner->LoadAd({});
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(events.empty());
}

}  // namespace
