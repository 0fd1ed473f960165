// What a visit of the menu opens at, by the records a match left behind, and what it sets up.
#include <algorithm>
#include <sstream>
#include <string>

#include "effects/SoundEffectsHelper.h"
#include "records/Records.h"
#include "teams/ColourCode.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"
#include "tests/menu/MenuTest.h"

namespace {

using Entry = MenuTest;

// No record is set before this visit, so the offer and the pop-up are what the menu falls back on
// when nothing has been played.
TEST_F(Entry, FirstVisitShowsTheTutorialOfferUnderThePopUpWithEveryOtherScreenParked) {
    m.Open();
    EXPECT_TRUE(InView(Nav::kSharedPanel));
    EXPECT_TRUE(InView(Nav::kTutorialOffer));
    EXPECT_TRUE(InView(Nav::kPopUp));
    // Parked is checked apart from hidden: these screens must wait on a definite side, the grids
    // left and the others right, while the league table and the other games must not show at all.
    for (int screen : {Nav::kSixNationsGrid, Nav::kChampionshipGrid, Nav::kTeamGrid})
        EXPECT_EQ(PlaceOf(screen), Place::Left) << screen;
    for (int screen : {Nav::kMainMenu, Nav::kCompetitionsMenu, Nav::kQuickMatch, Nav::kTips,
                       Nav::kCompetitionMatch, Nav::kRatingPanel, Nav::kLionsOpponent, Nav::kLionsTour})
        EXPECT_EQ(PlaceOf(screen), Place::Right) << screen;
    EXPECT_FALSE(Shown(Nav::kLeagueTable));
    EXPECT_FALSE(Shown(Nav::kOtherGames));
    // The pop-up covers the offer: its buttons take no taps until it is closed.
    EXPECT_FALSE(tryvaro::FindMenuButton(m.engine, "SKIP FOR NOW"));
    // The close button is found by its handler name, as Tap accepts either that or a label.
    // Settling runs 1.1 s of frames, longer than a 0.75 s slide, so the checks below see the menu
    // at rest.
    m.TapAndSettle("Click_CloseObject(pop-up)");
    EXPECT_FALSE(Shown(Nav::kPopUp));
    EXPECT_TRUE(tryvaro::FindMenuButton(m.engine, "SKIP FOR NOW"));
}

TEST_F(Entry, EveryVisitWritesTheStoreLinksAndClearsThePicks) {
    m.Open();
    const Menu& menu = this->menu();
    // With position 0, rfind can match only at the very start, so 0 means the link begins with the
    // prefix and a link holding it further along fails.
    for (const std::string* link : {&menu.CGText1, &menu.CGText2, &menu.CGText3, &menu.CGText4, &menu.CGText5,
                                    &menu.RateText})
        EXPECT_EQ(link->rfind("market://details?id=", 0), 0u) << *link;
    // One leftover flag is enough to fail, since the four are joined by "or".
    EXPECT_FALSE(menu.picks.isTeam || menu.picks.isEnemy || menu.picks.is6Team || menu.picks.isRCTeam);
    EXPECT_EQ(menu.tips.tacCount, 0);
}

// The world behind the screens keeps to the canvas: 19.25 units across the one column of a tall
// screen, and across each of a wide screen's two.
TEST_F(Entry, CameraShowsThePitchsViewWidthAcrossEachColumnOfTheCanvas) {
    struct Shape {
        int width, height;
        // Half the height the camera sees, in world units.
        float size;
    };
    // The height follows from the column's width: 540x960 gives 19.25 * 960 / 540 / 2, about
    // 17.11. At 1280x720 a column is 640 wide, so the size is about 10.83, and 1920x1080 has the
    // same proportions and the same size.
    for (const Shape shape : {Shape{540, 960, 19.25f * 960 / 540 / 2}, Shape{720, 1600, 19.25f * 1600 / 720 / 2},
                              Shape{1280, 720, 19.25f * 720 / 640 / 2}, Shape{1920, 1080, 19.25f * 1080 / 960 / 2}}) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        // The size must change before Open, which pumps the platform's events and then loads the
        // scene, so that the entry works with the new canvas.
        platform.SetScreen(shape.width, shape.height);
        m.Open();
        EXPECT_FLOAT_EQ(menu().tips.camSize, shape.size);
        EXPECT_FLOAT_EQ(m.engine.MainCamera()->orthographicSize, shape.size);
    }
}

TEST_F(Entry, AfterAQuickMatchTheMenuOpensAtTheMainMenu) {
    // This flag is the only difference from a first visit, so it alone takes the entry past the
    // offer and the pop-up.
    Competition().isMenu = true;
    m.Open();
    EXPECT_TRUE(InView(Nav::kMainMenu));
    EXPECT_TRUE(InView(Nav::kSharedPanel));
    EXPECT_FALSE(Shown(Nav::kTutorialOffer));
    EXPECT_FALSE(Shown(Nav::kPopUp));
}

