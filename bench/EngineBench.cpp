// The cost of one engine frame of a busy scene, its heap allocations, and the bare Box2D step beneath it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/BenchScene.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {
std::atomic<long> allocations{0};
}

// Replaced for this program so every allocation is seen, including those inside the standard containers.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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
    const long before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) frame();
    const long made = allocations.load(std::memory_order_relaxed) - before;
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

BENCHMARK_MAIN();
