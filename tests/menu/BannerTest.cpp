// The menu's banner ad: which size a device gets, where it shows and where it hides, and that it
// covers no button, link or text of any menu screen on the screen shapes the game supports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/LocalAdsService.h"
#include "ads/LocalBanner.h"
#include "ads/guiScript.h"
#include "engine/UiCanvas.h"
#include "engine/UiText.h"
#include "frontend/AutoFade.h"
#include "frontend/EdgeAnchor.h"
#include "frontend/MenuArea.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/menu/MenuHarness.h"
#include "tests/menu/MenuScreens.h"

namespace {

using eng::RuntimePlatform;

TEST(Banner, TabletsAreLargePhonesAndTabletsOfAtLeastSixAndAHalfInches) {
    struct Case {
        RuntimePlatform platform;
        float width, height, dpi;
        bool tablet;
    };
    const Case cases[] = {
        {RuntimePlatform::Android, 2048, 1536, 264, true},   // 9.7 inches
        {RuntimePlatform::IPhone, 1536, 2048, 264, true},
        {RuntimePlatform::Android, 1920, 1080, 440, false},  // 5 inches
        {RuntimePlatform::Android, 1080, 1920, 440, false},
        {RuntimePlatform::Android, 799, 600, 50, false},     // 20 inches, but under 800 pixels
        {RuntimePlatform::IPhone, 600, 799, 50, false},
        {RuntimePlatform::Android, 800, 480, 100, true},     // 9.3 inches at exactly 800 pixels
        {RuntimePlatform::Android, 1040, 780, 200, true},    // 6.5 inches
        {RuntimePlatform::Android, 1020, 770, 200, false},   // 6.4 inches
        {RuntimePlatform::Desktop, 2048, 1536, 264, false},  // neither Android nor iOS
        {RuntimePlatform::Desktop, 768, 1024, 96, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(guiScript::IsTablet(c.platform, c.width, c.height, c.dpi), c.tablet)
            << c.width << "x" << c.height << " at " << c.dpi << " dpi";
}

// A menu run on a device of the given screen.
struct Device {
    const char* name;
    int width, height;
    float dpi;
    RuntimePlatform kind = RuntimePlatform::Android;
};

class BannerRun {
public:
    explicit BannerRun(const Device& device) : platform(device.width, device.height, device.dpi) {
        platform.kind = device.kind;
        run = std::make_unique<MenuHarness>(platform);
    }
    LocalAdsService& Ads() const { return *run->engine.FindObjectOfType<LocalAdsService>(); }
    const LocalBanner& Banner() const { return *Ads().Banner(); }

    eng::HeadlessPlatform platform;
    std::unique_ptr<MenuHarness> run;
};

TEST(Banner, EachDeviceGetsTheSizeItsScreenCallsFor) {
    struct Case {
        Device device;
        eng::AdSize size;
    };
    const Case cases[] = {
        {{"phone", 540, 960, 240}, eng::AdSize::Banner()},             // 4.6 inches
        {{"big phone", 540, 960, 160}, eng::AdSize::IABBanner()},        // 6.9 inches
        {{"tall phone", 1080, 1920, 440}, eng::AdSize::Banner()},
        {{"tablet", 768, 1024, 160}, eng::AdSize::IABBanner()},
        {{"iPad", 1536, 2048, 264, RuntimePlatform::IPhone}, eng::AdSize::IABBanner()},
        {{"desktop window", 768, 1024, 160, RuntimePlatform::Desktop}, eng::AdSize::Banner()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.name);
        BannerRun device(c.device);
        EXPECT_EQ(device.Banner().Size(), c.size);
        EXPECT_EQ(device.Banner().Position(), eng::AdPosition::Bottom);
        EXPECT_EQ(device.Banner().AdUnitId(), AutoFade::inst->_ad->bannerUnitId);
    }
}

TEST(Banner, ItIsAskedForWithTheRequestExtrasAndShownOnlyInTheMenu) {
    BannerRun device({"phone", 540, 960, 160});
    MenuHarness& m = *device.run;
    m.engine.settings.SetInt("gdpr", 2);
    AutoFade::inst->_ad->LoadBannerAd();
    EXPECT_EQ(device.Banner().Request().extras.at("npa"), "1");
    EXPECT_EQ(device.Banner().Request().testDevices.size(), 2u);

    m.engine.LoadSceneNow("splash");
    m.Seconds(3);
    EXPECT_FALSE(device.Ads().IsBannerShown()) << "on the splash";
    m.Open();
    m.Seconds(1.2f);  // the banner loads a moment after it was asked for
    EXPECT_TRUE(device.Ads().IsBannerShown());
    m.engine.LoadSceneNow("level");
    m.Frame();
    EXPECT_FALSE(device.Ads().IsBannerShown()) << "in play";
    m.engine.LoadSceneNow("loading");
    m.Frame();
    EXPECT_FALSE(device.Ads().IsBannerShown()) << "in the ad break";
    m.Open();
    EXPECT_TRUE(device.Ads().IsBannerShown()) << "back in the menu";
}

// Above the banner the canvas fits its layout as on any screen: a 3:4 tablet less its banner is
// squatter than the layout, so the layout shrinks a little and is centred between margins.
TEST(Banner, TheMenuIsLaidOutAboveTheBannerAndFitsThere) {
    struct Case {
        eng::Vec2 screen;
        float banner;
        float scale;  // canvas units to pixels
    };
    const float fit = 2 * tryvaro::EdgeAnchor::kMinHalfHeight;
    const Case cases[] = {
        {{540, 960}, 50, 540 / 800.f},
        {{1080, 1920}, 100, 1080 / 800.f},
        {{768, 1024}, 0, 768 / 800.f},
        {{768, 1024}, 64, 960 / fit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " with " << c.banner);
        eng::HeadlessPlatform screen{static_cast<int>(c.screen.x), static_cast<int>(c.screen.y)};
        eng::Engine engine{screen};
        auto& canvas = engine.CreateObject("Canvas").AddComponent<eng::UiCanvas>();
        screen.PumpEvents(engine);
        canvas.fitHeight = fit;
        canvas.area = tryvaro::MenuArea::UsableArea(c.screen, c.banner);
        EXPECT_EQ(canvas.area, (eng::Rect{0, 0, c.screen.x, c.screen.y - c.banner}));
        EXPECT_NEAR(canvas.Scale(), c.scale, 1e-5f);
        EXPECT_GE(canvas.Height(), fit - 0.01f);
        // The layout's foot stands on the banner's top edge at the most, and its middle is centred.
        const eng::Rect layout = canvas.ToScreen({0, 0}, {eng::UiCanvas::kReferenceWidth, fit});
        EXPECT_LE(layout.y + layout.height, c.screen.y - c.banner + 0.01f);
        EXPECT_NEAR(layout.Center().x, c.screen.x / 2, 0.01f);
    }
}

// What the banner must keep clear of: every button and every text in view.
struct Covered {
    std::string what;
    eng::Rect rect;
};

void CollectTexts(const eng::GameObject& object, const eng::UiCanvas& canvas, std::vector<Covered>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* text = object.GetComponent<eng::UiText>(); text && text->Enabled() && !text->text.empty())
        out.push_back({"text \"" + text->text + "\"", canvas.ToScreen(text->CanvasCentre(), text->size)});
    for (const eng::GameObject* child : object.Children()) CollectTexts(*child, canvas, out);
}

std::vector<Covered> InView(const MenuHarness& m) {
    std::vector<Covered> found;
    for (const tryvaro::MenuButton& button : tryvaro::MenuButtons(m.engine))
        if (button.tappable) found.push_back({"button " + button.name, button.rect});
    const auto* canvas = m.engine.FindObjectOfType<eng::UiCanvas>();
    CollectTexts(canvas->gameObject(), *canvas, found);
    // Screens parked beside the screen are out of view.
    std::erase_if(found, [&](const Covered& c) {
        const float x = c.rect.Center().x;
        return x < 0 || x > m.engine.input.ScreenWidth();
    });
    return found;
}

class BannerClearance : public testing::TestWithParam<Device> {};

TEST_P(BannerClearance, TheBannerCoversNoButtonOrTextOfAnyScreen) {
    BannerRun device(GetParam());
    MenuHarness& m = *device.run;
    for (const menu_screens::Visit& visit : menu_screens::kEveryScreen) {
        SCOPED_TRACE(visit.screen);
        visit.reach(m);
        ASSERT_TRUE(device.Ads().IsBannerShown());
        const eng::Rect banner = device.Ads().BannerRect();
        const std::vector<Covered> inView = InView(m);
        EXPECT_GT(inView.size(), 3u);
        for (const Covered& c : inView) {
            EXPECT_LE(c.rect.y + c.rect.height, banner.y + 0.5f) << c.what << " reaches under the banner";
            EXPECT_GE(c.rect.y, -0.5f) << c.what << " is cut off at the top";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BannerClearance,
                         testing::Values(Device{"phone540x960", 540, 960, 240}, Device{"phone1080x1920", 1080, 1920, 440},
                                         Device{"phone720x1600", 720, 1600, 320}, Device{"tablet768x1024", 768, 1024, 160}),
                         [](const testing::TestParamInfo<Device>& info) { return std::string(info.param.name); });

}  // namespace
