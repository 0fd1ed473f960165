/*
 * Checks the routes that MenuPlan::Make builds from a mode and two nation numbers, with no engine
 * or menu scene running. Make returns an error, or nothing once it has filled the plan passed to
 * it, so success reads as ASSERT_FALSE throughout. Each launch step pairs a screen, named by a
 * button found on it, with the button to press there. The rounds are the presses between a
 * competition's matches, and stay empty for a quick match, the tutorial and practice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/MenuPlan.h"

namespace {

constexpr int kAny = MenuPlan::kAnyNation;

// Keeps just the press of each launch step, in order, so that a whole route compares as one list.
// The screens are dropped, so tests that care about them look at the steps themselves.
std::vector<std::string> Presses(const MenuPlan& plan) {
    std::vector<std::string> presses;
    for (const MenuPlan::Step& step : plan.launch) presses.push_back(step.press);
    return presses;
}

TEST(MenuPlan, TakesOnlyTheNationsEachModeOffers) {
    struct Case {
        const char* mode;
        int team, opponent;
        bool valid;
    };
    // The numbers probe both sides of a limit: a quick match takes 19 and refuses 20, which the
    // lions mode takes as its team. Mode names are case-sensitive, and an empty one is refused.
    for (const Case c : {
             Case{"quick", kAny, kAny, true},
             Case{"quick", 19, 0, true},
             Case{"quick", 20, kAny, false},  // the Lions are not on the team grid
             Case{"quick", 3, 20, false},
             Case{"quick", 3, 3, false},  // one nation against itself
             Case{"quick", -2, kAny, false},
             Case{"tournament", 0, kAny, true},
             Case{"tournament", 3, 4, false},  // its opponents are drawn
             Case{"six-nations", 17, kAny, true},
             Case{"six-nations", 10, kAny, false},
             Case{"rugby-championship", 11, kAny, true},
             Case{"rugby-championship", 2, kAny, false},
             Case{"lions", 20, 10, true},
             Case{"lions", kAny, kAny, true},
             Case{"lions", 10, 5, false},
             Case{"lions", kAny, 21, false},
             Case{"lions", 20, 20, false},
             Case{"practice", kAny, kAny, true},
             Case{"practice", 3, kAny, false},  // practice plays the nation last chosen
             Case{"tutorial", kAny, kAny, true},
             Case{"tutorial", 3, kAny, false},  // no nation is chosen for the lessons
             Case{"tutorial", kAny, 4, false},
             Case{"Quick", kAny, kAny, false},
             Case{"", kAny, kAny, false},
         }) {
        MenuPlan plan;
        const auto error = MenuPlan::Make(c.mode, c.team, c.opponent, plan);
        EXPECT_EQ(!error, c.valid) << c.mode << " " << c.team << " " << c.opponent << ": " << error.value_or("");
        // A refusal must also say why; an empty message would still have counted as an error
        // above.
        if (error) {
            EXPECT_FALSE(error->empty());
        }
    }
}

TEST(MenuPlan, QuickMatchVisitsTheGridOnlyForTheSidesItWasGiven) {
    struct Case {
        int team, opponent;
        std::vector<std::string> presses;
    };
    // Each side given adds two presses, one to open the grid and one to pick from it: 4 presses
    // with neither, 6 with opponent 12, 8 with 3 and 12. The team's pair comes first, and both
    // come before ReadyClick(7).
    for (const Case& c : {
             Case{kAny, kAny, {"SkipClick", "QuickClick", "ReadyClick(7)", "PlayClick"}},
             Case{kAny, 12, {"SkipClick", "QuickClick", "EnemyClick", "TeamClick3(12)", "ReadyClick(7)", "PlayClick"}},
             Case{3, 12,
                  {"SkipClick", "QuickClick", "TeamClick", "TeamClick3(3)", "EnemyClick", "TeamClick3(12)",
                   "ReadyClick(7)", "PlayClick"}},
         }) {
        MenuPlan plan;
        ASSERT_FALSE(MenuPlan::Make("quick", c.team, c.opponent, plan));
        EXPECT_EQ(Presses(plan), c.presses) << c.team << " " << c.opponent;
        EXPECT_TRUE(plan.rounds.empty());
    }
}

TEST(MenuPlan, TheTutorialIsOnePressOnTheFirstScreenOrTheMainMenu) {
    MenuPlan plan;
    ASSERT_FALSE(MenuPlan::Make("tutorial", kAny, kAny, plan));
    // Fatal, because the lines below index both steps.
    ASSERT_EQ(plan.launch.size(), 2u);
    EXPECT_EQ(plan.launch[0].screen, "SkipClick");  // the tutorial offer
    EXPECT_EQ(plan.launch[1].screen, "QuickClick");  // the main menu
    // The two steps are alternatives, not a sequence: whichever of the two screens is showing, the
    // press is the same.
    EXPECT_EQ(Presses(plan), (std::vector<std::string>{"TutClick", "TutClick"}));
    EXPECT_TRUE(plan.rounds.empty());
}

// Practice is one press on the main menu, and only a practice the bot was sent to lasts.
TEST(MenuPlan, PracticeIsOnePressOnTheMainMenuAndLastsItsTries) {
    MenuPlan plan;
    ASSERT_FALSE(MenuPlan::Make("practice", kAny, kAny, plan));
    EXPECT_EQ(Presses(plan), (std::vector<std::string>{"SkipClick", "PracClick"}));
    EXPECT_EQ(plan.launch.back().screen, "QuickClick");  // the main menu
    EXPECT_TRUE(plan.rounds.empty());
    EXPECT_GT(plan.practiceTries, 0);
    for (const char* mode : {"quick", "tournament", "lions", "tutorial"}) {
        // The same plan is filled again while it still holds the practice's tries, so the zero
        // below also shows that Make resets the count.
        ASSERT_FALSE(MenuPlan::Make(mode, kAny, kAny, plan));
        EXPECT_EQ(plan.practiceTries, 0) << mode;
    }
}

TEST(MenuPlan, CompetitionGridsNameTheNationOrLeaveItToTheBot) {
    MenuPlan named, open;
    ASSERT_FALSE(MenuPlan::Make("six-nations", 16, kAny, named));
    ASSERT_FALSE(MenuPlan::Make("six-nations", kAny, kAny, open));
    // Equal lengths let one index walk both launches, which may differ only at the free choice.
    ASSERT_EQ(named.launch.size(), open.launch.size());
    size_t freeChoices = 0;
    for (size_t i = 0; i < open.launch.size(); ++i) {
        if (!open.launch[i].IsFreeChoice()) {
            EXPECT_EQ(open.launch[i].press, named.launch[i].press);
            continue;
        }
        ++freeChoices;
        // A free choice holds only the start of a button's name, with the bracket left open, where
        // a named nation completes it: TeamClick1( against TeamClick1(16).
        EXPECT_EQ(open.launch[i].press, "TeamClick1(");
        EXPECT_EQ(named.launch[i].press, "TeamClick1(16)");
        EXPECT_EQ(open.launch[i].screen, "BackClick(4)");
    }
    EXPECT_EQ(freeChoices, 1u);
    // Between matches a league shows its table before the next fixture.
    EXPECT_EQ(open.rounds, (std::vector<std::string>{"TableClick", "ReadyClick(9)", "PlayClick"}));
}

}  // namespace
