/*
 * Builds the demo scene on a headless platform and checks what its frames, sounds and objects hold
 * after a given number of steps. The fixture sets the scene up before each test but steps nothing,
 * so a test calls Run before it reads the frame. Taps are queued by frame index and are played out
 * by a later Run.
 */
#include "scenes/DemoScene.h"

#include <gtest/gtest.h>

#include <set>

#include "demo/DemoFade.h"
#include "demo/DemoPanel.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/FrameStepping.h"

namespace {

class DemoSceneTest : public testing::Test {
protected:
    void SetUp() override { tryvaro::BuildDemoScene(engine); }

    void Run(int frames) {
        testsupport::StepFrames(platform, engine, frames);
    }

    // The engine is built on the platform, so the platform is declared first: members are made in
    // this order and destroyed in reverse.
    eng::HeadlessPlatform platform{540, 960};
    eng::Engine engine{platform};
};

TEST_F(DemoSceneTest, ShowsEveryShapeKind) {
    Run(1);
    std::set<eng::ShapeKind> kinds;
    for (const eng::WorldItem& item : engine.Frame().world) kinds.insert(item.shape.kind);
    // The set drops repeats, so two items of one kind count once.
    EXPECT_EQ(kinds.size(), 6u);
}

TEST_F(DemoSceneTest, ShowsRichTextAndTheButton) {
    Run(1);
    const eng::ScreenItem* title = engine.Frame().FindText("Tryvaro");
    ASSERT_NE(title, nullptr);
    const std::string_view text = engine.Frame().TextOf(title->text);
    EXPECT_NE(text.find("<size="), std::string_view::npos);
    EXPECT_NE(text.find("<color=#"), std::string_view::npos);
    EXPECT_NE(engine.Frame().FindText("PLAY CLICK"), nullptr);
    EXPECT_NE(engine.Frame().FindText("\t"), nullptr);
}

TEST_F(DemoSceneTest, ButtonPlaysTheClickOncePerPress) {
    const eng::ScreenItem* button = (Run(1), engine.Frame().FindText("PLAY CLICK"));
    ASSERT_NE(button, nullptr);
    // The touch point is worked out before the run goes on, so the button pointer is not needed
    // once further frames are built.
    const eng::Vec2 touch = engine.input.TouchAtCentreOf(button->text.rect);
    platform.Tap(platform.FrameIndex(), touch);
    platform.Tap(platform.FrameIndex() + 10, touch);
    platform.Tap(platform.FrameIndex() + 20, {10, 10});  // nowhere near it
    Run(30);
    EXPECT_EQ(platform.Audio().CountOneShots("click"), 2);
    EXPECT_EQ(engine.FindObjectOfType<tryvaro::DemoPanel>()->Presses(), 2);
    EXPECT_NE(engine.Frame().FindText("presses: 2"), nullptr);
}

TEST_F(DemoSceneTest, FadeStartsBlackClearsThenDipsAgain) {
    const auto* fade = engine.FindObjectOfType<tryvaro::DemoFade>();
    ASSERT_NE(fade, nullptr);
    Run(1);
    EXPECT_GT(fade->Alpha(), 0.9f);
    // Looks for a shape at least as large as the 540 by 960 screen, which tells the fade from
    // smaller shapes.
    const auto veil = [&] {
        for (const eng::ScreenItem& item : engine.Frame().screen)
            if (item.kind == eng::ScreenItem::Kind::Shape && item.shape.size.x >= 540 && item.shape.size.y >= 960)
                return true;
        return false;
    };
    EXPECT_TRUE(veil());
    Run(20);
    const float midway = fade->Alpha();
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(midway, 0.9f);
    Run(40);
    EXPECT_EQ(fade->Alpha(), 0.f);
    // At zero alpha the covering shape is left out of the frame, not drawn fully transparent.
    EXPECT_FALSE(veil());
    // Fade out, pause, then most of the way into the dip.
    while (engine.time.time < fade->fadeSeconds + fade->pauseSeconds + fade->fadeSeconds * 0.9f) Run(1);
    EXPECT_GT(fade->Alpha(), fade->dipAlpha * 0.5f);
    EXPECT_TRUE(veil());
}

}  // namespace
