// The immediate-mode GUI's buttons and the order in which a frame's shapes and texts are drawn.
#include <optional>

#include "tests/engine/EngineFixture.h"

namespace {

using enginetest::EngineTest;
using enginetest::Probe;
using eng::PointerAction;
using eng::Rect;
using eng::Vec2;

// GUI pixels have y down; touches have y up on the 960-pixel-high screen.
constexpr Rect kPlay{100, 100, 200, 80};
constexpr Rect kQuit{100, 300, 200, 80};
// In GUI pixels this is y 140, the middle of kPlay's span from 100 to 180; on the 960-pixel screen
// that is a touch at y 820.
constexpr Vec2 kInsidePlay{200, 960 - 140};
// GUI y 340, midway down kQuit, which spans 300 to 380.
constexpr Vec2 kInsideQuit{200, 960 - 340};
// Right of both buttons, whose right edge is x 300, so a touch here misses them at any height.
constexpr Vec2 kNowhere{450, 100};

class Buttons : public EngineTest {
protected:
    Buttons() {
        Probe& menu = AddProbe(engine.CreateObject("menu"), "menu");
        // The handler draws both buttons on every GUI pass and stores the frame number whenever
        // Button reports a click. Storing frames instead of a flag lets a test tell a click on the
        // press from one on the release, and shows a click reported twice.
        menu.onGui = [this](Probe& p) {
            if (p.engine().gui.Button(kPlay, "PLAY")) played.push_back(p.engine().time.frameCount);
            if (p.engine().gui.Button(kQuit, "QUIT")) quit.push_back(p.engine().time.frameCount);
        };
    }
    // These go before the engine, which belongs to the base class. A handler that writes to them
    // must therefore not be one that runs while the engine's objects are being destroyed, such as
    // onDestroy.
    std::vector<long> played, quit;
};

TEST_F(Buttons, ClickOnlyOnTheReleasePassOfATouchThatWentDownOnTheButton) {
    struct Step {
        // Counted from the start of the case, not from the start of the test.
        int frame;
        PointerAction action;
        Vec2 at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // Values of frameCount counted from the start of the case. They run one ahead of
        // Step::frame, because the frame that takes the events of step 0 is the first one counted:
        // a release at step 6 clicks in frame 7. An empty list means no click at all.
        std::vector<long> expectedPlay;
    };
    // A finger may leave the button and return, as long as it went down there and comes up there.
    // When press and release share step 5, the click is expected in frame 7, not 6, so the release
    // counts one frame after the press. The last case starts on QUIT and ends on PLAY and must
    // click neither, which the check on quit covers too.
    const Case cases[] = {
        {"tap", {{5, PointerAction::Down, kInsidePlay}, {6, PointerAction::Up, kInsidePlay}}, {7}},
        {"long press", {{5, PointerAction::Down, kInsidePlay}, {20, PointerAction::Up, kInsidePlay}}, {21}},
        {"press and release in one frame",
         {{5, PointerAction::Down, kInsidePlay}, {5, PointerAction::Up, kInsidePlay}},
         {7}},
        {"released outside",
         {{5, PointerAction::Down, kInsidePlay}, {6, PointerAction::Move, kNowhere}, {7, PointerAction::Up, kNowhere}},
         {}},
        {"pressed elsewhere, released inside",
         {{5, PointerAction::Down, kNowhere}, {6, PointerAction::Move, kInsidePlay}, {7, PointerAction::Up, kInsidePlay}},
         {}},
        {"slid out and back in",
         {{5, PointerAction::Down, kInsidePlay},
          {6, PointerAction::Move, kNowhere},
          {7, PointerAction::Move, kInsidePlay},
          {8, PointerAction::Up, kInsidePlay}},
         {9}},
        {"cancelled", {{5, PointerAction::Down, kInsidePlay}, {6, PointerAction::Cancel, kInsidePlay}}, {}},
        {"pressed on the other button", {{5, PointerAction::Down, kInsideQuit}, {6, PointerAction::Up, kInsidePlay}}, {}},
    };
    for (const Case& c : cases) {
        // The cases share one engine and platform, so scripted steps are offset by the platform's
        // frame index and results by the engine's frame count.
        const int base = platform.FrameIndex();
        for (const Step& s : c.steps) platform.Script(base + s.frame, {0, s.action, s.at});
        const long firstFrame = engine.time.frameCount;
        played.clear();
        // Must outlast the latest step of a case, here the release at 20, or its events would
        // spill into the next case.
        Frames(30);
        std::vector<long> relative;
        for (long frame : played) relative.push_back(frame - firstFrame);
        EXPECT_EQ(relative, c.expectedPlay) << c.name;
        EXPECT_TRUE(quit.empty()) << c.name;
    }
}

TEST_F(Buttons, TwoFingersOnTwoButtonsClickBoth) {
    // Down at frame 2 and held for 3 frames, the first finger lifts at 5 and clicks in frame 6;
    // the second, held for 4, clicks in frame 7. The last argument tells the fingers apart, so
    // neither release ends the other's press.
    platform.Hold(2, 3, kInsidePlay, 0);
    platform.Hold(2, 4, kInsideQuit, 1);
    Frames(10);
    EXPECT_EQ(played, (std::vector<long>{6}));
    EXPECT_EQ(quit, (std::vector<long>{7}));
}

// The press rule: a touch presses a button only where the frame before drew that very button,
// on top. What the frame before the finger went down showed, case by case; as the finger goes
// down the button shows as PLAY at kPlay, with nothing over it.
TEST_F(EngineTest, AButtonTakesOnlyATouchThatWentDownOnItAsTheFrameBeforeShowedIt) {
    // The defaults describe the screen as the finger goes down; a case overrides just what
    // differed in the frames before.
    struct Look {
        bool shown = true;
        Rect rect = kPlay;
        const char* caption = "PLAY";
        std::optional<int> blockerDepth;  // a blocker over the whole screen, at this depth
    };
    struct Case {
        const char* name;
        Look before;
        bool presses;
    };
    // The moved button spans y 130 to 210 and so still contains the touch at 140: the press is
    // refused because the rectangle changed, not because the finger missed. A lower depth is
    // nearer the viewer, so the blocker at -10 covers the button at depth 0 and the one at 10 lies
    // behind it.
    const Case cases[] = {
        {"shown as it is", {}, true},
        {"first drawn as the finger goes down", {.shown = false}, false},
        {"moved since", {.rect = {100, 130, 200, 80}}, false},
        {"with another caption", {.caption = "PLAY AGAIN"}, false},
        {"under an overlay's blocker", {.blockerDepth = -10}, false},
        {"over a blocker beneath it", {.blockerDepth = 10}, true},
    };
    Look look;
    int clicks = 0;
    Probe& screen = AddProbe(engine.CreateObject("screen"), "screen");
    screen.onGui = [&](Probe& p) {
        eng::Gui& gui = p.engine().gui;
        // The name stays "play" in each case, so a changed caption or rectangle has to be noticed
        // although the name matches.
        if (look.shown && gui.Button(look.rect, look.caption, "play")) ++clicks;
        if (!look.blockerDepth) return;
        // Set after the button is drawn, so that the button keeps depth 0 and the blocker alone
        // moves.
        gui.depth = *look.blockerDepth;
        gui.Blocker({0, 0, 540, 960});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        look = c.before;
        Frames(2);
        // The handler holds look by reference, so this takes effect in the very frame whose events
        // bring the finger down.
        look = {};
        clicks = 0;
        platform.Tap(platform.FrameIndex(), kInsidePlay);
        Frames(4);
        EXPECT_EQ(clicks, c.presses ? 1 : 0);
    }
}

TEST_F(Buttons, AHeldButtonDrawsPressed) {
    // Draws the button once before the finger goes down; without that earlier frame the touch
    // would not press it.
    Frames(1);
    platform.Hold(platform.FrameIndex(), 5, kInsidePlay);
    Frames(1);
    const eng::Color pressed = engine.gui.DefaultSkin().button.background.pressedFill;
    int pressedShapes = 0;
    for (const eng::ScreenItem& item : engine.Frame().screen)
        if (item.kind == eng::ScreenItem::Kind::Shape && item.shape.color == pressed) ++pressedShapes;
    // One shape, not two: QUIT is drawn in the same frame and must keep its normal fill.
    EXPECT_EQ(pressedShapes, 1);
}

using DrawOrder = EngineTest;

TEST_F(DrawOrder, WorldShapesSortBySortingOrderPlusPartOrderThenBySubmission) {
    // Each part's red value serves as its label, so the list of reds spells out the drawing order.
    const auto sprite = [&](const char* name, int sortingOrder, std::vector<std::pair<int, float>> parts) {
        auto& renderer = engine.CreateObject(name).AddComponent<eng::ShapeRenderer>();
        renderer.sortingOrder = sortingOrder;
        for (const auto& [order, red] : parts) renderer.Add({.color = {red, 0, 0, 1}, .order = order});
    };
    // The sums are -100 and -97 for the pitch, 5 and -5 for the runner, 0 for the ball and 5 for
    // the marker. Runner and marker tie at 5, and the runner comes first because it was submitted
    // first.
    sprite("pitch", -100, {{0, 0.1f}, {3, 0.2f}});
    sprite("runner", 5, {{0, 0.5f}, {-10, 0.3f}});
    sprite("ball", 0, {{0, 0.4f}});
    sprite("marker", 5, {{0, 0.6f}});
    const auto reds = [&] {
        std::vector<float> found;
        for (const eng::WorldItem& item : engine.Frame().world) found.push_back(item.shape.color.r);
        return found;
    };
    Frames(1);
    EXPECT_EQ(reds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}));
    Frames(1);
    EXPECT_EQ(reds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f})) << "the same orders again";
    // The later steps change orders between frames, so an order kept from the frame before must
    // not be reused once a sprite moves, arrives or jumps far away.
    engine.Find("ball")->GetComponent<eng::ShapeRenderer>()->sortingOrder = 50;
    Frames(1);
    EXPECT_EQ(reds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.5f, 0.6f, 0.4f})) << "a sprite that changed its order";
    sprite("flag", 1, {{0, 0.7f}});
    Frames(1);
    EXPECT_EQ(reds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.7f, 0.5f, 0.6f, 0.4f})) << "a new sprite";
    engine.Find("pitch")->GetComponent<eng::ShapeRenderer>()->sortingOrder = -5000;
    engine.Find("flag")->GetComponent<eng::ShapeRenderer>()->sortingOrder = 5000;
    Frames(1);
    EXPECT_EQ(reds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.5f, 0.6f, 0.4f, 0.7f})) << "orders spread far apart";
}

