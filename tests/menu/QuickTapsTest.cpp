// Quick taps a new player makes while the screens slide: each route once left the menu with no
// screen in view and no way on, or with two screens at once. Every press that lands during a
// slide is refused whole, so each route ends where the taps made at rest lead.
#include <optional>
#include <string>

#include "autoplay/MenuWatch.h"
#include "records/Records.h"
#include "tests/menu/MenuTest.h"

namespace {

using QuickTaps = MenuTest;

constexpr float kQuickSeconds = 0.15f;  // a second tap this soon after the first: mid-slide
constexpr int kNation = 3;

struct QuickTapRoute {
    const char* name;
    void (*reach)(MenuHarness&);
    const char* first;
    const char* second;      // tapped kQuickSeconds after the first, where it shows
    bool picksANation;       // once the screens rest, a nation of the grid in view is tapped
    int expectedInView;
};

const QuickTapRoute kRoutes[] = {
    {"opponent's shirt, then BACK", menu_screens::ReachQuickMatch, "EnemyClick", "BACK", true, Nav::kQuickMatch},
    {"own shirt, then BACK", menu_screens::ReachQuickMatch, "TeamClick", "BACK", true, Nav::kQuickMatch},
    {"World Cup, then BACK", menu_screens::ReachCompetitions, "WORLD CUP", "BACK", true, Nav::kCompetitionMatch},
    {"World Cup, then Six Nations", menu_screens::ReachCompetitions, "WORLD CUP", "SIX NATIONS", true,
     Nav::kCompetitionMatch},
    {"World Cup, then Rugby Championship", menu_screens::ReachCompetitions, "WORLD CUP", "RUGBY CHAMPIONSHIP", true,
     Nav::kCompetitionMatch},
    {"Lions tour, then the tutorial", menu_screens::ReachMainMenu, "LIONS TOUR", "TUTORIAL", false,
     Nav::kLionsOpponent},
};

TEST_F(QuickTaps, APressDuringASlideNeitherStrandsTheMenuNorDoublesIt) {
    for (const QuickTapRoute& route : kRoutes) {
        SCOPED_TRACE(route.name);
        route.reach(m);
        ASSERT_TRUE(m.Tap(route.first));
        m.Seconds(kQuickSeconds);
        ASSERT_TRUE(menu().nav.isAnimating);
        ASSERT_TRUE(m.TapWherever(route.second));
        m.Settle();
        if (route.picksANation) {
            ASSERT_TRUE(m.TapAndSettle("TeamClick3(" + std::to_string(kNation) + ")"));
        }
        // Long enough for a fade to another scene to have ended.
        m.Seconds(2);
        ASSERT_EQ(m.engine.SceneName(), "menu");
        EXPECT_EQ(MenuWatch::ViewFault(m.engine, menu()), std::nullopt);
        EXPECT_TRUE(InView(route.expectedInView));
    }
}

// The pick lands on the side the route was picking for.
TEST_F(QuickTaps, TheNationPickedAfterARefusedBackTakesTheSideThatWaits) {
    menu_screens::ReachQuickMatch(m);
    m.Tap("EnemyClick");
    m.Seconds(kQuickSeconds);
    m.TapWherever("BACK");
    m.Settle();
    m.TapAndSettle("TeamClick3(" + std::to_string(kNation) + ")");
    EXPECT_EQ(Selection().enemyNumber, kNation);
}

// A nation tapped with no side waiting for it, however that came about, goes back to the main
// menu rather than leaving the bare shared panel.
TEST_F(QuickTaps, ANationWithNoSideWaitingGoesBackToTheMainMenu) {
    menu_screens::ReachWorldCupGrid(m);
    Competition().isTourn = false;
    m.TapAndSettle("TeamClick3(" + std::to_string(kNation) + ")");
    EXPECT_EQ(MenuWatch::ViewFault(m.engine, menu()), std::nullopt);
    EXPECT_TRUE(InView(Nav::kMainMenu));
}

}  // namespace
