// The cost of one engine frame of a busy scene, its heap allocations, and the bare Box2D step beneath it.
#include <benchmark/benchmark.h>

#include "bench/BenchScene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr int kWarmUpFrames = 600;  // ten seconds: pools, lists and contacts reach their steady size

void EngineFrame(benchmark::State& state) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform);
    engine.RegisterScene("bench", enginebench::BuildScene);
    engine.LoadSceneNow("bench");
    const auto frame = [&] {
        platform.PumpEvents(engine);
        engine.Step(eng::HeadlessPlatform::kFrameSeconds);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    const long before = testsupport::AllocationCount();
    for (auto _ : state) frame();
    const long made = testsupport::AllocationCount() - before;
    state.counters["allocs_per_frame"] = benchmark::Counter(double(made) / double(state.iterations()));
    state.counters["bodies"] = double(engine.physics.BodyCount());
    state.counters["routines"] = double(engine.routines.Count());
    state.counters["tweens"] = double(engine.tweens.ActiveCount());
    if (made != 0) state.SkipWithError("the steady frame allocated on the heap");
}
BENCHMARK(EngineFrame);

// Box2D alone, one fixed step of the same bodies; a 60 Hz frame runs five of these every six frames.
void Box2DStep(benchmark::State& state) {
    enginebench::BareWorld world;
    for (int i = 0; i < kWarmUpFrames; ++i) world.Step();
    for (auto _ : state) world.Step();
    benchmark::DoNotOptimize(world.Position(0));
}
BENCHMARK(Box2DStep);

}  // namespace
