// The tips screen: the camera's glide onto the pitch picture, the five help pages, the way back,
// and the buttons that start a match.
#include <string>

#include "match/GameManager.h"
#include "records/Records.h"
#include "tests/menu/MenuTest.h"

namespace {

using Tips = MenuTest;

const char* const kTitles[Menu::kHelpPages] = {"WITH BALL IN HAND:", "DEFENCE:", "TURNOVERS:", "SCORING TIPS:",
                                               "KICKING:"};

eng::Vec3 WorldAt(const eng::Ref<eng::GameObject>& object) { return object->Position(); }

TEST_F(Tips, ReadyGlidesTheCameraOntoThePitchAndShowsARandomPage) {
    menu_screens::ReachQuickMatch(m);
    CompetitionState& c = Competition();
    c.isMenu2 = c.isMenu3 = true;
    m.Tap("READY");
    EXPECT_FALSE(c.isMenu2 || c.isMenu3);
    EXPECT_EQ(menu().teamBack, Menu::kQuickMatch);
    const int page = menu().tacCount;
    ASSERT_GE(page, 0);
    ASSERT_LT(page, Menu::kHelpPages);
    EXPECT_EQ(menu().tipTextNum->text, std::to_string(page + 1) + " of 5");
    EXPECT_EQ(menu().tipTitleOb->text, kTitles[page]);

    m.Seconds(Menu::kSlideSeconds);
    EXPECT_TRUE(Near(m.engine.MainCamera()->gameObject().Position(), Menu::kZoomTarget));
    m.Settle();
    EXPECT_TRUE(InView(Menu::kTips));
    EXPECT_EQ(PlaceOf(Menu::kQuickMatch), Place::Left);
    EXPECT_EQ(PlaceOf(Menu::kSharedPanel), Place::Left);
    EXPECT_TRUE(Near(WorldAt(menu().pitch), Menu::kPitchShown));
    const eng::Ref<eng::GameObject> pictures[] = {menu().tac1, menu().tac2, menu().tac3, menu().tac4, menu().tac5};
    for (int t = 0; t < Menu::kHelpPages; ++t)
        EXPECT_TRUE(Near(WorldAt(pictures[t]), t == page ? Menu::kPictureShown : Menu::kPictureHidden)) << t;
}

TEST_F(Tips, CameraSizeGrowsByOneStepAfterTheGlide) {
    menu_screens::ReachQuickMatch(m);
    const float size = menu().camSize;
    m.Tap("READY");
    m.Settle();
    EXPECT_FLOAT_EQ(m.engine.MainCamera()->orthographicSize, size + Menu::kZoomStep);
    EXPECT_FALSE(menu().camZooming);
}

TEST_F(Tips, NextTipCyclesThroughAllFivePagesAndWraps) {
    menu_screens::ReachTips(m);
    const int first = menu().tacCount;
    for (int step = 1; step <= Menu::kHelpPages; ++step) {
        m.TapAndSettle("NEXT TIP");
        const int page = (first + step) % Menu::kHelpPages;
        EXPECT_EQ(menu().tacCount, page);
        EXPECT_EQ(menu().tipTitleOb->text, kTitles[page]);
        EXPECT_EQ(menu().tipTextNum->text, std::to_string(page + 1) + " of 5");
        EXPECT_FALSE(menu().tipTextOb->text.empty());
    }
    menu().tacCount = 4;
    m.TapAndSettle("NEXT TIP");
    EXPECT_EQ(menu().tacCount, 0);
    EXPECT_EQ(menu().tipTextNum->text, "1 of 5");
    EXPECT_EQ(menu().tipTextOb->text,
              "HOLD EITHER RED BUTTON TO MOVE LEFT OR RIGHT\nTAP ANY OTHER PLAYER TO PASS");
    EXPECT_TRUE(Near(WorldAt(menu().tac1), Menu::kPictureShown));
}

TEST_F(Tips, BackReturnsToTheScreenThatOpenedTheTips) {
    menu_screens::ReachCompetitionMatch(m);
    m.TapAndSettle("READY");
    m.TapAndSettle("Back2Click");
    EXPECT_TRUE(InView(Menu::kCompetitionMatch));
    EXPECT_TRUE(InView(Menu::kSharedPanel));
    EXPECT_EQ(PlaceOf(Menu::kTips), Place::Right);
    EXPECT_TRUE(Competition().isMenu2);
    EXPECT_TRUE(Near(m.engine.MainCamera()->gameObject().Position(), Menu::kCameraHome));
    EXPECT_TRUE(Near(WorldAt(menu().pitch), Menu::kPitchHidden));
    for (const auto* picture : {&menu().tac1, &menu().tac2, &menu().tac3, &menu().tac4, &menu().tac5})
        EXPECT_TRUE(Near(WorldAt(*picture), Menu::kPictureHidden));
}

TEST_F(Tips, ReadyWhileScreensSlideMovesNeitherCameraNorPictures) {
    menu_screens::ReachMainMenu(m);
    m.Tap("QUICK MATCH");
    m.Seconds(0.66f);  // the quick-match screen is nearly in: its READY button shows, partly
    ASSERT_TRUE(menu().isAnimating);
    ASSERT_TRUE(TapWherever("READY"));
    m.Settle();
    EXPECT_EQ(menu().teamBack, Menu::kQuickMatch);
    EXPECT_TRUE(InView(Menu::kQuickMatch));
    EXPECT_EQ(PlaceOf(Menu::kTips), Place::Right);
    EXPECT_EQ(m.engine.MainCamera()->gameObject().Position(), Menu::kCameraHome);
    EXPECT_EQ(WorldAt(menu().pitch), Menu::kPitchHidden);
}

TEST_F(Tips, PlayStartsAFreshMatchThroughTheFade) {
    menu_screens::ReachTips(m);
    MatchState& match = Match();
    match.score = 12;
    match.scoreEnemy = 7;
    match.isHalfTime = true;
    match.isPractice = true;
    m.Tap("PLAY");
    EXPECT_EQ(match.score, 0);
    EXPECT_EQ(match.scoreEnemy, 0);
    EXPECT_FALSE(match.isHalfTime || match.isPractice);
    m.Tap("NEXT TIP");  // a second request during the fade is dropped
    m.Seconds(2.1f);
    EXPECT_EQ(m.engine.SceneName(), "level");
}

TEST_F(Tips, PracticeLoadsALevelWithoutModeOrClock) {
    menu_screens::ReachMainMenu(m);
    Match().isHalfTime = true;
    m.Tap("PRACTICE");
    EXPECT_TRUE(Match().isPractice);
    EXPECT_FALSE(Match().isHalfTime);
    m.Seconds(2.1f);
    EXPECT_EQ(m.engine.SceneName(), "level");
}

}  // namespace
