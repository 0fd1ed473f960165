// Picking the user's team and the opponent from the grids, and the competition each pick sets up.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/UiImage.h"
#include "records/Records.h"
#include "teams/Competitions.h"
#include "teams/MatchKits.h"
#include "teams/Teams.h"
#include "tests/menu/MenuTest.h"

namespace {

using Pick = MenuTest;

// A read-only view of the competition record, so a check cannot change it by mistake.
const CompetitionState& Record() { return Competition(); }

// Looks at the first image alone and needs the list to hold at least one.
eng::Color ShirtColour(const std::vector<eng::Ref<eng::UiImage>>& shirts) { return shirts.front()->color; }

// The catalogue numbers that the buttons calling `handler` pass, e.g. "TeamClick1".
std::set<int> Offered(const MenuHarness& m, const std::string& handler) {
    // Buttons count whether or not they are in view, so grids waiting aside can be read too. The
    // bracket in the prefix keeps "TeamClick" from matching "TeamClick1(2)". For "TeamClick3(19)"
    // the rest after the bracket is "19)", and stoi stops at the bracket and gives 19.
    std::set<int> numbers;
    for (const tryvaro::MenuButton& b : tryvaro::MenuButtons(m.engine))
        if (b.name.rfind(handler + "(", 0) == 0) numbers.insert(std::stoi(b.name.substr(handler.size() + 1)));
    return numbers;
}

TEST_F(Pick, GridsOfferOnlyTheNationsEachModeAllows) {
    // No grid needs to be opened: all of them are read from the first screen of the visit.
    menu_screens::ReachTutorialOffer(m);
    EXPECT_EQ(Offered(m, "TeamClick1"), (std::set<int>{1, 16, 8, 2, 15, 17}));
    EXPECT_EQ(Offered(m, "TeamClick2"), (std::set<int>{10, 0, 5, 11}));
    std::set<int> pooled;
    for (int n = 0; n < 20; ++n) pooled.insert(n);
    EXPECT_EQ(Offered(m, "TeamClick3"), pooled);
    const std::set<int> hosts = Offered(m, "LionsOpp");
    EXPECT_GE(hosts.size(), 2u);
    EXPECT_FALSE(hosts.contains(Competitions::kLionsNumber));
}

TEST_F(Pick, QuickMatchPicksTheUsersTeamAndTheOpponent) {
    menu_screens::ReachQuickMatch(m);
    m.TapAndSettle("YOUR TEAM");
    EXPECT_TRUE(InView(Nav::kTeamGrid));
    EXPECT_EQ(menu().picks.teamGridTitle->text, "CHOOSE YOUR TEAM");
    // isTeam and isEnemy remember which side the grid is picking for, as one grid serves both. The
    // pick clears them, which is checked at the end.
    EXPECT_TRUE(menu().picks.isTeam);
    m.TapAndSettle("ENG");
    EXPECT_TRUE(InView(Nav::kQuickMatch));
    EXPECT_EQ(PlaceOf(Nav::kTeamGrid), Place::Left);
    EXPECT_EQ(Selection().teamName, "ENG");
    // England's white is written grey, but its shirt is white.
    EXPECT_EQ(menu().picks.friendlyShirt1->text, "<color=#CCCCCCff>ENG\nStrength 3\nSpeed 3\nKicker 3</color>");
    EXPECT_EQ(ShirtColour(menu().picks.teamShirts), eng::Color::White());

    m.TapAndSettle("OPPONENT");
    EXPECT_EQ(menu().picks.teamGridTitle->text, "CHOOSE OPPONENT");
    m.TapAndSettle("WAL");
    EXPECT_EQ(Selection().enemyName, "WAL");
    EXPECT_EQ(menu().picks.scoreColorEnemy, "EA1C1C");
    EXPECT_EQ(menu().picks.friendlyShirt2->text, "<color=#EA1C1Cff>WAL\nStrength 2\nSpeed 3\nKicker 2</color>");
    // The same colour as the text's hex code: EA is 234 and 1C is 28.
    EXPECT_EQ(ShirtColour(menu().picks.enemyShirts), eng::Color32(234, 28, 28, 255).ToColor());
    EXPECT_EQ(Selection().teamName, "ENG");
    EXPECT_FALSE(menu().picks.isTeam || menu().picks.isEnemy);
    EXPECT_TRUE(Record().isMenu2);
    EXPECT_FALSE(Record().isTourn || Record().is6Nat || Record().isRC);
}

// From ENG against WAL, choosing WAL as the user's team gives WAL against ENG. Choosing WAL as the
// opponent then turns it back. The shirt texts are checked as well as the selection, since both
// must follow the swap.
TEST_F(Pick, PickingTheOtherSidesNationForAQuickMatchSwapsTheSides) {
    menu_screens::ReachQuickMatch(m);
    m.TapAndSettle("YOUR TEAM");
    m.TapAndSettle("ENG");
    m.TapAndSettle("OPPONENT");
    m.TapAndSettle("WAL");
    m.TapAndSettle("YOUR TEAM");
    m.TapAndSettle("WAL");
    EXPECT_EQ(Selection().teamName, "WAL");
    EXPECT_EQ(Selection().enemyName, "ENG");
    EXPECT_NE(menu().picks.friendlyShirt2->text.find("ENG"), std::string::npos);
    m.TapAndSettle("OPPONENT");
    m.TapAndSettle("WAL");
    EXPECT_EQ(Selection().teamName, "ENG");
    EXPECT_EQ(Selection().enemyName, "WAL");
    EXPECT_NE(menu().picks.friendlyShirt1->text.find("ENG"), std::string::npos);
}

TEST_F(Pick, WorldCupPickSetsUpThePoolAndDrawsAnOpponentFromIt) {
    menu_screens::ReachWorldCupGrid(m);
    EXPECT_EQ(menu().picks.teamGridTitle->text, "WORLD CUP");
    m.TapAndSettle("ENG");
    EXPECT_TRUE(InView(Nav::kCompetitionMatch));
    EXPECT_TRUE(InView(Nav::kSharedPanel));
    EXPECT_EQ(Selection().teamName, "ENG");
    // The drawn opponent is taken out of tournPath, which keeps the other three. Putting it back
    // and sorting gives the same four numbers whichever was drawn.
    std::vector<int> pool(Record().tournPath.begin(), Record().tournPath.end());
    pool.push_back(Selection().enemyNumber);
    std::sort(pool.begin(), pool.end());
    EXPECT_EQ(pool, (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(menu().picks.belowShirt1->text, "0 won : 0 lost");
    // The tag is 17 characters long: 8 for "<color=#", 8 for the digits and 1 for the closing
    // bracket. The name must therefore come first in the visible text.
    EXPECT_EQ(menu().picks.shirt2->text.find(Selection().enemyName), 17u);  // after "<color=#RRGGBBff>"
}

TEST_F(Pick, LeaguePicksSetUpTheLeagueWithAFreshTable) {
    struct LeagueCase {
        const char* mode;
        const char* pick;
        const char* team;
        int grid;
    };
    for (const LeagueCase c : {LeagueCase{"SIX NATIONS", "WAL", "WAL", Nav::kSixNationsGrid},
                               LeagueCase{"RUGBY CHAMPIONSHIP", "NZL", "NZL", Nav::kChampionshipGrid}}) {
        SCOPED_TRACE(c.mode);
        menu_screens::ReachCompetitions(m);
        // Planted after ReachCompetitions, which begins by forgetting the competitions, and before
        // the pick that has to clear it. Number 10 is New Zealand, so it is the second case, with
        // NZL as the user's team, that would show a leftover win below the shirt.
        Selection().tourn6Wins[10] = 3;  // left over from an earlier league
        m.TapAndSettle(c.mode);
        m.TapAndSettle(c.pick);
        EXPECT_EQ(PlaceOf(c.grid), Place::Left);
        EXPECT_TRUE(InView(Nav::kCompetitionMatch));
        EXPECT_EQ(Selection().teamName, c.team);
        EXPECT_NE(Selection().enemyNumber, Selection().teamNumber);
        const auto& table = Record().tourn6All;
        // The opponent has to come from the league's own table, not just differ from the user's
        // team.
        EXPECT_NE(std::find(table.begin(), table.end(), Selection().enemyNumber), table.end());
        EXPECT_EQ(menu().picks.belowShirt1->text, "0 won : 0 drawn : 0 lost");
        EXPECT_EQ(menu().picks.belowShirt2->text, "0 won : 0 drawn : 0 lost");
        // Alpha is set to 1 because the shirt is expected fully opaque, whatever alpha the kit
        // colour has.
        EXPECT_EQ(ShirtColour(menu().picks.enemyShirts), MatchKits::EnemyShirt().ToColor().WithAlpha(1));
    }
}

TEST_F(Pick, BackingOutOfAGridForgetsThePendingPick) {
    menu_screens::ReachQuickMatch(m);
    m.TapAndSettle("YOUR TEAM");
    // Leaves the grid while it still waits for the user's team. The World Cup uses the same grid,
    // so a request left pending could take SCO as a quick match pick and bring that screen back in
    // place of the fixture.
    m.TapAndSettle("BackClick(6)");
    m.TapAndSettle("COMPETITIONS");
    m.TapAndSettle("WORLD CUP");
    m.TapAndSettle("SCO");
    EXPECT_TRUE(InView(Nav::kCompetitionMatch));
    EXPECT_EQ(PlaceOf(Nav::kQuickMatch), Place::Right);
    // Three left in the path means that a pool was set up and an opponent drawn from it.
    EXPECT_EQ(Record().tournPath.size(), 3u);
}

TEST_F(Pick, LionsTourStartsAtNilAllAndAQuickMatchAfterItLeavesTheLions) {
    menu_screens::ReachLionsOpponent(m);
    Selection().lionsWins = 1;  // a tour abandoned half-way
    m.TapAndSettle("LionsOpp(5)");
    EXPECT_EQ(Selection().teamName, "B&I");
    EXPECT_EQ(Selection().enemyName, "RSA");
    // The count and the text on the screen are checked apart, as resetting one does not prove the
    // other was redrawn.
    EXPECT_EQ(Selection().lionsWins, 0);
    EXPECT_EQ(menu().picks.lionsWinText->text, "0");
    EXPECT_EQ(menu().picks.lionsLossText->text, "0");
    // South Africa's green and the Lions' red look alike to protanopes: the hosts wear off-white.
    EXPECT_EQ(menu().picks.shirtLionsOpp->text, "<color=#FAFAF7ff>RSA\nStrength 2\nSpeed 3\nKicker 2</color>");
    EXPECT_EQ(menu().picks.scoreColorTeam, "EA1C1C");

    m.TapAndSettle("QUIT");
    m.TapAndSettle("QUICK MATCH");
    // The Lions do not carry over into a quick match: the user's side becomes number 10, New
    // Zealand.
    EXPECT_EQ(Selection().teamNumber, 10);
    EXPECT_EQ(menu().picks.friendlyShirt1->text, "<color=#323232ff>NZL\nStrength 3\nSpeed 3\nKicker 3</color>");
    EXPECT_TRUE(InView(Nav::kQuickMatch));
}

// The side that replaces the Lions is New Zealand in the test above, but here New Zealand is
// already the opponent left by the tour. The checks ask for some other nation without naming it,
// and for shirt texts that agree with the selection.
TEST_F(Pick, AQuickMatchAfterALionsTourOfNewZealandIsNotNewZealandAgainstItself) {
    menu_screens::ReachLionsOpponent(m);
    m.TapAndSettle("LionsOpp(10)");
    ASSERT_EQ(Selection().enemyName, "NZL");
    m.TapAndSettle("QUIT");
    m.TapAndSettle("QUICK MATCH");
    EXPECT_NE(Selection().teamName, Selection().enemyName);
    EXPECT_NE(Selection().teamName, "B&I");
    EXPECT_NE(menu().picks.friendlyShirt1->text.find(Selection().teamName), std::string::npos);
    EXPECT_NE(menu().picks.friendlyShirt2->text.find("NZL"), std::string::npos);
}

}  // namespace
