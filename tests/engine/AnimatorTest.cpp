// Animation controller: flags run looping clips, triggers run one-shot clips and are consumed.
#include "engine/Animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/FrameStepping.h"

namespace {

// Each test binds clips to one animator, steps whole headless frames and checks the phases the
// clips were given. A recording clip appends its phase to a vector, so the vector's size counts
// posed frames and its last entry is the latest pose. Clip lengths are mostly written as multiples
// of the frame time, which makes a phase simply frames played over frames in the clip. Flags and
// triggers set between steps show their effect on the next stepped frame.
constexpr float kFrame = eng::HeadlessPlatform::kFrameSeconds;

class AnimatorTest : public testing::Test {
protected:
    // Members initialise in declaration order, so platform, engine, object and animator must stay
    // declared in that order: each is built from the one before it.
    AnimatorTest() : object(engine.CreateObject("runner")), animator(object.AddComponent<eng::Animator>()) {}

    void Frames(int count) {
        testsupport::StepFrames(platform, engine, count);
    }
    // A clip that writes down every phase it is posed at.
    eng::Animator::Clip Recorder(std::vector<float>& phases) {
        // The clip holds the vector by reference, so the vector must outlive the last frame
        // stepped with that clip bound.
        return [&phases](eng::GameObject&, float phase) { phases.push_back(phase); };
    }

    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
    eng::GameObject& object;
    eng::Animator& animator;
    std::vector<float> phases;
};

TEST_F(AnimatorTest, ALoopAdvancesOneCycleInItsSecondsAndWrapsAround) {
    animator.BindLoop("isRunning", 10 * kFrame, Recorder(phases));
    animator.SetBool("isRunning", true);
    Frames(15);
    ASSERT_EQ(phases.size(), 15u);
    EXPECT_NEAR(phases[0], 0.1f, 1e-4f);
    EXPECT_NEAR(phases[8], 0.9f, 1e-4f);
    // Fifteen frames of a ten-frame loop make 1.5 cycles, which wraps to 0.5. The tenth frame
    // falls on the wrap itself, where rounding could leave the phase near 1 or near 0, so it is
    // not checked.
    EXPECT_NEAR(phases[14], 0.5f, 1e-3f);
    EXPECT_TRUE(animator.IsPlaying("isRunning"));
}

TEST_F(AnimatorTest, ClearingTheFlagPosesTheRestPoseOnceAndStops) {
    animator.BindLoop("isRunning", 1, Recorder(phases));
    Frames(3);
    // A loop whose flag was never set is not posed at all, not even at rest.
    EXPECT_TRUE(phases.empty());
    animator.SetBool("isRunning", true);
    Frames(3);
    animator.SetBool("isRunning", false);
    Frames(5);
    // Three running frames plus a single rest pose at phase 0; the other four frames add nothing.
    ASSERT_EQ(phases.size(), 4u);
    EXPECT_EQ(phases.back(), 0);
    EXPECT_FALSE(animator.IsPlaying("isRunning"));
    animator.SetBool("isRunning", true);
    Frames(1);
    EXPECT_NEAR(phases.back(), kFrame, 1e-5f);  // a new run starts the cycle from rest
}

TEST_F(AnimatorTest, ATriggerPlaysItsClipOnceFromStartToEnd) {
    animator.BindTrigger("tackle", 6 * kFrame, Recorder(phases));
    animator.SetTrigger("tackle");
    EXPECT_TRUE(animator.IsTriggerSet("tackle"));
    Frames(1);
    EXPECT_FALSE(animator.IsTriggerSet("tackle"));
    EXPECT_TRUE(animator.IsPlaying("tackle"));
    Frames(9);
    // Ten frames were stepped, but a six-frame clip poses six times and ends on exactly 1 without
    // wrapping.
    ASSERT_EQ(phases.size(), 6u);
    EXPECT_NEAR(phases.front(), 1.f / 6, 1e-4f);
    EXPECT_EQ(phases.back(), 1);
    EXPECT_FALSE(animator.IsPlaying("tackle"));
}

TEST_F(AnimatorTest, ATriggerSetWhileItsClipRunsStartsItOver) {
    animator.BindTrigger("kick", 10 * kFrame, Recorder(phases));
    animator.SetTrigger("kick");
    Frames(5);
    animator.SetTrigger("kick");
    Frames(1);
    EXPECT_NEAR(phases.back(), 0.1f, 1e-4f);
    Frames(20);
    // Five poses before the restart and ten after it: one in the single frame, nine in the next
    // twenty.
    EXPECT_EQ(phases.size(), 15u);
}

TEST_F(AnimatorTest, ATriggerNoClipReactsToStaysSetUntilReset) {
    animator.SetTrigger("conv");
    Frames(3);
    EXPECT_TRUE(animator.IsTriggerSet("conv"));
    animator.ResetTrigger("conv");
    EXPECT_FALSE(animator.IsTriggerSet("conv"));
}

TEST_F(AnimatorTest, EveryClipBoundToATriggerStartsWhenItFires) {
    std::vector<float> second;
    animator.BindTrigger("kick", 1, Recorder(phases));
    animator.BindTrigger("kick", 1, Recorder(second));
    animator.SetTrigger("kick");
    Frames(1);
    EXPECT_EQ(phases.size(), 1u);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(AnimatorTest, FlagsAndTriggersAreSeparateByName) {
    std::vector<float> enemy;
    animator.BindLoop("isRunning", 1, Recorder(phases));
    animator.BindLoop("isEnemyRunning", 1, Recorder(enemy));
    animator.SetBool("isEnemyRunning", true);
    Frames(2);
    EXPECT_TRUE(phases.empty());
    EXPECT_EQ(enemy.size(), 2u);
    EXPECT_FALSE(animator.GetBool("isRunning"));
    EXPECT_TRUE(animator.GetBool("isEnemyRunning"));
    EXPECT_FALSE(animator.GetBool("isTutRun"));  // never named: reads as clear
}

TEST_F(AnimatorTest, ALaterClipWinsWhereTwoMoveTheSamePart) {
    animator.BindLoop("isRunning", 1, [](eng::GameObject& o, float) { o.localScale = {2, 2, 2}; });
    animator.BindTrigger("tackle", 1, [](eng::GameObject& o, float) { o.localScale = {0.5f, 0.5f, 0.5f}; });
    animator.SetBool("isRunning", true);
    animator.SetTrigger("tackle");
    Frames(1);
    // Both clips write the scale in the same frame; the tackle, bound second, writes last, so 0.5
    // replaces 2.
    EXPECT_EQ(object.localScale.x, 0.5f);
}

TEST_F(AnimatorTest, AHiddenObjectsClipsWaitUntilItShowsAgain) {
    animator.BindLoop("isRunning", 1, Recorder(phases));
    animator.SetBool("isRunning", true);
    Frames(2);
    object.SetActive(false);
    Frames(5);
    EXPECT_EQ(phases.size(), 2u);
    object.SetActive(true);
    Frames(1);
    // Two frames before hiding and one after make three; the five hidden frames do not advance the
    // phase.
    EXPECT_NEAR(phases.back(), 3 * kFrame, 1e-5f);
}

TEST_F(AnimatorTest, ClipsPoseTheObjectTheyAreGiven) {
    // A running bob, as a scene binds it.
    animator.BindLoop("isRunning", 4 * kFrame, [](eng::GameObject& o, float phase) { o.localPosition.z = phase; });
    animator.SetBool("isRunning", true);
    Frames(2);
    EXPECT_NEAR(object.localPosition.z, 0.5f, 1e-4f);
    animator.SetBool("isRunning", false);
    Frames(1);
    // The rest pose calls the clip with phase 0, which is what puts the object back.
    EXPECT_EQ(object.localPosition.z, 0);
}

}  // namespace