TEST_F(Entry, WhileATournamentGoesOnTheMenuOpensAtTheNextFixture) {
    // This visit comes before any record is set; the one under test is the second Open, which
    // meets the teams and results written in between.
    m.Open();
    Teams::SelectTeam(1);    // "ENG"
    Teams::SelectOpponent(3);  // "FJI"
    CompetitionState& c = Competition();
    c.isTourn = true;
    c.isMenu2 = true;
    // The two sides' figures mirror each other, so texts put under the wrong shirt would read 1
    // won : 2 lost on the left and fail.
    c.teamWins = 2;
    c.teamLoses = 1;
    c.enemyWins = 1;
    c.enemyLoses = 2;
    m.Open();
    EXPECT_TRUE(InView(Nav::kCompetitionMatch));
    EXPECT_FALSE(Shown(Nav::kTutorialOffer));
    EXPECT_EQ(menu().picks.shirt1->text, "<color=#CCCCCCff>ENG\nStrength 3\nSpeed 3\nKicker 3</color>");
    // Fiji's grey is too like England's written grey: Fiji wears its royal blue second kit.
    EXPECT_EQ(menu().picks.shirt2->text, "<color=#143CD2ff>FJI\nStrength 2\nSpeed 2\nKicker 2</color>");
    EXPECT_EQ(menu().picks.belowShirt1->text, "2 won : 1 lost");
    EXPECT_EQ(menu().picks.belowShirt2->text, "1 won : 2 lost");
    // The entry reads the flag but leaves it set.
    EXPECT_TRUE(c.isMenu2);
}

TEST_F(Entry, AfterALeagueMatchTheTableOpensAndLeadsOnToTheFixture) {
    menu_screens::ReachLeagueTable(m);
    EXPECT_TRUE(InView(Nav::kLeagueTable));
    EXPECT_EQ(PlaceOf(Nav::kSharedPanel), Place::Right);
    EXPECT_EQ(menu().tableText->text, Competitions::LeagueTableText());
    // Only the heading and the first row are spelled out here, tabs and colour tag included; the
    // comparison above covers the rest of the text.
    EXPECT_EQ(menu().tableText->text.rfind("\tW D L  PD\n<color=#EA1C1Cff>WAL\t 1  0  0  12</color>\n", 0), 0u);
    // The marked line is the user's row.
    std::istringstream lines(menu().tableText->text);
    std::string line;
    for (int i = 0; i <= menu().tableText->markedLine; ++i) std::getline(lines, line);
    EXPECT_GT(menu().tableText->markedLine, 0);
    // The ">" closes the colour tag and the tab ends the cell, so the code has to fill the whole
    // name cell.
    EXPECT_NE(line.find(">" + Selection().teamName + "\t"), std::string::npos) << line;

    m.TapAndSettle("NEXT MATCH");
    EXPECT_EQ(PlaceOf(Nav::kLeagueTable), Place::Left);
    EXPECT_TRUE(InView(Nav::kSharedPanel));
    EXPECT_TRUE(InView(Nav::kCompetitionMatch));
}

TEST_F(Entry, BackFromAnUndecidedLionsTestTheTourScreenShowsTheSeries) {
    menu_screens::ReachLionsTour(m);
    // The two counts differ, so a swap of the win and loss texts would be caught.
    Selection().lionsWins = 1;
    Selection().lionsLosses = 0;
    Competition().isMenu2 = false;  // a Lions test that does not decide the tour sets no entry flag
    m.Open();
    EXPECT_TRUE(InView(Nav::kLionsTour));
    EXPECT_TRUE(InView(Nav::kSharedPanel));
    EXPECT_FALSE(Shown(Nav::kTutorialOffer));
    EXPECT_EQ(menu().picks.lionsWinText->text, "1");
    EXPECT_EQ(menu().picks.lionsLossText->text, "0");
    EXPECT_EQ(menu().picks.shirtLionsOpp->text, Competitions::LionsOpponentLabel());
}

TEST_F(Entry, SwitchesThatWereOffStayOffWithTheirMarkersShown) {
    m.Open();  // the run's sound player has started, with both switches on
    SoundEffectsHelper::isSoundOn = false;
    SoundEffectsHelper::isMusicOn = false;
    // Clearing what the first visit played leaves the counts below to the second visit alone.
    platform.Audio().Clear();
    m.Open();
    EXPECT_TRUE(menu().soundX->ActiveSelf());
    EXPECT_TRUE(menu().musicX->ActiveSelf());
    EXPECT_FALSE(menu().musicOb->Enabled());
    const auto loops = platform.Audio().PlayingLoops();
    EXPECT_EQ(std::count(loops.begin(), loops.end(), "music"), 0);
    EXPECT_EQ(platform.Audio().CountOneShots("click"), 0);
}

TEST_F(Entry, WithTheSwitchesOnTheMusicPlaysAndTheShirtsAreRedrawnWithAClick) {
    m.Open();
    // Open has already run one frame. Exactly one click after this second one shows that the
    // redraw does not click on every frame.
    m.Frame();
    EXPECT_FALSE(menu().soundX->ActiveSelf());
    EXPECT_FALSE(menu().musicX->ActiveSelf());
    const auto loops = platform.Audio().PlayingLoops();
    EXPECT_EQ(std::count(loops.begin(), loops.end(), "music"), 1);
    EXPECT_EQ(platform.Audio().CountOneShots("click"), 1);
    // The test picks no teams, so this pair is the one the menu itself puts up for a friendly.
    EXPECT_EQ(menu().picks.friendlyShirt1->text, "<color=#323232ff>NZL\nStrength 3\nSpeed 3\nKicker 3</color>");
    EXPECT_EQ(menu().picks.friendlyShirt2->text, "<color=#143CD2ff>JPN\nStrength 1\nSpeed 2\nKicker 1</color>");
}

}  // namespace
