/*
 * Drives the canvas-based UI with scripted touches on a headless platform and checks clicks, drags
 * and the list of things drawn. A test builds objects under a canvas root, pushes touches given in
 * canvas units and steps a frame; the step delivers the touches, runs the handlers and refreshes
 * the frame data that the checks read. Touches take effect at the next step, so a tap is spelled
 * out as down, step, up, step. Counters captured by reference in the click handlers record the
 * results.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiScrollStrip.h"
#include "engine/UiText.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/FrameStepping.h"

namespace {

using eng::PointerAction;
using eng::Vec2;

// A 540x960 screen shows the 800-unit canvas at 0.675 pixels per unit.
struct UiFixture : ::testing::Test {
    // Declared before the engine, which is built from it; members are destroyed in reverse order,
    // so the platform outlives the engine.
    eng::HeadlessPlatform platform{540, 960};
    eng::Engine engine{platform};
    // Both pointers refer to objects created through the engine in SetUp; the fixture does not
    // delete them.
    eng::GameObject* root = nullptr;
    eng::UiCanvas* canvas = nullptr;

    void SetUp() override {
        root = &engine.CreateObject("Canvas");
        canvas = &root->AddComponent<eng::UiCanvas>();
        Frame();
    }
    void Frame() {
        testsupport::StepFrame(platform, engine);
    }
    // A canvas point as touch pixels (origin bottom-left).
    Vec2 Pixels(Vec2 canvasPoint) const { return {270 + canvasPoint.x * 0.675f, 480 + canvasPoint.y * 0.675f}; }
    // Queues the touch without stepping, so several calls before one Frame arrive together in push
    // order. Different ids stand for different fingers.
    void Touch(PointerAction action, Vec2 canvasPoint, int id = 0) { engine.input.Push({id, action, Pixels(canvasPoint)}); }
    // Adds a 200 x 100 button centred on the given point of its parent. The closing Frame matters:
    // a press counts only on a button already shown a frame earlier, so without it a test's first
    // tap would be ignored. The handler keeps a reference to the counter, which must live as long
    // as the button can be clicked.
    eng::UiButton& AddButton(eng::GameObject& parent, Vec2 at, int& clicks) {
        auto& object = engine.CreateObject("button", "Untagged", &parent);
        object.localPosition = eng::Vec3(at);
        auto& image = object.AddComponent<eng::UiImage>();
        image.size = {200, 100};
        auto& button = object.AddComponent<eng::UiButton>();
        button.size = {200, 100};
        button.onClick = [&clicks] { ++clicks; };
        Frame();
        return button;
    }
};

TEST_F(UiFixture, CanvasScalesTheReferenceWidthToTheScreen) {
    EXPECT_FLOAT_EQ(canvas->Scale(), 0.675f);
    // Filling the width fixes the scale, so the height in units follows from the screen: 960 /
    // 0.675 is about 1422.
    EXPECT_NEAR(canvas->Height(), 960 / 0.675f, 1e-3);
    const eng::Rect r = canvas->ToScreen({0, 0}, {800, 100});
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.width, 540);
    // The rectangle is centred on its point: 100 units are 67.5 pixels, half of which lies on
    // either side of the screen's middle at 480.
    EXPECT_FLOAT_EQ(r.y, 480 - 33.75f);
}

// A landscape window shows the whole fit height, centred, and taps still land on what is drawn.
TEST(UiCanvasFit, SquatScreenShowsTheFitHeightCentred) {
    eng::HeadlessPlatform platform{1280, 720};
    eng::Engine engine{platform};
    auto& root = engine.CreateObject("Canvas");
    auto& canvas = root.AddComponent<eng::UiCanvas>();
    canvas.fitHeight = 1066;
    platform.PumpEvents(engine);
    // Filling the width would need 1280 / 800 = 1.6 pixels per unit and show just 450 units of
    // height, so the height decides: 720 / 1066 is about 0.675. The width then spans about 1895
    // units.
    EXPECT_FLOAT_EQ(canvas.Scale(), 720 / 1066.f);
    EXPECT_FLOAT_EQ(canvas.Height(), 1066);
    EXPECT_GT(canvas.Width(), eng::UiCanvas::kReferenceWidth);
    const eng::Rect r = canvas.ToScreen({0, 0}, {800, 1066});
    EXPECT_NEAR(r.y, 0, 1e-3);
    EXPECT_NEAR(r.x + r.width * 0.5f, 640, 1e-3);
    // The way back: the right edge of an 800-unit box centred on the screen must come out as
    // canvas x = 400.
    EXPECT_NEAR(canvas.ToCanvas({640 + r.width * 0.5f, 360}).x, 400, 1e-3);
    // A tall screen keeps filling its width.
    eng::HeadlessPlatform tall{540, 960};
    eng::Engine tallEngine{tall};
    auto& tallCanvas = tallEngine.CreateObject("Canvas").AddComponent<eng::UiCanvas>();
    // Here fitting the height would allow 960 / 1066, about 0.9, which would push the 800 units
    // past the sides; the smaller width scale wins.
    tallCanvas.fitHeight = 1066;
    tall.PumpEvents(tallEngine);
    EXPECT_FLOAT_EQ(tallCanvas.Scale(), 0.675f);
}

TEST_F(UiFixture, ButtonClicksOnReleaseInsideOnly) {
    int clicks = 0;
    auto& button = AddButton(*root, {0, 200}, clicks);
    // Inside the button, which spans -100 to 100 across and 150 to 250 up.
    Touch(PointerAction::Down, {10, 210});
    Frame();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(clicks, 0);
    Touch(PointerAction::Up, {10, 210});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());

    // Pressed on the button, released outside: no click.
    Touch(PointerAction::Down, {0, 200});
    Frame();
    Touch(PointerAction::Move, {0, -300});
    Frame();
    Touch(PointerAction::Up, {0, -300});
    Frame();
    EXPECT_EQ(clicks, 1);

    // Pressed elsewhere, released on it: no click.
    Touch(PointerAction::Down, {0, -300});
    Frame();
    Touch(PointerAction::Move, {0, 200});
    Frame();
    Touch(PointerAction::Up, {0, 200});
    Frame();
    EXPECT_EQ(clicks, 1);
}

// The press rule, step by step: when the button first shows, and whether the canvas holds
// presses as the finger goes down and as it lifts.
struct PressCase {
    const char* name;
    bool showsAsTheFingerGoesDown;  // else a frame before
    bool heldAtDown, heldAtUp;
    bool counts;
};

// The first row meets all the conditions and the other three break one each, so a failing row
// points at the condition that is not honoured.
const PressCase kPressCases[] = {
    {"shown a frame before, never held", false, false, false, true},
    {"shown in the very frame the finger goes down", true, false, false, false},
    {"held as the finger goes down, free as it lifts", false, true, false, false},
    {"free as the finger goes down, held as it lifts", false, false, true, false},
};

TEST_F(UiFixture, APressCountsOnlyOnAButtonSeenBeforeAndWhileNothingHoldsPresses) {
    for (const PressCase& c : kPressCases) {
        SCOPED_TRACE(c.name);
        bool held = false;
        // The callback reads the local flag at the moment it is asked, so the flag can change
        // between the down and the up. It is replaced at the start of each pass, before the next
        // frame runs.
        canvas->holdsPresses = [&held] { return held; };
        int clicks = 0;
        auto& panel = engine.CreateObject("panel", "Untagged", root);
        AddButton(panel, {0, 0}, clicks);
        // AddButton has already shown the button for one frame. Hiding it for a whole frame here
        // checks that an earlier showing does not count, just the frame before the press.
        panel.SetActive(!c.showsAsTheFingerGoesDown);
        Frame();
        panel.SetActive(true);
        held = c.heldAtDown;
        Touch(PointerAction::Down, {0, 0});
        Frame();
        held = c.heldAtUp;
        Touch(PointerAction::Up, {0, 0});
        Frame();
        EXPECT_EQ(clicks, c.counts ? 1 : 0);
        // Removed before the next pass, whose button takes the same place, and while the counter
        // its handler refers to still exists.
        engine.Destroy(panel);
        Frame();
    }
}

TEST_F(UiFixture, APopUpShownUnderAFallingFingerTakesThePressFromNeitherItNorTheButtonBeneath) {
    int beneath = 0, onTop = 0;
    AddButton(*root, {0, 0}, beneath);
    // Created after the first button under the same root, so it lies on top of it at the same
    // point.
    auto& popUp = engine.CreateObject("pop-up", "Untagged", root);
    AddButton(popUp, {0, 0}, onTop);
    popUp.SetActive(false);
    Frame();
    popUp.SetActive(true);
    Touch(PointerAction::Down, {0, 0});
    Frame();
    Touch(PointerAction::Up, {0, 0});
    Frame();
    // Counts cannot go below zero, so a zero sum means neither button was clicked.
    EXPECT_EQ(beneath + onTop, 0);
    // The next tap, on what the player now sees, counts.
    Touch(PointerAction::Down, {0, 0});
    Frame();
    Touch(PointerAction::Up, {0, 0});
    Frame();
    EXPECT_EQ(onTop, 1);
    EXPECT_EQ(beneath, 0);
}

// Two fingers lifting in the same frame: the first press starts a slide, which holds the second.
TEST_F(UiFixture, APressThatStartsASlideHoldsTheOthersLiftingWithIt) {
    bool sliding = false;
    canvas->holdsPresses = [&sliding] { return sliding; };
    int first = 0, second = 0;
    eng::UiButton& a = AddButton(*root, {0, 200}, first);
    AddButton(*root, {0, -200}, second);
    // Replaces the counting handler from AddButton, so it has to count for itself as well as start
    // the slide.
    a.onClick = [&] {
        ++first;
        sliding = true;
    };
    Touch(PointerAction::Down, {0, 200}, 0);
    Touch(PointerAction::Down, {0, -200}, 1);
    Frame();
    // The push order decides which press comes first. The hold must be asked again for the second
    // lift; one answer taken for the whole frame would let both through.
    Touch(PointerAction::Up, {0, 200}, 0);
    Touch(PointerAction::Up, {0, -200}, 1);
    Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(engine.Frame().buttons[0].enabled) << "buttons that take no press now are listed as such";
}

TEST_F(UiFixture, TheFrameListsTheCanvasButtonsAsDrawn) {
    int clicks = 0;
    auto& panel = engine.CreateObject("panel", "Untagged", root);
    eng::UiButton& play = AddButton(panel, {0, 0}, clicks);
    play.gameObject().name = "PlayClick";
    auto& label = engine.CreateObject(eng::UiButton::kLabelChild, "Untagged", &play.gameObject());
    label.AddComponent<eng::UiText>().text = "PLAY";
    eng::UiButton& greyed = AddButton(panel, {0, 200}, clicks);
    greyed.interactable = false;
    // Created last, so it is third in the list and on top. It covers -25 to 25 both ways, which
    // includes the play button's centre.
    engine.CreateObject("blocker", "Untagged", &panel).AddComponent<eng::UiButton>().size = {50, 50};
    Frame();

    const eng::DrawList& frame = engine.Frame();
    ASSERT_EQ(frame.buttons.size(), 3u);
    const eng::ButtonItem* listed = frame.FindButton("PlayClick");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(frame.LabelOf(*listed), "PLAY");
    EXPECT_EQ(listed->rect, canvas->ToScreen({0, 0}, {200, 100}));
    EXPECT_EQ(listed->depth, eng::UiCanvas::kDepth);
    EXPECT_TRUE(listed->enabled);
    EXPECT_FALSE(frame.buttons[1].enabled) << "a button that takes no taps is listed as such";
    EXPECT_EQ(frame.NameOf(frame.buttons[2]), "") << "a button with no handler only blocks taps";
    EXPECT_FALSE(frame.IsUncovered(0)) << "the blocker lies over the middle of the play button";

    panel.SetActive(false);
    Frame();
    EXPECT_TRUE(engine.Frame().buttons.empty());
}

TEST_F(UiFixture, HiddenPanelsTakeNoTaps) {
    int clicks = 0;
    auto& panel = engine.CreateObject("panel", "Untagged", root);
    AddButton(panel, {0, 0}, clicks);
    panel.SetActive(false);
    Frame();
    Touch(PointerAction::Down, {0, 0});
    Frame();
    Touch(PointerAction::Up, {0, 0});
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, ButtonFollowsItsSlidingPanel) {
    int clicks = 0;
    auto& panel = engine.CreateObject("panel", "Untagged", root);
    AddButton(panel, {0, 0}, clicks);
    // Only the parent moves. The button now spans -900 to -700, beyond the canvas edge at -400, so
    // a tap at its old place must miss.
    panel.localPosition = {-800, 0, 0};  // slid out to the left
    Frame();
    Touch(PointerAction::Down, {0, 0});
    Frame();
    Touch(PointerAction::Up, {0, 0});
    Frame();
    EXPECT_EQ(clicks, 0);
}

struct StripFixture : UiFixture {
    eng::GameObject* content = nullptr;
    eng::UiScrollStrip* strip = nullptr;
    int endDrags = 0, clicks = 0;
    void SetUp() override {
        UiFixture::SetUp();
        auto& object = engine.CreateObject("strip", "Untagged", root);
        strip = &object.AddComponent<eng::UiScrollStrip>();
        strip->size = {800, 400};
        content = &engine.CreateObject("content", "Untagged", &object);
        strip->content = content;
        strip->onEndDrag = [this] { ++endDrags; };
        // The button hangs from the content, not the strip, so it travels with a drag.
        AddButton(*content, {0, 0}, clicks);
    }
};

TEST_F(StripFixture, DragMovesContentAndIsNotATap) {
    Touch(PointerAction::Down, {0, 0});
    Frame();
    Touch(PointerAction::Move, {-100, 0});
    Frame();
    EXPECT_NEAR(content->localPosition.x, -100, 0.5f);
    EXPECT_TRUE(strip->IsDragging());
    Touch(PointerAction::Up, {-100, 0});
    Frame();
    EXPECT_EQ(endDrags, 1);
    // The button moved with the content and now spans -200 to 0, so the finger at -100 is still
    // over it as it lifts. The drag itself must cancel the click, not the position.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(strip->IsDragging());
}

TEST_F(StripFixture, DragEndsWhereverAndHoweverTheFingerLeaves) {
    for (PointerAction release : {PointerAction::Up, PointerAction::Cancel}) {
        Touch(PointerAction::Down, {0, 0});
        Frame();
        // At 0.675 pixels per unit this is y = 480 - 607.5, below the screen's bottom edge as
        // well.
        Touch(PointerAction::Move, {300, -900});  // far outside the strip
        Frame();
        Touch(release, {300, -900});
        Frame();
    }
    // One end per pass: a cancelled touch must end the drag just as a lifted one does.
    EXPECT_EQ(endDrags, 2);
}

TEST_F(StripFixture, SmallWobbleStillTaps) {
    Touch(PointerAction::Down, {0, 0});
    Frame();
    // A shift of under 6 units, about 4 pixels, must stay a tap, while the 100 units of the drag
    // test must not.
    Touch(PointerAction::Move, {5, 3});
    Frame();
    Touch(PointerAction::Up, {5, 3});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(endDrags, 0);
}

TEST_F(UiFixture, ElementsDrawBelowTheImmediateGuiInHierarchyOrder) {
    auto& panel = engine.CreateObject("panel", "Untagged", root);
    auto& back = panel.AddComponent<eng::UiImage>();
    back.size = {400, 400};
    back.color = {0, 0, 1, 1};
    auto& label = engine.CreateObject("label", "Untagged", &panel);
    auto& text = label.AddComponent<eng::UiText>();
    text.text = "PLAY";
    text.fontSize = 40;
    Frame();
    Frame();
    const auto& screen = engine.Frame().screen;
    // The image and its child's text are the whole list, parent first, so the label is drawn over
    // its background.
    ASSERT_EQ(screen.size(), 2u);
    EXPECT_EQ(screen[0].kind, eng::ScreenItem::Kind::Shape);
    EXPECT_EQ(screen[1].kind, eng::ScreenItem::Kind::Text);
    EXPECT_EQ(screen[1].depth, eng::UiCanvas::kDepth);
    EXPECT_EQ(screen[1].text.fontSize, 27);  // 40 units at 0.675 px per unit
    EXPECT_NE(engine.Frame().FindText("PLAY"), nullptr);
}

}  // namespace
