// The tips screen: the camera's glide onto the pitch picture, the five help pages, the way back,
// and the buttons that start a match.
#include <string>

#include "match/GameManager.h"
#include "records/Records.h"
#include "tests/menu/MenuTest.h"

namespace {

using Tips = MenuTest;

// In the order of tacCount, which counts from 0, while the screen counts from 1: page 2 is titled
// "TURNOVERS:" and numbered "3 of 5".
const char* const kTitles[MenuTips::kHelpPages] = {"WITH BALL IN HAND:", "DEFENCE:", "TURNOVERS:", "SCORING TIPS:",
                                               "KICKING:"};

eng::Vec3 WorldAt(const eng::Ref<eng::GameObject>& object) { return object->Position(); }

TEST_F(Tips, ReadyGlidesTheCameraOntoThePitchAndShowsARandomPage) {
    menu_screens::ReachQuickMatch(m);
    CompetitionState& c = Competition();
    // Both flags are set by hand so that the check after READY can see them cleared.
    c.isMenu2 = c.isMenu3 = true;
    m.Tap("READY");
    EXPECT_FALSE(c.isMenu2 || c.isMenu3);
    EXPECT_EQ(menu().tips.teamBack, Nav::kQuickMatch);
    // The page is random, so it is read back and the number, title and picture are all checked
    // against it. The range is asserted first because the page indexes kTitles.
    const int page = menu().tips.tacCount;
    ASSERT_GE(page, 0);
    ASSERT_LT(page, MenuTips::kHelpPages);
    EXPECT_EQ(menu().tips.tipTextNum->text, std::to_string(page + 1) + " of 5");
    EXPECT_EQ(menu().tips.tipTitleOb->text, kTitles[page]);

    // The camera must be in place after the time of one slide; the screens and pictures are looked
    // at only once everything has settled.
    m.Seconds(Nav::kSlideSeconds);
    EXPECT_TRUE(Near(m.engine.MainCamera()->gameObject().Position(), MenuTips::kZoomTarget));
    m.Settle();
    EXPECT_TRUE(InView(Nav::kTips));
    EXPECT_EQ(PlaceOf(Nav::kQuickMatch), Place::Left);
    EXPECT_EQ(PlaceOf(Nav::kSharedPanel), Place::Left);
    EXPECT_TRUE(Near(WorldAt(menu().tips.pitch), MenuTips::kPitchShown));
    const MenuTips& tips = menu().tips;
    const eng::Ref<eng::GameObject> pictures[] = {tips.tac1, tips.tac2, tips.tac3, tips.tac4, tips.tac5};
    // One picture is on show and the other four are in the hidden place, so a page change has to
    // move the old one out as well.
    for (int t = 0; t < MenuTips::kHelpPages; ++t)
        EXPECT_TRUE(Near(WorldAt(pictures[t]), t == page ? MenuTips::kPictureShown : MenuTips::kPictureHidden)) << t;
}

TEST_F(Tips, CameraSizeGrowsByOneStepAfterTheGlide) {
    menu_screens::ReachQuickMatch(m);
    // Read before READY, since the glide changes the camera's size and the check needs the value
    // it started from.
    const float size = menu().tips.camSize;
    m.Tap("READY");
    m.Settle();
    EXPECT_FLOAT_EQ(m.engine.MainCamera()->orthographicSize, size + MenuTips::kZoomStep);
    EXPECT_FALSE(menu().tips.camZooming);
}

TEST_F(Tips, NextTipCyclesThroughAllFivePagesAndWraps) {
    menu_screens::ReachTips(m);
    const int first = menu().tips.tacCount;
    // Five steps pass through every page and end on the first one again, wherever the random start
    // was. Starting from page 3, the second step gives (3 + 2) % 5 = 0.
    for (int step = 1; step <= MenuTips::kHelpPages; ++step) {
        m.TapAndSettle("NEXT TIP");
        const int page = (first + step) % MenuTips::kHelpPages;
        EXPECT_EQ(menu().tips.tacCount, page);
        EXPECT_EQ(menu().tips.tipTitleOb->text, kTitles[page]);
        EXPECT_EQ(menu().tips.tipTextNum->text, std::to_string(page + 1) + " of 5");
        EXPECT_FALSE(menu().tips.tipTextOb->text.empty());
    }
    // Starts from the last page by hand, so that the wrap leads to a known page whose full text
    // can be compared.
    menu().tips.tacCount = 4;
    m.TapAndSettle("NEXT TIP");
    EXPECT_EQ(menu().tips.tacCount, 0);
    EXPECT_EQ(menu().tips.tipTextNum->text, "1 of 5");
    EXPECT_EQ(menu().tips.tipTextOb->text,
              "HOLD EITHER RED BUTTON TO MOVE LEFT OR RIGHT\nTAP ANY OTHER PLAYER TO PASS");
    EXPECT_TRUE(Near(WorldAt(menu().tips.tac1), MenuTips::kPictureShown));
}

TEST_F(Tips, BackReturnsToTheScreenThatOpenedTheTips) {
    menu_screens::ReachCompetitionMatch(m);
    m.TapAndSettle("READY");
    m.TapAndSettle("Back2Click");
    EXPECT_TRUE(InView(Nav::kCompetitionMatch));
    EXPECT_TRUE(InView(Nav::kSharedPanel));
    EXPECT_EQ(PlaceOf(Nav::kTips), Place::Right);
    // READY clears this flag on its way to the tips, so the way back has to end with it set for
    // the competition screen.
    EXPECT_TRUE(Competition().isMenu2);
    EXPECT_TRUE(Near(m.engine.MainCamera()->gameObject().Position(), MenuTips::kCameraHome));
    EXPECT_TRUE(Near(WorldAt(menu().tips.pitch), MenuTips::kPitchHidden));
    const MenuTips& tips = menu().tips;
    // The page shown was random, so all five pictures are checked to be put away.
    for (const auto* picture : {&tips.tac1, &tips.tac2, &tips.tac3, &tips.tac4, &tips.tac5})
        EXPECT_TRUE(Near(WorldAt(*picture), MenuTips::kPictureHidden));
}

TEST_F(Tips, ReadyWhileScreensSlideIsRefusedAndMovesNeitherCameraNorPictures) {
    menu_screens::ReachMainMenu(m);
    m.Tap("QUICK MATCH");
    m.Seconds(0.66f);  // the quick-match screen is nearly in: its READY button shows, partly
    ASSERT_TRUE(menu().nav.isAnimating);
    // Kept to show that a refused press does not even change where Back would lead.
    const int teamBack = menu().tips.teamBack;
    // Asserted, because a press that found no button would leave everything in place and the test
    // would pass without trying the refusal.
    ASSERT_TRUE(m.TapWherever("READY"));
    m.Settle();
    EXPECT_EQ(menu().tips.teamBack, teamBack);
    EXPECT_TRUE(InView(Nav::kQuickMatch));
    EXPECT_EQ(PlaceOf(Nav::kTips), Place::Right);
    // Compared exactly and not with Near: after a refused press nothing may have moved at all.
    EXPECT_EQ(m.engine.MainCamera()->gameObject().Position(), MenuTips::kCameraHome);
    EXPECT_EQ(WorldAt(menu().tips.pitch), MenuTips::kPitchHidden);
}

TEST_F(Tips, PlayStartsAFreshMatchThroughTheFade) {
    menu_screens::ReachTips(m);
    MatchState& match = Match();
    // Left over from a match before, so that each value has something to be reset from.
    match.score = 12;
    match.scoreEnemy = 7;
    match.isHalfTime = true;
    match.isPractice = true;
    m.Tap("PLAY");
    // Checked before the fade has run, so the reset must come with the press and not with the
    // loading of the level.
    EXPECT_EQ(match.score, 0);
    EXPECT_EQ(match.scoreEnemy, 0);
    EXPECT_FALSE(match.isHalfTime || match.isPractice);
    m.TapWherever("NEXT TIP");  // a second request during the fade is dropped
    // Long enough for the fade to end and the level to load.
    m.Seconds(2.1f);
    EXPECT_EQ(m.engine.SceneName(), "level");
}

TEST_F(Tips, PracticeLoadsALevelWithoutModeOrClock) {
    menu_screens::ReachMainMenu(m);
    Match().isHalfTime = true;
    m.Tap("PRACTICE");
    // PLAY and PRACTICE both load "level", so this flag is what tells the two apart: PLAY clears
    // it and PRACTICE sets it.
    EXPECT_TRUE(Match().isPractice);
    EXPECT_FALSE(Match().isHalfTime);
    m.Seconds(2.1f);
    EXPECT_EQ(m.engine.SceneName(), "level");
}

}  // namespace
