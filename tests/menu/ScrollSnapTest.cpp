// The paged strip: where it snaps after a drag, how long the snap takes, which dot it lights.
#include <memory>

#include "engine/UiCanvas.h"
#include "frontend/ScrollSnap.h"
#include "tests/menu/MenuTest.h"

namespace {

// A bare strip of four 270-unit pages with its dots, no menu around it.
struct StripTest : ::testing::Test {
    // The platform comes before the engine because the engine is built on a reference to it:
    // members are constructed in this order and destroyed in reverse, so the platform outlives its
    // user.
    eng::HeadlessPlatform platform{540, 960};
    eng::Engine engine{platform};
    eng::GameObject* content = nullptr;
    ScrollSnap* snap = nullptr;

    void SetUp() override {
        auto& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<eng::UiCanvas>();
        auto& strip = engine.CreateObject("strip", "Untagged", &canvas);
        content = &engine.CreateObject("content", "Untagged", &strip);
        snap = &content->AddComponent<ScrollSnap>();
        // One dot for each page, in page order, so a dot's index is also the number of the page it
        // stands for.
        for (int dot = 0; dot <= 3; ++dot)
            snap->greenDots.push_back(&engine.CreateObject("dot", "Untagged", &canvas).AddComponent<eng::UiImage>());
        Frame();
    }
    void Frame() {
        testsupport::StepFrame(platform, engine);
    }
    // Gives the index of the lit dot, or -1 if none is lit, and fails the test for a dot in
    // neither of the two colours. It has to use EXPECT, since ASSERT returns without a value and
    // does not compile in a function returning int.
    int LitDot() const {
        int lit = -1;
        for (size_t i = 0; i < snap->greenDots.size(); ++i) {
            const eng::Color c = snap->greenDots[i]->color;
            if (c == ScrollSnap::kDotOn) lit = static_cast<int>(i);
            else EXPECT_EQ(c, ScrollSnap::kDotOff) << "dot " << i;
        }
        return lit;
    }
};

TEST_F(StripTest, LetGoSnapsToTheNearestPageWithinTheStrip) {
    struct SnapCase {
        float releasedAt;
        float page;
        int dot;
        float seconds;
    };
    // The time is not the distance to the page but what is left of the release position after
    // whole pages, over 540. From -410 the strip travels 130 units to -540, yet 410 - 270 = 140
    // gives 140/540 s. That remainder stays below 270, hence the limit of half a second below. The
    // pair -134 and -136 lies on either side of the midpoint -135, and -1500 and 600 lie beyond
    // the end pages, which hold them.
    const SnapCase cases[] = {
        {-300, -270, 1, 30.f / 540},  {-410, -540, 2, 140.f / 540}, {40, 0, 0, 40.f / 540},
        {-900, -810, 3, 90.f / 540},  {-134, 0, 0, 134.f / 540},    {-136, -270, 1, 136.f / 540},
        {-700, -810, 3, 160.f / 540}, {-1500, -810, 3, 150.f / 540}, {600, 0, 0, 60.f / 540},
        // Let go exactly on a page, the strip stays and lights that page's dot.
        {-540, -540, 2, 0},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.releasedAt);
        // The y of 12 shows that a snap moves the strip sideways only: the goal and the resting
        // place must both keep it.
        content->localPosition = {c.releasedAt, 12, 0};
        snap->DragEnd();
        EXPECT_FLOAT_EQ(snap->scrollGoal.x, c.page);
        EXPECT_FLOAT_EQ(snap->scrollGoal.y, 12);
        EXPECT_NEAR(snap->scrollTime, c.seconds, 1e-6f);
        EXPECT_LT(snap->scrollTime, 0.5f);
        // Checked before a frame has passed, so the dot must change at the release and not on
        // arrival.
        EXPECT_EQ(LitDot(), c.dot);
        for (int frame = 0; frame < 40; ++frame) Frame();
        EXPECT_EQ(content->localPosition, eng::Vec3(c.page, 12, 0));
    }
}

TEST_F(StripTest, SnapEndsOnTimeAtItsPage) {
    content->localPosition = {-410, 0, 0};
    snap->DragEnd();
    const int frames = testsupport::FramesIn(snap->scrollTime);
    for (int frame = 0; frame < frames - 1; ++frame) Frame();
    // The strip moves left, so a larger x means it has not arrived one frame before its time is
    // up. Two more frames follow, one of them as leeway for rounding, and then x must be exactly
    // the page's.
    EXPECT_GT(content->localPosition.x, -540);
    Frame();
    Frame();
    EXPECT_EQ(content->localPosition.x, -540);
}

// The real strip of the other-games panel, dragged with a finger.
using GamesStrip = MenuTest;

ScrollSnap& StripOf(const MenuHarness& m) { return *m.engine.FindObjectOfType<ScrollSnap>(); }

TEST_F(GamesStrip, ADragReleasedFarOutsideTheStripStillSnapsToAPage) {
    menu_screens::ReachOtherGames(m);
    const auto card = tryvaro::FindMenuButton(m.engine, "CGClick(0)");
    ASSERT_TRUE(card);
    // 800 canvas units span the 540 pixels of the screen, so a step of 40 units is 27 pixels and
    // ten steps make 270.
    const float scale = 540.f / 800.f;
    eng::Vec2 finger = card->tap;
    m.Press(finger);
    // 400 canvas units to the left, then off the bottom of the screen.
    for (int step = 0; step < 10; ++step) {
        finger.x -= 40 * scale;
        m.engine.input.Push({0, eng::PointerAction::Move, finger});
        m.Frame();
    }
    m.engine.input.Push({0, eng::PointerAction::Move, {finger.x, -50}});
    m.Frame();
    m.Release({finger.x, -50});
    m.Settle();
    ScrollSnap& strip = StripOf(m);
    // The midpoint between the second and third pages is -405, so a strip pulled 400 units left is
    // still nearer to -270.
    EXPECT_NEAR(strip.gameObject().localPosition.x, -270, 0.01f);
    EXPECT_EQ(strip.greenDots[1]->color, ScrollSnap::kDotOn);
    EXPECT_TRUE(platform.OpenedUrls().empty());  // a drag is no tap on a game
}

TEST_F(GamesStrip, AFingerTakingTheStripMidSnapStopsTheSnap) {
    menu_screens::ReachOtherGames(m);
    ScrollSnap& strip = StripOf(m);
    strip.gameObject().localPosition.x = -400;
    strip.DragEnd();  // heading for -540
    m.Frame();
    const eng::Vec2 start = TouchAt(*strip.strip);
    m.Press(start);
    const eng::Vec2 dragged{start.x + 30, start.y};
    m.engine.input.Push({0, eng::PointerAction::Move, dragged});
    m.Frame();
    // The finger rests from here on. A snap still running would carry the strip on in the next
    // frame, so an unchanged x shows that it has stopped.
    const float held = strip.gameObject().localPosition.x;
    m.Frame();
    EXPECT_FALSE(m.engine.tweens.IsMoving(strip.gameObject()));
    EXPECT_EQ(strip.gameObject().localPosition.x, held);
    m.Release(dragged);
    m.Settle();
    const float x = strip.gameObject().localPosition.x;
    // Which page wins depends on how far the snap had come when the finger landed, so each of the
    // four will do.
    EXPECT_TRUE(x == 0 || x == -270 || x == -540 || x == -810) << x;
}

}  // namespace
