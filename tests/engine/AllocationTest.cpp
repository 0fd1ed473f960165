// A steady engine frame, taps included, makes no heap allocation: a phone game must not stutter on the allocator.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/BenchScene.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {
std::atomic<long> allocations{0};
}

// Replaced for this test program: the only way to see allocations inside the standard containers too.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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
        for (int i = 0; i < frames; ++i) {
            platform.PumpEvents(engine);
            engine.Step(eng::HeadlessPlatform::kFrameSeconds);
        }
    };
    run(kWarmUp);
    const auto* conductor = engine.FindObjectOfType<enginebench::Conductor>();
    ASSERT_NE(conductor, nullptr);
    const int glidesBefore = conductor->glides;
    const long before = allocations.load();
    run(kMeasured);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(conductor->glides - glidesBefore, 10) << "the tween kept gliding";
    EXPECT_EQ(engine.routines.Count(), 2);
    EXPECT_EQ(engine.physics.BodyCount(), enginebench::kBodies + 3);
}

}  // namespace
