// The menu's two shapes: a screen wider than it is tall shows two columns side by side from edge
// to edge, the screens' titles, toolbars and back buttons in the left one and their content in the
// right one, each as wide as a portrait phone's whole menu; a turn of the screen re-shapes the
// menu at once and moves the screens waiting aside with it, also in the middle of a slide.
#include "autoplay/MenuWatch.h"
#include "frontend/MenuArea.h"
#include "tests/menu/MenuTest.h"

namespace {

using MenuShape = MenuTest;

const eng::UiCanvas& Canvas(const MenuHarness& m) { return *m.engine.FindObjectOfType<eng::UiCanvas>(); }

float TextX(const MenuHarness& m, std::string_view text) {
    const eng::ScreenItem* item = m.engine.Frame().FindText(text);
    EXPECT_NE(item, nullptr) << text;
    return item ? item->text.rect.Center().x : -1;
}

float ButtonX(const MenuHarness& m, std::string_view label) {
    const auto button = tryvaro::FindMenuButton(m.engine, label);
    EXPECT_TRUE(button) << label;
    return button ? button->rect.Center().x : -1;
}

TEST_F(MenuShape, ALandscapeScreenShowsTheTitlesBesideTheContentFromEdgeToEdge) {
    struct Case {
        int width, height;
        float scale;  // canvas units to pixels: a column of the reference width in each half
    };
    for (const Case c : {Case{1280, 720, 0.8f}, Case{1920, 1080, 1.2f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        platform.SetScreen(c.width, c.height);
        menu_screens::ReachMainMenu(m);
        const float middle = static_cast<float>(c.width) / 2;
        EXPECT_NEAR(Canvas(m).Scale(), c.scale, 1e-4f);
        const eng::Rect band = Canvas(m).Band();
        EXPECT_NEAR(band.x, 0, 1e-2f) << "no margins";
        EXPECT_NEAR(band.width, static_cast<float>(c.width), 1e-2f) << "no margins";
        EXPECT_LT(TextX(m, "TRYVARO"), middle);
        EXPECT_LT(ButtonX(m, "RATE US"), middle);
        EXPECT_GT(ButtonX(m, "QUICK MATCH"), middle);
        m.TapAndSettle("COMPETITIONS");
        m.TapAndSettle("WORLD CUP");
        EXPECT_LT(ButtonX(m, "BACK"), middle);
        EXPECT_GT(ButtonX(m, "TeamClick3(0)"), middle);
        EXPECT_GT(ButtonX(m, "TeamClick3(19)"), middle);
    }
}

TEST_F(MenuShape, APortraitScreenKeepsOneColumnWithTheScreensAsideOneReferenceWidthAway) {
    menu_screens::ReachMainMenu(m);
    EXPECT_FALSE(tryvaro::MenuArea::IsWide(Canvas(m)));
    EXPECT_EQ(menu().nav.guiLeft, (eng::Vec3{-800, 0, 0}));
    EXPECT_EQ(menu().nav.guiRight, (eng::Vec3{800, 0, 0}));
    EXPECT_EQ(TextX(m, "TRYVARO"), ButtonX(m, "QUICK MATCH")) << "one above the other";
}

TEST_F(MenuShape, ATurnReshapesTheMenuAndMovesTheScreensWaitingAsideWithIt) {
    menu_screens::ReachMainMenu(m);
    platform.TurnScreen();
    m.Frame();
    const float aside = Canvas(m).Width();
    EXPECT_TRUE(tryvaro::MenuArea::IsWide(Canvas(m)));
    EXPECT_FLOAT_EQ(menu().nav.guiRight.x, aside);
    EXPECT_EQ(PlaceOf(Nav::kQuickMatch), Place::Right);
    EXPECT_EQ(PlaceOf(Nav::kTeamGrid), Place::Left);
    EXPECT_EQ(MenuWatch::ViewFault(m.engine, menu()), std::nullopt);
    m.TapAndSettle("QUICK MATCH");
    EXPECT_TRUE(InView(Nav::kQuickMatch));
    EXPECT_EQ(PlaceOf(Nav::kMainMenu), Place::Left);
    EXPECT_FLOAT_EQ(Screen(Nav::kMainMenu).localPosition.x, -aside);
}

TEST_F(MenuShape, AScreenTurnedMidSlideEndsItsSlideAtTheNewPlaceAside) {
    menu_screens::ReachMainMenu(m);
    ASSERT_TRUE(m.Tap("QUICK MATCH"));
    m.Seconds(0.3f);
    ASSERT_TRUE(menu().nav.isAnimating);
    platform.TurnScreen();
    // Every frame the menu rests in, the first after the slide included, shows its screens at
    // the new width's places.
    for (int frame = 0; frame < testsupport::FramesIn(MenuHarness::kSettleSeconds); ++frame) {
        m.Frame();
        ASSERT_EQ(MenuWatch::ViewFault(m.engine, menu()), std::nullopt) << "frame " << frame;
    }
    EXPECT_TRUE(InView(Nav::kQuickMatch));
    EXPECT_EQ(PlaceOf(Nav::kMainMenu), Place::Left) << "the slide headed for the old place, out of view no more";
    EXPECT_EQ(MenuWatch::ViewFault(m.engine, menu()), std::nullopt);
    // And back: the screens return to one reference width aside.
    platform.TurnScreen();
    m.Frame();
    EXPECT_EQ(menu().nav.guiLeft, (eng::Vec3{-800, 0, 0}));
    EXPECT_EQ(PlaceOf(Nav::kMainMenu), Place::Left);
}

// The board behind the tips screen stands in the content column, and moves there when the screen
// turns while it shows.
TEST_F(MenuShape, TheTipsBoardStandsInTheContentColumnAfterATurn) {
    menu_screens::ReachTips(m);
    const eng::Camera& camera = *m.engine.MainCamera();
    auto boardX = [&] { return camera.WorldToScreen(menu().tips.pitch->Position().xy()).x; };
    EXPECT_NEAR(boardX(), 270, 4) << "the middle of a portrait phone, where the camera looks";
    platform.TurnScreen();
    m.Frame();
    EXPECT_NEAR(boardX(), 960 * 0.75f, 8) << "the middle of the right half";
    EXPECT_NEAR(ButtonX(m, "PLAY"), 960 * 0.25f + 265 * Canvas(m).Scale(), 1) << "the buttons beside it";
}

}  // namespace
