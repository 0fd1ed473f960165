// The front end's referee: the rule for a view at rest, and the watch on the real menu, where the
// bot's trip to a match keeps exactly one screen in view and a view broken on purpose is logged.
#include "autoplay/MenuWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "frontend/Menu.h"
#include "tests/autoplay/BotRun.h"

namespace {

using Panels = MenuWatch::Panels;
using Nav = MenuNavigation;

constexpr float kOff = 800;  // a screen slid aside

// Builds a view with nothing in it, every screen present, shown and parked at kOff, then moves the
// listed ones to their x, where 0 is the middle. A case therefore names only the screens that
// matter to it.
Panels Resting(std::vector<std::pair<int, float>> placed) {
    Panels panels;
    for (int screen = 0; screen < Nav::kScreenCount; ++screen)
        panels[static_cast<size_t>(screen)] = {.exists = true, .shown = true, .x = kOff};
    for (const auto& [screen, x] : placed) panels[static_cast<size_t>(screen)].x = x;
    return panels;
}

// The shared panel, the pop-up and the two cards do not count as the one screen in view, and no
// more than one card may lie over it. Positions have some slack: 0.5 and 0.8 still count as the
// middle and -799.5 as aside, on either side, while 450 is neither.
TEST(MenuWatchRule, ExactlyOneScreenFillsAViewAtRest) {
    struct Case {
        const char* what;
        Panels panels;
        std::string fault;  // empty: none
    };
    // In the middle but switched off, so position alone must not make a screen count as in view.
    Panels hiddenMain = Resting({{Nav::kMainMenu, 0}});
    hiddenMain[Nav::kMainMenu].shown = false;
    // Every screen is aside, which at rest would be reported as no screen in view; one moving
    // panel is enough to put off the verdict.
    Panels sliding = Resting({});
    sliding[Nav::kQuickMatch].moving = true;
    Panels missingPanels = Resting({{Nav::kMainMenu, 0}});
    // Its x is 0, the middle, so the case shows that a panel that does not exist is not counted
    // beside the main menu.
    missingPanels[Nav::kTutorialOffer] = {.exists = false, .x = 0};
    const std::vector<Case> cases{
        {"the main menu", Resting({{Nav::kSharedPanel, 0}, {Nav::kMainMenu, 0}}), ""},
        {"a hair short of the middle", Resting({{Nav::kMainMenu, 0.5f}}), ""},
        {"a hair short of aside", Resting({{Nav::kMainMenu, 0}, {Nav::kQuickMatch, -799.5f}}), ""},
        {"the tutorial offer under the first pop-up", Resting({{Nav::kTutorialOffer, 0}, {Nav::kPopUp, 0}}), ""},
        {"the rating card over a screen", Resting({{Nav::kQuickMatch, 0}, {Nav::kRatingPanel, 0}}), ""},
        {"the other games over a screen", Resting({{Nav::kMainMenu, 0}, {Nav::kOtherGames, 0}}), ""},
        {"the league table alone", Resting({{Nav::kLeagueTable, 0}}), ""},
        {"only the header and toolbar", Resting({{Nav::kSharedPanel, 0}}), "Menu: no screen in view"},
        {"only a card", Resting({{Nav::kRatingPanel, 0}}), "Menu: no screen in view"},
        {"a screen left half way", Resting({{Nav::kMainMenu, 0}, {Nav::kTips, 450}}),
         "Menu: screen 8 stopped between its places"},
        {"a hidden screen anywhere", [] {
             Panels p = Resting({{Nav::kMainMenu, 0}});
             // At 300 a shown screen would be stopped between its places; being hidden excuses it.
             p[Nav::kLeagueTable] = {.exists = true, .shown = false, .x = 300};
             return p;
         }(), ""},
        {"the screen in view switched off", hiddenMain, "Menu: no screen in view"},
        {"two screens slid over each other", Resting({{Nav::kMainMenu, 0}, {Nav::kQuickMatch, 0.8f}}),
         "Menu: screens 2, 7 in view at once"},
        {"two cards over one screen",
         Resting({{Nav::kMainMenu, 0}, {Nav::kRatingPanel, 0}, {Nav::kOtherGames, 0}}),
         "Menu: cards 11, 12 over the view at once"},
        {"mid-slide is not judged", sliding, ""},
        {"a screen the scene left out", missingPanels, ""},
    };
    // No fault becomes an empty string, so clean and faulty cases share one comparison.
    for (const Case& c : cases) EXPECT_EQ(MenuWatch::ViewFault(c.panels, kOff).value_or(""), c.fault) << c.what;
}

MenuPlan QuickPlan() {
    MenuPlan plan;
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot stand
    // in a function that returns a plan.
    EXPECT_FALSE(MenuPlan::Make("quick", -1, -1, plan));
    return plan;
}

TEST(MenuWatchRun, TheBotsTripToAMatchIsCleanAndTimed) {
    bottest::BotRun run({.seed = 4, .plan = QuickPlan(), .scene = "splash"});
    // Attached before the first frame, so the watch sees the splash from its start. Its times are
    // negative until the event happens, which is what the loop waits on.
    const MenuWatch& watch = MenuWatch::Attach(run.engine);
    while (run.frames < testsupport::FramesIn(60) && watch.MatchReachedAt() < 0) run.Frame();
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
    EXPECT_GT(watch.SplashLeftAt(), 4.9) << "the splash shows for its five seconds";
    EXPECT_LT(watch.SplashLeftAt(), 8);
    // Also fails when the loop ran out of frames, as the match time is then still negative.
    EXPECT_GT(watch.MatchReachedAt(), watch.SplashLeftAt());
}

TEST(MenuWatchRun, AViewBrokenInTheRealMenuIsLoggedOnce) {
    bottest::BotRun run({.bot = false, .scene = "menu"});
    MenuWatch::Attach(run.engine);
    for (int i = 0; i < 10; ++i) run.Frame();
    // The menu must start without a fault, or the count of exactly one below would prove nothing.
    ASSERT_EQ(eng::Log::ErrorCount(), 0);
    Menu* menu = run.engine.FindObjectOfType<Menu>();
    ASSERT_NE(menu, nullptr);
    // Puts the main menu in the middle while the tutorial offer is already there, giving the two
    // screens, 1 and 2, named in the message.
    menu->nav.guiScreens[Nav::kMainMenu]->localPosition = {};
    for (int i = 0; i < 10; ++i) run.Frame();
    EXPECT_EQ(eng::Log::ErrorCount(), 1) << "logged when it appears, not on every frame";
    EXPECT_TRUE(eng::Log::Contains("Menu: screens 1, 2 in view at once"));
    // Both changes come before the next frame, so one fault gives way to another with no clean
    // view between them, and the new one must still be logged.
    menu->nav.guiScreens[Nav::kMainMenu]->localPosition = menu->nav.guiRight;
    menu->nav.guiScreens[Nav::kTutorialOffer]->SetActive(false);
    run.Frame();
    EXPECT_TRUE(eng::Log::Contains("Menu: no screen in view"));
}

}  // namespace
