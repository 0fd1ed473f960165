// The bot in the real menu from launch: every tap it makes lands on a button that was on the
// screen and at rest, in the order its plan asks for, and the picks it makes are the game's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/Fingers.h"
#include "autoplay/MenuButtons.h"
#include "autoplay/MenuPlan.h"
#include "frontend/AutoFade.h"
#include "frontend/Menu.h"
#include "records/Records.h"
#include "teams/Teams.h"
#include "tests/autoplay/BotRun.h"

namespace {

using bottest::BotRun;

// Launch to kick-off takes well under this: the splash, two fades and a handful of slides.
constexpr int kMenuFrameCap = testsupport::FramesIn(60);

MenuPlan PlanFor(const char* mode, int team, int opponent) {
    MenuPlan plan;
    const auto error = MenuPlan::Make(mode, team, opponent, plan);
    EXPECT_FALSE(error) << error.value_or("");
    return plan;
}

// The menu as the bot could see it at the end of a frame.
struct MenuSight {
    std::vector<tryvaro::MenuButton> buttons;
    bool atRest = false;
};

MenuSight Look(const eng::Engine& engine) {
    const Menu* menu = engine.FindObjectOfType<Menu>();
    if (!menu) return {};
    const AutoFade* fader = AutoFade::inst.get();
    return {tryvaro::MenuButtons(engine), !menu->nav.isAnimating && !(fader && fader->IsChangingScene())};
}

// The topmost tappable button under a touch (pixels, origin bottom left), or "" for none.
std::string ButtonUnder(const MenuSight& sight, eng::Vec2 touch, float screenHeight) {
    const eng::Vec2 gui{touch.x, screenHeight - touch.y};
    std::string found;
    for (const tryvaro::MenuButton& button : sight.buttons) {
        const eng::Rect& r = button.rect;
        if (button.tappable && gui.x >= r.x && gui.x <= r.x + r.width && gui.y >= r.y && gui.y <= r.y + r.height)
            found = button.name;
    }
    return found;
}

// Runs from the splash until the bot has started a match, and lists the buttons it tapped.
std::vector<std::string> TapsUntilKickOff(BotRun& run) {
    std::vector<std::string> tapped;
    MenuSight sight;
    while (run.frames < kMenuFrameCap && run.engine.SceneName() != "level") {
        run.Frame();
        for (const eng::Touch& touch : run.engine.input.Touches()) {
            if (touch.phase != eng::TouchPhase::Began || touch.fingerId < Fingers::kFirstId) continue;
            const std::string name = ButtonUnder(sight, touch.position, run.engine.input.ScreenHeight());
            EXPECT_FALSE(name.empty()) << "a tap on no button at frame " << run.frames;
            EXPECT_TRUE(sight.atRest) << "a tap on " << name << " while the menu moved";
            tapped.push_back(name);
        }
        sight = Look(run.engine);
    }
    EXPECT_EQ(run.engine.SceneName(), "level");
    return tapped;
}

TEST(BotMenu, QuickMatchPicksBothSidesThroughTheGridThenPlays) {
    BotRun run({.seed = 3, .plan = PlanFor("quick", 3, 12), .scene = "splash"});
    const auto tapped = TapsUntilKickOff(run);
    // The first visit's pop-up covers the tutorial offer until it is closed; the targeted-ads
    // question comes up over the main menu and is accepted.
    EXPECT_EQ(tapped, (std::vector<std::string>{"Click_CloseObject(pop-up)", "SkipClick", "Click_GDPR(0)", "QuickClick", "TeamClick",
                                                "TeamClick3(3)", "EnemyClick", "TeamClick3(12)", "ReadyClick(7)",
                                                "PlayClick"}));
    EXPECT_EQ(Selection().teamName, "FJI");
    EXPECT_EQ(Selection().enemyName, "TGA");
    EXPECT_FALSE(run.bot->MenuFailure());
}

// Left to choose, the bot picks a nation the screen offers, and the game takes that pick.
TEST(BotMenu, FreeChoicesAreNationsTheScreenOffers) {
    struct Case {
        const char* mode;
        const char* pick;  // the handler of the screen's nation buttons
        bool picksOpponent;
    };
    for (const Case c : {Case{"tournament", "TeamClick3(", false}, Case{"six-nations", "TeamClick1(", false},
                         Case{"rugby-championship", "TeamClick2(", false}, Case{"lions", "LionsOpp(", true}}) {
        SCOPED_TRACE(c.mode);
        BotRun run({.seed = 7, .plan = PlanFor(c.mode, MenuPlan::kAnyNation, MenuPlan::kAnyNation), .scene = "splash"});
        const auto tapped = TapsUntilKickOff(run);
        std::vector<std::string> picks;
        for (const std::string& name : tapped)
            if (name.starts_with(c.pick)) picks.push_back(name);
        ASSERT_EQ(picks.size(), 1u);
        const int number = std::stoi(picks[0].substr(std::string(c.pick).size()));
        const TeamSelection& s = Selection();
        EXPECT_EQ(c.picksOpponent ? s.enemyNumber : s.teamNumber, number);
        EXPECT_EQ(tapped.back(), "PlayClick");
    }
}

TEST(BotMenu, GivesUpWhenTheScreenLacksTheNationAndTapsNoMore) {
    BotRun run({.seed = 3, .plan = PlanFor("lions", MenuPlan::kAnyNation, 7), .scene = "splash"});
    while (run.frames < kMenuFrameCap && !run.bot->MenuFailure()) run.Frame();
    ASSERT_TRUE(run.bot->MenuFailure());
    EXPECT_NE(run.bot->MenuFailure()->find("LionsOpp(7)"), std::string::npos) << *run.bot->MenuFailure();
    for (int frame = 0; frame < 120; ++frame) {
        run.Frame();
        for (const eng::Touch& touch : run.engine.input.Touches())
            EXPECT_LT(touch.fingerId, Fingers::kFirstId) << "a tap after giving up";
    }
    EXPECT_EQ(run.engine.SceneName(), "menu");
}

}  // namespace
