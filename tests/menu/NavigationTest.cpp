// Moving between the screens by tapping their buttons: which panels slide where, how a slide
// runs, and what taps during slides do.
#include <algorithm>
#include <set>
#include <vector>

#include "engine/Tween.h"
#include "records/Records.h"
#include "teams/Competitions.h"
#include "tests/menu/MenuTest.h"

namespace {

using Navigation = MenuTest;

// A panel, by its Nav number, and the place it must rest in after the tap. Panels that a case
// leaves out are not checked.
struct Move {
    int screen;
    MenuTest::Place place;
};

// One row of the table: reach opens a fresh visit and stops just before the tap under test, so the
// rows do not depend on their order. It is a plain function pointer, which a lambda can fill as
// long as it captures nothing.
struct NavigationCase {
    const char* name;
    void (*reach)(MenuHarness&);
    const char* tap;
    std::vector<Move> after;
};

using P = MenuTest::Place;

// The side a panel leaves to belongs to the route, not to the panel: the shared panel goes left
// for the Lions tour but right for a grid, and stays in view for a quick match. The rating panel
// slides over the main menu, so both of its rows expect the main menu to stay in.
const NavigationCase kNavigation[] = {
    {"skip the offer", [](MenuHarness& m) {
         menu_screens::ReachTutorialOffer(m);
         m.TapAndSettle("Click_CloseObject(pop-up)");
     },
     "SKIP FOR NOW", {{Nav::kTutorialOffer, P::Left}, {Nav::kMainMenu, P::In}, {Nav::kSharedPanel, P::In}}},
    {"quick match", menu_screens::ReachMainMenu, "QUICK MATCH",
     {{Nav::kMainMenu, P::Left}, {Nav::kQuickMatch, P::In}, {Nav::kSharedPanel, P::In}}},
    {"competitions", menu_screens::ReachMainMenu, "COMPETITIONS",
     {{Nav::kMainMenu, P::Left}, {Nav::kCompetitionsMenu, P::In}}},
    {"lions tour", menu_screens::ReachMainMenu, "LIONS TOUR",
     {{Nav::kSharedPanel, P::Left}, {Nav::kMainMenu, P::Left}, {Nav::kLionsOpponent, P::In}}},
    {"world cup", menu_screens::ReachCompetitions, "WORLD CUP",
     {{Nav::kSharedPanel, P::Right}, {Nav::kCompetitionsMenu, P::Right}, {Nav::kTeamGrid, P::In}}},
    {"six nations", menu_screens::ReachCompetitions, "SIX NATIONS",
     {{Nav::kSharedPanel, P::Right}, {Nav::kCompetitionsMenu, P::Right}, {Nav::kSixNationsGrid, P::In}}},
    {"rugby championship", menu_screens::ReachCompetitions, "RUGBY CHAMPIONSHIP",
     {{Nav::kSharedPanel, P::Right}, {Nav::kCompetitionsMenu, P::Right}, {Nav::kChampionshipGrid, P::In}}},
    {"back from competitions", menu_screens::ReachCompetitions, "BackClick(3)",
     {{Nav::kCompetitionsMenu, P::Right}, {Nav::kSharedPanel, P::In}, {Nav::kMainMenu, P::In}}},
    {"back from a grid", menu_screens::ReachWorldCupGrid, "BackClick(6)",
     {{Nav::kTeamGrid, P::Right}, {Nav::kSharedPanel, P::In}, {Nav::kMainMenu, P::In}}},
    {"back from the lions", menu_screens::ReachLionsOpponent, "BackClick(13)",
     {{Nav::kLionsOpponent, P::Right}, {Nav::kSharedPanel, P::In}, {Nav::kMainMenu, P::In}}},
    {"lions opponent", menu_screens::ReachLionsOpponent, "LionsOpp(5)",
     {{Nav::kLionsOpponent, P::Left}, {Nav::kLionsTour, P::In}, {Nav::kSharedPanel, P::In}}},
    {"quit the lions", menu_screens::ReachLionsTour, "QUIT",
     {{Nav::kLionsTour, P::Right}, {Nav::kSharedPanel, P::In}, {Nav::kMainMenu, P::In}}},
    {"rating in", menu_screens::ReachMainMenu, "RATE US", {{Nav::kRatingPanel, P::In}, {Nav::kMainMenu, P::In}}},
    {"rating out", menu_screens::ReachRating, "NOT NOW", {{Nav::kRatingPanel, P::Right}, {Nav::kMainMenu, P::In}}},
};

TEST_F(Navigation, EachButtonSlidesItsScreensToRest) {
    for (const NavigationCase& c : kNavigation) {
        SCOPED_TRACE(c.name);
        c.reach(m);
        // A tap that fails ends the whole test here, while a wrong place below is reported and the
        // next case still runs.
        ASSERT_TRUE(m.TapAndSettle(c.tap));
        // PlaceOf compares positions exactly, so a panel that stops a fraction short of its place
        // reads as Between and fails.
        for (const Move& move : c.after) EXPECT_EQ(PlaceOf(move.screen), move.place) << "screen " << move.screen;
        EXPECT_FALSE(menu().nav.isAnimating);
    }
}

TEST_F(Navigation, ModeButtonsSetTheModeFlags) {
    // A reference to the live record, so each check below sees what the tap before it changed.
    const CompetitionState& c = Competition();
    menu_screens::ReachCompetitions(m);
    EXPECT_FALSE(c.isMenu);  // cleared by the competitions button
    m.TapAndSettle("SIX NATIONS");
    EXPECT_TRUE(c.is6Nat);
    EXPECT_FALSE(c.isTourn || c.isRC || c.isLions);
    // BACK on a grid leads to the main menu and not to the competitions menu, which is why LIONS
    // TOUR can be tapped next.
    m.TapAndSettle("BACK");
    EXPECT_TRUE(c.isMenu);
    EXPECT_FALSE(c.is6Nat || c.isTourn || c.isRC || c.isLions || c.isMenu2 || c.isMenu3);
    m.TapAndSettle("LIONS TOUR");
    EXPECT_TRUE(c.isLions);
    EXPECT_FALSE(c.isMenu);
}

TEST_F(Navigation, ASlideEasesInOverThreeQuartersOfASecond) {
    menu_screens::ReachMainMenu(m);
    m.Tap("QUICK MATCH");  // the release frame started the slides
    // The release frame already counts as one step of the slide, so the start lies one frame
    // before the present time. The wait below is shortened by the same frame and ends 0.375 s into
    // the slide.
    const float startedAt = m.engine.time.time - MenuHarness::kFrame;
    m.Seconds(0.375f - MenuHarness::kFrame);
    // Taken from the engine's clock instead of being set to 0.5, so the expected places follow the
    // time that really passed.
    const float t = (m.engine.time.time - startedAt) / Nav::kSlideSeconds;
    EXPECT_TRUE(menu().nav.isAnimating);
    // Halfway through, t is about 0.5 and the eased value 0.25: the incoming screen has covered a
    // quarter of its way and stands near 600, the outgoing one near -200. A linear slide would
    // have them at 400 and -400.
    EXPECT_NEAR(Screen(Nav::kQuickMatch).localPosition.x, 800 * (1 - eng::Evaluate(eng::Ease::EaseInQuad, t)), 1.0f);
    EXPECT_NEAR(Screen(Nav::kMainMenu).localPosition.x, -800 * eng::Evaluate(eng::Ease::EaseInQuad, t), 1.0f);
    // The second half and one frame more, to be past the end of the slide whatever the rounding.
    m.Seconds(0.375f + MenuHarness::kFrame);
    EXPECT_FALSE(menu().nav.isAnimating);
    EXPECT_EQ(PlaceOf(Nav::kQuickMatch), Place::In);
    EXPECT_EQ(PlaceOf(Nav::kMainMenu), Place::Left);
}

TEST_F(Navigation, ATapWhileScreensSlideIsRefusedBeforeItChangesAnything) {
    menu_screens::ReachMainMenu(m);
    m.Tap("QUICK MATCH");
    m.Frames(3);
    // The main menu has only begun to leave: its buttons are still there to be tapped.
    ASSERT_TRUE(m.TapWherever("LIONS TOUR"));
    // Checked before settling: the mode flag must not change even for the time of the slide.
    EXPECT_FALSE(Competition().isLions);
    m.Settle();
    EXPECT_EQ(PlaceOf(Nav::kLionsOpponent), Place::Right);
    // The shared panel tells the two routes apart: LIONS TOUR would have sent it left, QUICK MATCH
    // keeps it in view.
    EXPECT_EQ(PlaceOf(Nav::kSharedPanel), Place::In);
    EXPECT_EQ(PlaceOf(Nav::kMainMenu), Place::Left);
    EXPECT_EQ(PlaceOf(Nav::kQuickMatch), Place::In);
}

// Once a button has asked for the match, the menu fades out with its buttons still showing; a tap
// on one then must not turn the practice on its way into a Lions tour (the menu would open with
// two screens in view after it).
TEST_F(Navigation, APressWhileTheMenuFadesOutChangesNothing) {
    menu_screens::ReachMainMenu(m);
    m.Tap("PRACTICE");
    ASSERT_TRUE(m.TapWherever("LIONS TOUR"));
    m.Settle();
    // The menu is still the running scene, so the checks below look at its own panels.
    EXPECT_EQ(m.engine.SceneName(), "menu");
    EXPECT_FALSE(Competition().isLions);
    EXPECT_TRUE(Match().isPractice);
    EXPECT_EQ(PlaceOf(Nav::kMainMenu), Place::In);
    EXPECT_EQ(PlaceOf(Nav::kLionsOpponent), Place::Right);
}

TEST_F(Navigation, TwoButtonsReleasedInTheSameFrameMoveOnlyTheFirstOnesScreens) {
    menu_screens::ReachMainMenu(m);
    const auto quick = tryvaro::FindMenuButton(m.engine, "QUICK MATCH");
    const auto competitions = tryvaro::FindMenuButton(m.engine, "COMPETITIONS");
    ASSERT_TRUE(quick && competitions);
    // Two pointer ids act as two fingers. Both go down in one frame and both come up in the next,
    // so the menu meets the second release in the very frame that starts the first slide.
    m.engine.input.Push({0, eng::PointerAction::Down, quick->tap});
    m.engine.input.Push({1, eng::PointerAction::Down, competitions->tap});
    m.Frame();
    m.engine.input.Push({0, eng::PointerAction::Up, quick->tap});
    m.engine.input.Push({1, eng::PointerAction::Up, competitions->tap});
    m.Frame();
    m.Settle();
    // Comparing the two results for inequality demands that exactly one of the screens is in view,
    // whichever release was handled first. The main menu goes left on both routes.
    EXPECT_NE(PlaceOf(Nav::kQuickMatch) == Place::In, PlaceOf(Nav::kCompetitionsMenu) == Place::In);
    EXPECT_EQ(PlaceOf(Nav::kMainMenu), Place::Left);
}

TEST_F(Navigation, TheRatingPanelWaitsLikeEveryButtonWhileOtherScreensSlide) {
    menu_screens::ReachMainMenu(m);
    m.Tap("COMPETITIONS");
    ASSERT_TRUE(menu().nav.isAnimating);
    ASSERT_TRUE(m.TapWherever("RATE US"));
    m.Settle();
    EXPECT_EQ(PlaceOf(Nav::kRatingPanel), Place::Right);
    EXPECT_TRUE(InView(Nav::kCompetitionsMenu));
    // The same button works once the slide is over, so the refusal does not outlast it. RATE US
    // can still be tapped with the competitions menu in view.
    m.TapAndSettle("RATE US");
    EXPECT_TRUE(InView(Nav::kRatingPanel));
}

// A player hammering at whatever is on the screen, mid-slide or not: afterwards every screen
// rests in view or out of view, never half-way, and nothing is left moving.
TEST_F(Navigation, ATapStormLeavesEveryScreenAtRest) {
    // Handlers that lead out of the menu are kept out of the storm, since each run must end in the
    // menu scene.
    const std::set<std::string> leaveTheMenu{"PlayClick", "PracClick", "TutClick"};
    for (int run = 0; run < 6; ++run) {
        SCOPED_TRACE(run);
        menu_screens::ReachMainMenu(m);
        // A generator of its own, seeded 1 to 6 by run, makes a failing storm repeatable and keeps
        // its draws apart from those of the shared one.
        eng::Random random;
        random.Seed(static_cast<uint64_t>(run) + 1);
        for (int tap = 0; tap < 120; ++tap) {
            // Collected anew for each tap, because slides change what can be tapped.
            std::vector<tryvaro::MenuButton> buttons;
            for (const tryvaro::MenuButton& b : tryvaro::MenuButtons(m.engine))
                if (b.tappable && !leaveTheMenu.contains(b.name)) buttons.push_back(b);
            if (buttons.empty()) {  // everything is on the move: wait for something to tap
                m.Frame();
                continue;
            }
            // The index relies on Range leaving out its upper bound, and on the check above for at
            // least one button.
            const auto& chosen = buttons[static_cast<size_t>(random.Range(0, static_cast<int>(buttons.size())))];
            m.Press(chosen.tap);
            m.Release(chosen.tap);
            // A gap of 0 to 49 frames, so some taps follow at once and others after a pause.
            m.Frames(random.Range(0, 50));
        }
        m.Settle();
        EXPECT_FALSE(menu().nav.isAnimating);
        EXPECT_EQ(m.engine.tweens.ActiveCount(), 0);
        for (int screen = 0; screen < Nav::kScreenCount; ++screen)
            EXPECT_NE(PlaceOf(screen), Place::Between) << "screen " << screen << " at " << Screen(screen).localPosition;
        const eng::Vec3 camera = m.engine.MainCamera()->gameObject().Position();
        // The camera has two resting places, home and zoomed in. Near allows for the rounding a
        // tween leaves, which PlaceOf does not.
        EXPECT_TRUE(Near(camera, MenuTips::kCameraHome) || Near(camera, MenuTips::kZoomTarget)) << camera;
        EXPECT_EQ(m.engine.SceneName(), "menu");
        // Screens can all be at rest and still be a dead end, so at least one button must be
        // tappable.
        const auto buttons = tryvaro::MenuButtons(m.engine);
        EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [](const auto& b) { return b.tappable; }))
            << "no way on from here";
    }
}

}  // namespace
