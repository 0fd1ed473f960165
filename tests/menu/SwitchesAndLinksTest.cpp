// The sound and music switches, the panels that open over the menu, and the outward links.
#include <algorithm>
#include <string>
#include <vector>

#include "effects/SoundEffectsHelper.h"
#include "frontend/ScrollSnap.h"
#include "tests/menu/MenuTest.h"

namespace {

using SwitchesAndLinks = MenuTest;

// The cast lets callers pass a const platform although Audio() is called on a mutable one; the
// count itself is only read. Tests compare it with a count taken earlier, as the way to a screen
// may have clicked already.
int Clicks(const eng::HeadlessPlatform& platform) {
    return const_cast<eng::HeadlessPlatform&>(platform).Audio().CountOneShots("click");
}

// Exactly one loop must play, so music started twice over fails just as silence does.
bool MusicPlays(eng::HeadlessPlatform& platform) {
    const auto loops = platform.Audio().PlayingLoops();
    return std::count(loops.begin(), loops.end(), "music") == 1;
}

TEST_F(SwitchesAndLinks, SoundOffIsSilentAndSoundOnClicks) {
    menu_screens::ReachMainMenu(m);
    int clicks = Clicks(platform);
    m.Tap("SOUND");
    EXPECT_FALSE(SoundEffectsHelper::isSoundOn);
    EXPECT_TRUE(menu().soundX->ActiveSelf());
    // The tap that turns the sound off must itself be silent, so the switch has to take effect
    // before the click is due. For the same reason the tap that turns it on again is heard, which
    // gives the one extra click at the end.
    EXPECT_EQ(Clicks(platform), clicks);
    m.TapAndSettle("QUICK MATCH");
    EXPECT_EQ(Clicks(platform), clicks);
    m.Tap("SOUND");
    EXPECT_TRUE(SoundEffectsHelper::isSoundOn);
    EXPECT_FALSE(menu().soundX->ActiveSelf());
    EXPECT_EQ(Clicks(platform), clicks + 1);
}

TEST_F(SwitchesAndLinks, MusicSwitchStopsAndRestartsTheMenuMusic) {
    menu_screens::ReachMainMenu(m);
    // Without music playing at the start, the silence after the first tap would prove nothing.
    ASSERT_TRUE(MusicPlays(platform));
    m.Tap("MUSIC");
    EXPECT_FALSE(SoundEffectsHelper::isMusicOn);
    EXPECT_TRUE(menu().musicX->ActiveSelf());
    EXPECT_FALSE(MusicPlays(platform));
    m.Tap("MUSIC");
    EXPECT_TRUE(SoundEffectsHelper::isMusicOn);
    EXPECT_FALSE(menu().musicX->ActiveSelf());
    EXPECT_TRUE(MusicPlays(platform));
}

// A phone may kill the game between two runs: the switches the player left are kept, and the
// next run's sound player starts with them.
TEST_F(SwitchesAndLinks, TheSwitchesAreKeptForTheNextRun) {
    menu_screens::ReachMainMenu(m);
    m.Tap("SOUND");
    m.Tap("MUSIC");
    // The default of -1 tells a switch that was never stored from one stored as off, which is 0.
    EXPECT_EQ(m.engine.settings.GetInt("sound", -1), 0);
    EXPECT_EQ(m.engine.settings.GetInt("music", -1), 0);

    // The stored texts, where a null pointer leaves the setting unwritten, and the switches
    // expected from them.
    struct Case {
        const char* sound;
        const char* music;
        bool soundOn, musicOn;
    };
    // The two mixed cases show that each switch is read from its own setting. With nothing stored,
    // as on a first run, both are on.
    for (const Case c : {Case{"0", "0", false, false}, Case{"1", "0", true, false}, Case{"0", "1", false, true},
                         Case{nullptr, nullptr, true, true}}) {
        // The switches are static and outlive an engine, so without this reset a case could pass
        // on what the previous one left behind.
        SoundEffectsHelper::ResetRecord();
        eng::HeadlessPlatform nextPlatform;
        eng::Engine next(nextPlatform);
        if (c.sound) next.settings.SetText("sound", c.sound);
        if (c.music) next.settings.SetText("music", c.music);
        // The settings must be written before this call, because the sound player takes its
        // starting switches from them.
        SoundEffectsHelper::Ensure(next);
        testsupport::StepFrame(nextPlatform, next);
        EXPECT_EQ(SoundEffectsHelper::isSoundOn, c.soundOn) << (c.sound ? c.sound : "none");
        EXPECT_EQ(SoundEffectsHelper::isMusicOn, c.musicOn) << (c.music ? c.music : "none");
    }
    SoundEffectsHelper::ResetRecord();
}

TEST_F(SwitchesAndLinks, OtherGamesPanelOpensClosesAndLinksEachGame) {
    menu_screens::ReachOtherGames(m);
    EXPECT_TRUE(InView(Nav::kOtherGames));
    // The four cards of the strip, one page each, in the order of their choices.
    const Menu& menu = this->menu();
    // The first two cards are crossed against the field numbers: CGClick(0) opens CGText2 and
    // CGClick(1) opens CGText1.
    const std::vector<std::string> expected{menu.CGText2, menu.CGText1, menu.CGText3, menu.CGText4};
    for (int choice = 0; choice < 4; ++choice) {
        // Puts the card's page in view without a drag: choice 2, for instance, needs the strip at
        // -540.
        m.engine.FindObjectOfType<ScrollSnap>()->gameObject().localPosition.x = -270.f * static_cast<float>(choice);
        m.Frame();  // the card is found where the screen shows it
        ASSERT_TRUE(m.Tap("CGClick(" + std::to_string(choice) + ")"));
    }
    EXPECT_EQ(platform.OpenedUrls(), expected);
    m.Tap("CLOSE");
    EXPECT_FALSE(Shown(Nav::kOtherGames));
}

TEST_F(SwitchesAndLinks, PopUpGameLinkOpensTheFifthGameAndClosesThePopUp) {
    menu_screens::ReachTutorialOffer(m);
    m.Tap("GET IT FREE");
    // The whole list is compared, so a second link opened by the same tap would fail too.
    EXPECT_EQ(platform.OpenedUrls(), std::vector<std::string>{menu().CGText5});
    EXPECT_FALSE(Shown(Nav::kPopUp));
    EXPECT_TRUE(InView(Nav::kTutorialOffer));
}

TEST_F(SwitchesAndLinks, RatingAndPrivacyOpenTheirPages) {
    menu_screens::ReachRating(m);
    m.Tap("RATE NOW");
    m.TapAndSettle("NOT NOW");
    m.Tap("PRIVACY POLICY");
    // The extra parentheses keep the macro from taking the comma inside the braces as the end of
    // its argument.
    EXPECT_EQ(platform.OpenedUrls(), (std::vector<std::string>{menu().RateText, Menu::kPrivacyLink}));
}

TEST_F(SwitchesAndLinks, ALinkThatFailsLogsOneLineAndTheMenuCarriesOn) {
    menu_screens::ReachRating(m);
    platform.failUrls = true;
    m.Tap("RATE NOW");
    // One line in all, and it names the address that failed. It is logged below the level of an
    // error, so the error count stays at zero.
    EXPECT_EQ(eng::Log::Count("Could not open"), 1);
    EXPECT_EQ(eng::Log::Count(menu().RateText), 1);
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
    m.TapAndSettle("NOT NOW");
    EXPECT_EQ(PlaceOf(Nav::kRatingPanel), Place::Right);
    EXPECT_TRUE(m.TapAndSettle("QUICK MATCH"));
}

TEST_F(SwitchesAndLinks, SocialPageFallsBackToTheWebUnlessTheAppOpened) {
    struct SocialCase {
        const char* name;
        bool appOpens;  // the app link switched to another app, pausing this one
        std::vector<std::string> opened;
    };
    const SocialCase cases[] = {
        {"no app", false, {Menu::kSocialAppLink, Menu::kSocialWebLink}},
        {"app opens", true, {Menu::kSocialAppLink}},
    };
    for (const SocialCase& c : cases) {
        SCOPED_TRACE(c.name);
        menu_screens::ReachMainMenu(m);
        // The platform's list keeps growing through both cases, so each one looks only at the
        // links opened after this point.
        const size_t before = platform.OpenedUrls().size();
        m.Tap("FOLLOW US");
        EXPECT_TRUE(menu().isLooking);
        m.Tap("FOLLOW US");  // pressed again while waiting: no second sequence
        if (c.appOpens) {
            // Pausing and resuming at once is enough: the pause is remembered in leftApp until the
            // wait ends, and only then is the web link opened or skipped.
            m.engine.SetPaused(true);
            m.engine.SetPaused(false);
        }
        m.Seconds(Menu::kSocialWaitSeconds + 0.1f);
        EXPECT_FALSE(menu().isLooking);
        // A flag left set here would carry over into the next press.
        EXPECT_FALSE(menu().leftApp);
        const std::vector<std::string> opened(platform.OpenedUrls().begin() + static_cast<long>(before),
                                              platform.OpenedUrls().end());
        EXPECT_EQ(opened, c.opened);
    }
}

TEST_F(SwitchesAndLinks, APauseBeforeTheSocialLinkDoesNotCountAsHavingLeft) {
    menu_screens::ReachMainMenu(m);
    m.engine.SetPaused(true);
    m.engine.SetPaused(false);
    // The earlier pause has set the flag, so the press itself must clear it. Otherwise the end of
    // the wait would take the app for opened and skip the web link, which is expected below.
    EXPECT_TRUE(menu().leftApp);
    m.Tap("FOLLOW US");
    m.Seconds(Menu::kSocialWaitSeconds + 0.1f);
    EXPECT_EQ(platform.OpenedUrls(), (std::vector<std::string>{Menu::kSocialAppLink, Menu::kSocialWebLink}));
}

}  // namespace
