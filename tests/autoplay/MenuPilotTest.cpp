// The bot's rule for leading on in the menu, on the real menu scene reached tap by tap: whatever
// screen taps that were not its own leave it on, and however far into its plan it had got, it
// presses a button that leads on towards its match (and never waits on a screen for ever); out
// of a tutorial it was not sent to; and into a practice and back out of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "autoplay/Fingers.h"
#include "autoplay/MenuButtons.h"
#include "autoplay/MenuPilot.h"
#include "autoplay/MenuPlan.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/MatchHud.h"
#include "match/MatchStats.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/Records.h"
#include "tests/autoplay/BotRun.h"
#include "tests/menu/MenuHarness.h"
#include "tests/menu/MenuScreens.h"
#include "tutorial/TutPlayer.h"

namespace {

using Reach = void (*)(MenuHarness&);

namespace screens {
using namespace menu_screens;

// The first visit's pop-up closed, the tutorial offer waits for an answer.
void TutorialOfferAnswered(MenuHarness& m) {
    ReachTutorialOffer(m);
    m.TapAndSettle("Click_CloseObject(pop-up)");
}
// The targeted-ads question comes up over the main menu on the first way from the offer.
void ConsentQuestion(MenuHarness& m) {
    TutorialOfferAnswered(m);
    m.TapAndSettle("SKIP FOR NOW");
}
// The consent switch asks before it turns targeted ads off.
void ConsentConfirmation(MenuHarness& m) {
    ReachMainMenu(m);
    m.TapAndSettle("Click_GDPR(1)");
}
// The third of the five tips.
void LaterTipsPage(MenuHarness& m) {
    ReachTips(m);
    m.TapAndSettle("NEXT TIP");
    m.TapAndSettle("NEXT TIP");
}
void RugbyChampionshipGrid(MenuHarness& m) {
    ReachCompetitions(m);
    m.TapAndSettle("RUGBY CHAMPIONSHIP");
}

}  // namespace screens

struct PilotCase {
    const char* screen;
    Reach reach;
    const char* mode;
    size_t stepsTaken;  // of the plan's launch, before the taps carried the bot here
    const char* press;
};

constexpr size_t kAll = 99;  // the whole launch: the bot has kicked off once

const PilotCase kCases[] = {
    // Pop-ups first, wherever they show.
    {"first visit's pop-up", menu_screens::ReachTutorialOffer, "quick", 0, "Click_CloseObject(pop-up)"},
    {"consent question", screens::ConsentQuestion, "quick", 1, "Click_GDPR(0)"},
    {"consent confirmation", screens::ConsentConfirmation, "quick", 2, "Click_GDPR_2(0)"},
    {"rating card", menu_screens::ReachRating, "quick", 2, "SeeRate(0)"},
    {"other games", menu_screens::ReachOtherGames, "quick", 2, "SeeGames(0)"},
    // On the plan: the next step the screen offers, however many the taps skipped.
    {"tutorial offer", screens::TutorialOfferAnswered, "quick", 0, "SkipClick"},
    {"main menu", menu_screens::ReachMainMenu, "quick", 0, "QuickClick"},
    {"quick match, main menu skipped", menu_screens::ReachQuickMatch, "quick", 1, "ReadyClick(7)"},
    {"tips, straight from the offer", menu_screens::ReachTips, "quick", 0, "PlayClick"},
    {"a later tips page", screens::LaterTipsPage, "quick", 1, "PlayClick"},
    {"main menu, six-nations plan", menu_screens::ReachMainMenu, "six-nations", 1, "TournClick"},
    {"main menu, tutorial plan", menu_screens::ReachMainMenu, "tutorial", 0, "TutClick"},
    {"main menu, practice plan", menu_screens::ReachMainMenu, "practice", 1, "PracClick"},
    {"tips, practice plan", menu_screens::ReachTips, "practice", 1, "Back2Click"},
    // Taken back: the last step behind that the screen offers.
    {"main menu, after the quick match's screen", menu_screens::ReachMainMenu, "quick", 3, "QuickClick"},
    {"main menu, back from the match", menu_screens::ReachMainMenu, "quick", kAll, "QuickClick"},
    {"main menu, out of a competition", menu_screens::ReachMainMenu, "six-nations", kAll, "TournClick"},
    // Between matches, a competition's rounds.
    {"league table, between rounds", menu_screens::ReachLeagueTable, "six-nations", kAll, "TableClick"},
    {"next fixture, between rounds", menu_screens::ReachCompetitionMatch, "six-nations", kAll, "ReadyClick(9)"},
    {"Lions tour, between tests", menu_screens::ReachLionsTour, "lions", kAll, "ReadyClick(14)"},
    // Off the plan: back towards the main menu.
    {"competitions menu", menu_screens::ReachCompetitions, "quick", 2, "BackClick(3)"},
    {"World Cup grid", menu_screens::ReachWorldCupGrid, "quick", 2, "BackClick(6)"},
    {"Six Nations grid", menu_screens::ReachSixNationsGrid, "quick", 2, "BackClick(4)"},
    {"Rugby Championship grid", screens::RugbyChampionshipGrid, "six-nations", 3, "BackClick(5)"},
    {"competition fixture", menu_screens::ReachCompetitionMatch, "quick", 2, "BackClick(9)"},
    {"league table", menu_screens::ReachLeagueTable, "quick", kAll, "TableClick"},
    {"Lions hosts", menu_screens::ReachLionsOpponent, "quick", 2, "BackClick(13)"},
    {"Lions tour", menu_screens::ReachLionsTour, "tournament", 2, "BackClick(14)"},
    {"quick match, six-nations plan", menu_screens::ReachQuickMatch, "six-nations", 2, "BackClick(7)"},
    {"tips, tutorial plan", menu_screens::ReachTips, "tutorial", 1, "Back2Click"},
};

TEST(MenuPilot, LeadsOnFromEveryScreenTheTapsCanLeaveItOn) {
    for (const PilotCase& c : kCases) {
        SCOPED_TRACE(std::string(c.screen) + ", " + c.mode + " plan");
        eng::Log::Clear();
        eng::HeadlessPlatform platform(540, 960);
        MenuHarness m(platform);
        c.reach(m);
        MenuPlan plan;
        ASSERT_FALSE(MenuPlan::Make(c.mode, MenuPlan::kAnyNation, MenuPlan::kAnyNation, plan));
        const size_t taken = std::min(c.stepsTaken, plan.launch.size());
        MenuPilot pilot(plan);
        for (size_t step = 0; step < taken; ++step) pilot.Pressed({.button = {}, .step = step});

        eng::Random random(3);
        const std::optional<MenuPilot::Choice> choice = pilot.Choose(tryvaro::MenuButtons(m.engine), random);
        ASSERT_TRUE(choice) << "the bot waits for ever";
        EXPECT_EQ(choice->button.name, c.press);
        EXPECT_TRUE(choice->button.tappable);
        EXPECT_FALSE(pilot.Failure()) << *pilot.Failure();
    }
}

// Sent to a match, the bot taps the welcome text away and SKIPs the lessons, then finds its way
// from the menu to the kick-off.
TEST(MenuPilot, LeavesATutorialItWasNotSentToForItsMatch) {
    MenuPlan plan;
    ASSERT_FALSE(MenuPlan::Make("quick", MenuPlan::kAnyNation, MenuPlan::kAnyNation, plan));
    bottest::BotRun run({.seed = 4, .plan = plan, .scene = "tutorial"});
    constexpr int kCap = testsupport::FramesIn(60);  // a minute: the lessons alone take longer
    while (run.frames < kCap && run.engine.SceneName() != "level") run.Frame();
    EXPECT_EQ(run.engine.SceneName(), "level");
    EXPECT_TRUE(TutPlayer::tutorialTally.isFinished);
    EXPECT_EQ(TutPlayer::tutorialTally.lessonsPassed, 0);
    EXPECT_FALSE(run.bot->MenuFailure());
}

// Sent to practice, the bot taps its way there from the splash, plays its tries with their
// conversions, passing on the way, where no opponent stands, and goes back to the main menu by the practice's own
// button, as a player would: practice never ends by itself.
TEST(MenuPilot, TakesAPracticeFromTheSplashAndLeavesItByItsButton) {
    MenuPlan plan;
    ASSERT_FALSE(MenuPlan::Make("practice", MenuPlan::kAnyNation, MenuPlan::kAnyNation, plan));
    bottest::BotRun run({.seed = 5, .plan = plan, .scene = "splash"});
    constexpr int kCap = testsupport::FramesIn(300);
    bool played = false;
    std::optional<bool> lastTapOnExit;  // the bot's last tap in the practice, on its exit button?
    while (run.frames < kCap && !(played && run.engine.SceneName() == "menu")) {
        run.Frame();
        const GameManager* match = GameManager::Current();
        if (run.engine.SceneName() != "level" || !match) continue;
        ASSERT_TRUE(Match().isPractice) << "the bot's plan leads to practice, not a match";
        played = played || Match().isBallInHand;
        for (const eng::Touch& touch : run.engine.input.Touches()) {
            if (touch.phase != eng::TouchPhase::Began || touch.fingerId < Fingers::kFirstId) continue;
            const eng::Vec2 gui{touch.position.x, run.engine.input.ScreenHeight() - touch.position.y};
            lastTapOnExit = MatchHud::Current()->Layout().pracButton.Contains(gui);
        }
    }
    ASSERT_TRUE(played) << "practice play was reached";
    ASSERT_EQ(run.engine.SceneName(), "menu") << "the practice was left";
    EXPECT_EQ(lastTapOnExit, std::optional<bool>(true));
    EXPECT_EQ(MatchStats::counts.tries, MenuPlan::kPracticeTries);
    EXPECT_EQ(MatchStats::counts.conversionsAttempted, MenuPlan::kPracticeTries);
    EXPECT_GT(MatchStats::counts.passes, 0) << "with no one to beat, the bot passes to practise it";
    EXPECT_FALSE(run.bot->MenuFailure());

    // The menu opens at the main menu, where the way to practice is offered again.
    const auto practiceOffered = [&] {
        const auto buttons = tryvaro::MenuButtons(run.engine);
        return std::any_of(buttons.begin(), buttons.end(),
                           [](const tryvaro::MenuButton& b) { return b.tappable && b.name == "PracClick"; });
    };
    for (int frame = 0; frame < testsupport::FramesIn(3) && !practiceOffered(); ++frame) run.Frame();
    EXPECT_TRUE(practiceOffered());
}

}  // namespace
