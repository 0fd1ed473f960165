// A tackle's frames: the runner's clips and the dust cloud run without touching the heap.
#include <gtest/gtest.h>

#include "effects/SpecialEffectsHelper.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/FrameStepping.h"

namespace {

TEST(FrameCost, RunningAndTackleClipsAndADustCloudAllocateNothingPerFrame) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform);
    auto frames = [&](int count) {
        testsupport::StepFrames(platform, engine, count);
    };
    auto& runner = engine.CreateObject("runner");
    auto& animator = runner.AddComponent<eng::Animator>();
    animator.BindLoop("isRunning", 0.4f, [](eng::GameObject& o, float phase) { o.localRotation = 10 * phase; });
    animator.BindTrigger("tackle", 0.3f, [](eng::GameObject& o, float phase) { o.localScale.x = 1 + phase; });
    auto& effects = engine.CreateObject("Effects").AddComponent<SpecialEffectsHelper>();
    animator.SetBool("isRunning", false);  // names the flags before counting
    animator.SetTrigger("tackle");
    frames(2);
    effects.Clouds({0, 0});
    frames(2);

    const long before = testsupport::AllocationCount();
    animator.SetBool("isRunning", true);
    animator.SetTrigger("tackle");
    effects.Clouds({1, 0});  // the next tackle's cloud, from the spawner's kept copies
    frames(30);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
    EXPECT_NE(engine.FindObjectOfType<eng::ParticleSystem>(), nullptr);  // the cloud was drawn all along
}

}  // namespace