TEST_F(DrawOrder, AFrameShowsWhatWasThereAsItEndedAndWhatLeftAtItsEnd) {
    auto& puff = engine.CreateObject("puff");
    puff.AddComponent<eng::ShapeRenderer>().Add({.color = {0.5f, 0, 0, 1}});
    Frames(1);
    engine.Destroy(puff);  // goes at the end of the next frame
    Frames(1);
    ASSERT_EQ(engine.Frame().world.size(), 1u);
    EXPECT_EQ(engine.Frame().world[0].shape.color.r, 0.5f);
    Frames(1);
    EXPECT_TRUE(engine.Frame().world.empty());
}

TEST_F(DrawOrder, ShapesFollowTheirObjectAndItsTint) {
    auto& runner = engine.CreateObject("runner");
    runner.localPosition = {2, 3, 0};
    runner.localScale = {0.2f, 0.2f, 1};
    auto& sprite = runner.AddComponent<eng::ShapeRenderer>();
    // The offset is scaled with the object: x is 2 + 0.2 * 5 = 3, and the size 10 by 5 becomes 2
    // by 1.
    sprite.Add({.kind = eng::ShapeKind::Ellipse, .offset = {5, 0}, .size = {10, 5}, .color = {1, 1, 1, 1}});
    sprite.Add({.kind = eng::ShapeKind::Circle, .color = {0, 1, 0, 1}, .tinted = false});
    sprite.color = {1, 0, 0, 1};
    // Both tints multiply into the part's white, giving red at half opacity; the untinted part
    // takes neither of them.
    sprite.materialColor = {1, 1, 1, 0.5f};
    Frames(1);
    const auto& world = engine.Frame().world;
    ASSERT_EQ(world.size(), 2u);
    EXPECT_NEAR(world[0].shape.center.x, 3, 1e-5f);
    EXPECT_NEAR(world[0].shape.center.y, 3, 1e-5f);
    EXPECT_NEAR(world[0].shape.size.x, 2, 1e-5f);
    EXPECT_NEAR(world[0].shape.size.y, 1, 1e-5f);
    EXPECT_EQ(world[0].shape.color, eng::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(world[1].shape.color, eng::Color(0, 1, 0, 1)) << "an untinted part keeps its colour";
    runner.SetActive(false);
    Frames(1);
    EXPECT_TRUE(engine.Frame().world.empty()) << "hidden objects draw nothing";
}

TEST_F(DrawOrder, GuiItemsWithLowerDepthDrawOnTopAndEachComponentStartsFresh) {
    Probe& hud = AddProbe(engine.CreateObject("hud"), "hud");
    hud.onGui = [](Probe& p) {
        eng::Gui& gui = p.engine().gui;
        gui.depth = 10;
        gui.Label({0, 0, 100, 20}, "back row");
        gui.depth = -5;
        gui.color = {1, 1, 1, 0.5f};
        gui.Label({0, 0, 100, 20}, "top row");
    };
    Probe& menu = AddProbe(engine.CreateObject("menu"), "menu");
    menu.onGui = [](Probe& p) { p.engine().gui.Label({0, 0, 100, 20}, "middle"); };
    Frames(1);
    const eng::DrawList& frame = engine.Frame();
    std::vector<std::string> texts;
    for (const eng::ScreenItem& item : frame.screen)
        if (item.kind == eng::ScreenItem::Kind::Text) texts.emplace_back(frame.TextOf(item.text));
    // Back to front by depth: 10, 0, -5. The menu runs after the hud but lands between its labels,
    // which also shows that it did not inherit the hud's -5.
    EXPECT_EQ(texts, (std::vector<std::string>{"back row", "middle", "top row"}));
    ASSERT_NE(frame.FindText("middle"), nullptr);
    EXPECT_EQ(frame.FindText("middle")->depth, 0) << "depth is reset for each component";
    EXPECT_EQ(frame.FindText("middle")->text.color.a, 1) << "colour is reset for each component";
    // Part of a text is enough to find it: "top" matches "top row", and "row" below counts both of
    // the hud's labels.
    EXPECT_EQ(frame.FindText("top")->text.color.a, 0.5f);
    EXPECT_EQ(frame.CountText("row"), 2);
    EXPECT_EQ(frame.FindText("absent"), nullptr);
}

TEST_F(EngineTest, TheFrameListsTheButtonsItDrewUnderTheirNamesAndNoOthers) {
    bool showQuit = true;
    Probe& hud = AddProbe(engine.CreateObject("hud"), "hud");
    hud.onGui = [&showQuit](Probe& p) {
        eng::Gui& gui = p.engine().gui;
        gui.Button(kPlay, "PLAY\nNOW", "play");
        // Applies to what is drawn from here on, so "quit" is listed at -3.
        gui.depth = -3;
        if (showQuit) gui.Button(kQuit, "QUIT", "quit");
        gui.Label({0, 0, 100, 20}, "not a button");
    };
    Frames(1);
    const eng::DrawList& frame = engine.Frame();
    ASSERT_EQ(frame.buttons.size(), 2u);
    const eng::ButtonItem* play = frame.FindButton("play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->rect, kPlay);
    EXPECT_EQ(frame.LabelOf(*play), "PLAY\nNOW");
    EXPECT_TRUE(play->enabled);
    ASSERT_NE(frame.FindButton("quit"), nullptr);
    EXPECT_EQ(frame.FindButton("quit")->depth, -3);

    showQuit = false;
    Frames(1);
    EXPECT_EQ(engine.Frame().FindButton("quit"), nullptr) << "a button not drawn is not on the screen";
    EXPECT_NE(engine.Frame().FindButton("play"), nullptr);
}

TEST(DrawnButtons, AButtonIsCoveredOnlyByAnEnabledButtonOnTopOfItsMiddle) {
    struct Case {
        const char* name;
        eng::Rect other;
        int otherDepth;
        bool otherEnabled;
        bool drawnLater;
        bool uncovered;
    };
    // The middle of kPlay is (200, 140), which the 300 by 300 rectangle contains and the 110 by
    // 110 one does not. The last two cases put the other button on top by both depth and drawing
    // order, so the missed middle or the disabled state is the one thing that leaves PLAY
    // uncovered.
    const Case cases[] = {
        {"lower depth over the middle", {0, 0, 300, 300}, -1, true, false, false},
        {"same depth, drawn later", {0, 0, 300, 300}, 0, true, true, false},
        {"same depth, drawn earlier", {0, 0, 300, 300}, 0, true, false, true},
        {"higher depth", {0, 0, 300, 300}, 1, true, true, true},
        {"over a corner only", {0, 0, 110, 110}, -1, true, true, true},
        {"takes no taps", {0, 0, 300, 300}, -1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::DrawList list;
        if (!c.drawnLater) list.AddButton(c.other, "other", "", c.otherDepth, c.otherEnabled);
        list.AddButton(kPlay, "play", "PLAY", 0, true);
        if (c.drawnLater) list.AddButton(c.other, "other", "", c.otherDepth, c.otherEnabled);
        // Buttons are indexed in the order they were added, so PLAY is second when the other one
        // went in first.
        const size_t play = c.drawnLater ? 0 : 1;
        EXPECT_EQ(list.IsUncovered(play), c.uncovered);
    }
}

}  // namespace
