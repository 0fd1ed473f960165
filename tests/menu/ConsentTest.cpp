// The targeted-ads consent as a player meets it over several launches that share one settings
// file: asked once, switched off after a confirmation, switched back on at once, re-asserted to
// the ads at every start-up, and never more than one pop-up in view, whatever is tapped when.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "ads/LocalAdsService.h"
#include "ads/guiScript.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "frontend/AutoFade.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/Records.h"
#include "tests/menu/MenuHarness.h"
#include "tests/menu/MenuScreens.h"

namespace {

namespace fs = std::filesystem;

class Consent : public testing::Test {
protected:
    Consent() {
        std::string pattern = (fs::temp_directory_path() / "tryvaro-consent-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        eng::Log::Clear();
    }
    ~Consent() override {
        run.reset();
        platform.reset();
        fs::remove_all(folder);
    }

    // A new start of the app on the same device: the settings file is all that carries over.
    void Launch() {
        run.reset();
        platform = std::make_unique<eng::HeadlessPlatform>(540, 960);
        platform->preferencePath = folder.string() + "/";
        run = std::make_unique<MenuHarness>(*platform);
    }
    void WriteFile(const std::string& bytes) { std::ofstream(folder / "settings.txt", std::ios::binary) << bytes; }
    eng::SettingValues FileValues() const {
        std::ifstream in(folder / "settings.txt", std::ios::binary);
        return eng::ParseSettings(std::string(std::istreambuf_iterator<char>(in), {})).values;
    }
    // Both keys, as the file holds them; the two must always agree.
    int StoredAnswer() const {
        const eng::SettingValues values = FileValues();
        const int answer = eng::IntValue(values, "GDPR");
        EXPECT_EQ(eng::IntValue(values, "gdpr"), answer) << "the two keys disagree";
        return answer;
    }

    Menu& menu() const { return run->menu(); }
    LocalAdsService& Ads() const { return *run->engine.FindObjectOfType<LocalAdsService>(); }
    AutoFade& Fader() const { return *AutoFade::inst; }
    bool Asking() const { return menu().consent.gdprOb->ActiveSelf(); }
    bool Confirming() const { return menu().consent.gdprOb2->ActiveSelf(); }
    std::string Switch() const { return menu().consent.gdprText->text; }
    int Clicks() const { return platform->Audio().CountOneShots("click"); }
    // Pop-ups and panels that open over the screens, counted where they stand in view.
    int PopUpsInView() const {
        const auto inView = [&](int screen) {
            const eng::GameObject& panel = run->Screen(screen);
            return panel.ActiveSelf() && std::abs(panel.localPosition.x) < 1;
        };
        return Asking() + Confirming() + inView(MenuNavigation::kPopUp) + inView(MenuNavigation::kOtherGames) +
               inView(MenuNavigation::kRatingPanel);
    }
    // Whether the last ad request of the run asked for non-personalised ads.
    bool LastRequestNonPersonalised() const {
        const auto& requests = Ads().Requests();
        EXPECT_FALSE(requests.empty());
        return !requests.empty() && requests.back().request.extras.contains("npa");
    }
    void AskForAnAd() const { Fader()._ad->LoadPageAd(true); }

    void TwoFingerTap(eng::Vec2 at) {
        run->engine.input.Push({0, eng::PointerAction::Down, at});
        run->engine.input.Push({1, eng::PointerAction::Down, at});
        run->Frame();
        run->engine.input.Push({0, eng::PointerAction::Up, at});
        run->engine.input.Push({1, eng::PointerAction::Up, at});
        run->Frame();
    }

    // From the tutorial offer to the main menu with SKIP, the promotion closed first.
    void Skip() {
        menu_screens::ReachTutorialOffer(*run);
        run->TapAndSettle("Click_CloseObject(pop-up)");
        run->Tap("SKIP FOR NOW");
    }

    fs::path folder;
    std::unique_ptr<eng::HeadlessPlatform> platform;
    std::unique_ptr<MenuHarness> run;
};

TEST_F(Consent, TheFirstLaunchAsksThreeQuartersOfASecondAfterSkipAndAcceptingStoresOneForBoth) {
    Launch();
    Skip();
    EXPECT_EQ(Switch(), "Targeted Ads On");
    for (const LocalAdsService::Request& r : Ads().Requests()) EXPECT_TRUE(r.request.extras.empty());
    EXPECT_FALSE(Fader().isGDRPDone);
    run->Seconds(0.7f);
    EXPECT_FALSE(Asking());
    run->Seconds(0.1f);
    EXPECT_TRUE(Asking());
    const int clicks = Clicks();
    run->TapAndSettle("OK, GOT IT");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(StoredAnswer(), 1);
    EXPECT_EQ(Ads().VideoNetworkConsent(), true);
    EXPECT_EQ(Switch(), "Targeted Ads On");

    Launch();
    EXPECT_EQ(Ads().VideoNetworkConsent(), true);  // told again at start-up
    Skip();
    run->Seconds(2);
    EXPECT_FALSE(Asking());
}

TEST_F(Consent, AMenuEnteredAtTheMainMenuAsksAtOnce) {
    Launch();
    MenuHarness::ForgetCompetitions();
    Competition().isMenu = true;  // back from the tutorial
    run->Open();
    EXPECT_TRUE(Asking());
    EXPECT_EQ(PopUpsInView(), 1);
}

TEST_F(Consent, SwitchingOffAsksFirstAndDecliningChangesNothing) {
    Launch();
    menu_screens::ReachMainMenu(*run);
    const int clicks = Clicks();
    run->TapAndSettle("Click_GDPR(1)");
    EXPECT_TRUE(Confirming());
    run->TapAndSettle("KEEP THEM ON");
    EXPECT_FALSE(Confirming());
    EXPECT_EQ(StoredAnswer(), 1);
    EXPECT_EQ(Switch(), "Targeted Ads On");
    AskForAnAd();
    EXPECT_FALSE(LastRequestNonPersonalised());

    run->TapAndSettle("Click_GDPR(1)");
    run->TapAndSettle("SWITCH OFF");
    EXPECT_FALSE(Confirming());
    EXPECT_EQ(StoredAnswer(), 2);
    EXPECT_EQ(Fader().GDPRint, 2);
    EXPECT_EQ(Switch(), "Targeted Ads Off");
    EXPECT_EQ(Ads().VideoNetworkConsent(), false);
    AskForAnAd();
    EXPECT_TRUE(LastRequestNonPersonalised());
    EXPECT_EQ(Clicks(), clicks);
}

TEST_F(Consent, SwitchingBackOnStoresOneAtOnceWithoutAPopUp) {
    WriteFile("tryvaro-settings 1\nGDPR=2\ngdpr=2\n");
    Launch();
    menu_screens::ReachMainMenu(*run);
    EXPECT_EQ(Switch(), "Targeted Ads Off");
    run->TapAndSettle("Click_GDPR(1)");
    EXPECT_EQ(PopUpsInView(), 0);
    EXPECT_EQ(StoredAnswer(), 1);
    EXPECT_EQ(Switch(), "Targeted Ads On");
    EXPECT_EQ(Ads().VideoNetworkConsent(), true);
    AskForAnAd();
    EXPECT_FALSE(LastRequestNonPersonalised());
}

TEST_F(Consent, EveryLaunchTellsTheAdsTheStoredAnswerAgain) {
    // The second key is put right from the first, whatever it held.
    for (const char* file : {"tryvaro-settings 1\nGDPR=2\ngdpr=2\n", "tryvaro-settings 1\nGDPR=2\n",
                             "tryvaro-settings 1\nGDPR=2\ngdpr=1\n"}) {
        SCOPED_TRACE(file);
        WriteFile(file);
        Launch();
        run->Frame();
        EXPECT_EQ(Ads().VideoNetworkConsent(), false);
        EXPECT_EQ(StoredAnswer(), 2);
        // The launch's first interstitial and the banner already ask for non-personalised ads.
        ASSERT_EQ(Ads().Requests().size(), 2u);
        for (const LocalAdsService::Request& r : Ads().Requests()) EXPECT_EQ(r.request.extras.at("npa"), "1");
        Skip();
        run->Seconds(2);
        EXPECT_FALSE(Asking());
    }
}

// However a file holding a refusal is damaged, the game never takes it for consent: a refusal that
// still reads is told to the ads again at start-up, one that no longer reads is asked for again,
// and every ad request stays non-personalised meanwhile.
TEST_F(Consent, ADamagedFileNeverTurnsARefusalIntoConsent) {
    struct Case {
        std::string file;
        bool refusalReads;
    };
    for (const Case& c : {
             Case{"tryvaro-settings 1\nGDPR=2\ngdpr=2\ntheme=dark\n", true},
             Case{"tryvaro-settings 1\nGDPR=2\ngdpr=2\nGD", true},
             Case{"tryvaro-settings 1\nGDPR=2 \ngdpr=2\n", true},
             Case{"tryvaro-settings 9\nGDPR=2\ngdpr=2\n", true},
             Case{"tryvaro-settings 1\ngdpr=2\nGDPR=", false},
             Case{"tryvaro-settings 1\nGDPR=99999999999\ngdpr=2\n", false},
             Case{"tryvaro-settings 1\nGDPR=dark\ngdpr=2\n", false},
         }) {
        SCOPED_TRACE(c.file);
        WriteFile(c.file);
        Launch();
        run->Frame();
        EXPECT_EQ(Ads().VideoNetworkConsent(), c.refusalReads ? std::optional(false) : std::nullopt);
        for (const LocalAdsService::Request& r : Ads().Requests()) EXPECT_TRUE(r.request.extras.contains("npa"));
        Skip();
        run->Seconds(1);
        EXPECT_EQ(Asking(), !c.refusalReads);
        AskForAnAd();
        EXPECT_TRUE(LastRequestNonPersonalised());
    }
}

// A stored "GDPR" of 3 or more, or below 0, counts as answered: the question is not asked again,
// and the switch shows and changes what the ads were last told ("gdpr").
TEST_F(Consent, AStoredAnswerOutsideTheRangeCountsAsAnsweredAndTheSwitchStillWorks) {
    for (const int stored : {3, 99, INT_MAX, -1, INT_MIN}) {
        SCOPED_TRACE(stored);
        WriteFile("tryvaro-settings 1\nGDPR=" + std::to_string(stored) + "\n");
        Launch();
        EXPECT_FALSE(Ads().VideoNetworkConsent().has_value());  // nothing to re-assert
        Skip();
        run->Settle();
        EXPECT_FALSE(Asking());
        EXPECT_EQ(Switch(), "Targeted Ads On");
        run->TapAndSettle("Click_GDPR(1)");
        ASSERT_TRUE(Confirming());
        run->TapAndSettle("SWITCH OFF");
        EXPECT_EQ(StoredAnswer(), 2);
        EXPECT_EQ(Switch(), "Targeted Ads Off");
    }
    WriteFile("tryvaro-settings 1\nGDPR=7\ngdpr=2\n");
    Launch();
    menu_screens::ReachMainMenu(*run);
    EXPECT_EQ(Switch(), "Targeted Ads Off");
    run->TapAndSettle("Click_GDPR(1)");
    EXPECT_EQ(StoredAnswer(), 1);
    EXPECT_EQ(Switch(), "Targeted Ads On");
}

TEST_F(Consent, BeforeTheQuestionIsAnsweredTheSwitchDoesNothing) {
    Launch();
    Skip();
    run->Seconds(0.3f);
    ASSERT_TRUE(run->TapWherever("Click_GDPR(1)"));
    EXPECT_FALSE(Confirming());
    EXPECT_EQ(StoredAnswer(), 0);
    run->Settle();
    EXPECT_TRUE(Asking());
}

TEST_F(Consent, PanelsOpenedDuringTheWaitStepAsideForTheQuestion) {
    for (const char* opened : {"MORE GAMES", "RATE US"}) {
        SCOPED_TRACE(opened);
        Launch();
        Skip();
        run->Seconds(0.3f);
        // Tapped while the main menu slides in, before the question comes.
        ASSERT_TRUE(run->TapWherever(opened));
        run->Seconds(0.5f);
        EXPECT_TRUE(Asking());
        run->Settle();
        EXPECT_TRUE(Asking());
        EXPECT_EQ(PopUpsInView(), 1);
    }
}

TEST_F(Consent, RepeatedTapsLeaveOnePopUpTheKeysEqualAndNoClick) {
    Launch();
    Skip();
    // SKIP again while the screens slide: the question still comes once.
    ASSERT_TRUE(run->TapWherever("SKIP FOR NOW"));
    run->Settle();
    ASSERT_TRUE(Asking());
    const int clicks = Clicks();
    // Two fingers on OK in the same frame.
    const auto ok = tryvaro::FindMenuButton(run->engine, "OK, GOT IT");
    ASSERT_TRUE(ok);
    TwoFingerTap(ok->tap);
    EXPECT_EQ(PopUpsInView(), 0);
    EXPECT_EQ(StoredAnswer(), 1);

    // The switch hammered: the confirmation opens once and covers it.
    run->Frame();
    const auto toggleButton = tryvaro::FindMenuButton(run->engine, "Click_GDPR(1)");
    ASSERT_TRUE(toggleButton);
    const eng::Vec2 toggle = toggleButton->tap;
    for (int i = 0; i < 4; ++i) {
        run->Press(toggle);
        run->Release(toggle);
    }
    EXPECT_TRUE(Confirming());
    EXPECT_EQ(PopUpsInView(), 1);
    const auto off = tryvaro::FindMenuButton(run->engine, "SWITCH OFF");
    ASSERT_TRUE(off);
    TwoFingerTap(off->tap);
    EXPECT_EQ(PopUpsInView(), 0);
    EXPECT_EQ(StoredAnswer(), 2);
    EXPECT_EQ(Switch(), "Targeted Ads Off");
    EXPECT_EQ(Clicks(), clicks);
}

TEST_F(Consent, WithoutASettingsFolderTheAnswerLastsForTheRun) {
    run.reset();
    platform = std::make_unique<eng::HeadlessPlatform>(540, 960);
    run = std::make_unique<MenuHarness>(*platform);
    menu_screens::ReachMainMenu(*run);
    EXPECT_EQ(run->engine.settings.GetInt("GDPR"), 1);
    EXPECT_TRUE(run->engine.settings.Path().empty());
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
