// A steady engine frame, taps included, makes no heap allocation: a phone game must not stutter on the allocator.
#include <gtest/gtest.h>

#include "bench/BenchScene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/FrameStepping.h"

namespace {

TEST(SteadyFrame, MakesNoHeapAllocation) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform);
    engine.RegisterScene("bench", enginebench::BuildScene);
    engine.LoadSceneNow("bench");
    constexpr int kWarmUp = 600, kMeasured = 600;
    // Taps on the HUD button and beside it while measuring, as a player would.
    for (int frame = kWarmUp + 10; frame < kWarmUp + kMeasured; frame += 45) {
        platform.Tap(frame, {90, 35});
        platform.Slide(frame + 20, 5, {300, 300}, {350, 400}, 1);
    }
    const auto run = [&](int frames) {
        testsupport::StepFrames(platform, engine, frames);
    };
    run(kWarmUp);
    const auto* conductor = engine.FindObjectOfType<enginebench::Conductor>();
    ASSERT_NE(conductor, nullptr);
    const int glidesBefore = conductor->glides;
    const long before = testsupport::AllocationCount();
    run(kMeasured);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
    EXPECT_EQ(conductor->glides - glidesBefore, 10) << "the tween kept gliding";
    EXPECT_EQ(engine.routines.Count(), 2);
    EXPECT_EQ(engine.physics.BodyCount(), enginebench::kBodies + 3);
}

}  // namespace
