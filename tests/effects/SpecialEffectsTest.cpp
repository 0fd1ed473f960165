// The effects spawner: where the dust cloud rises, how it looks and goes, and the single instance.
#include "effects/SpecialEffectsHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessRun.h"

namespace {

// Drives one effects spawner in a headless engine and reads the result back in two ways: as scene
// objects named CloudEffect and as shapes in the drawn frame. The constructor resets the spawner's
// static record, clears the log and seeds the shared random source before it adds the spawner. The
// tests step one frame before they ask for clouds, since the spawner picks up its settings then.
// Lifetimes are read from the template in cloudEffect, so the frame counts follow if its
// startLifetime changes.
class SpecialEffectsTest : public testing::Test, public testsupport::HeadlessRun {
protected:
    SpecialEffectsTest() {
        SpecialEffectsHelper::ResetRecord();
        eng::Log::Clear();
        eng::Random::Shared().Seed(3);
        effects = &engine.CreateObject("Effects").AddComponent<SpecialEffectsHelper>();
    }
    ~SpecialEffectsTest() override { SpecialEffectsHelper::ResetRecord(); }

    // The tag alone is too wide, so the name narrows the list and each comparison adds 0 or 1. A
    // kept copy that is not in use must not be found here: that is how a test sees a cloud go
    // while the engine's object count stays the same.
    int CloudsInTheScene() const {
        int count = 0;
        for (const eng::GameObject* object : engine.FindObjectsWithTag("Untagged")) count += object->name == "CloudEffect";
        return count;
    }
    // Sorting order is the only mark used to tell cloud shapes from the rest of the frame, so
    // anything else drawn at the template's order would be mixed in.
    std::vector<eng::ShapeCmd> Puffs() const {
        std::vector<eng::ShapeCmd> shapes;
        for (const auto& item : engine.Frame().world)
            if (item.order == effects->cloudEffect.sortingOrder) shapes.push_back(item.shape);
        return shapes;
    }

    SpecialEffectsHelper* effects = nullptr;
};

TEST_F(SpecialEffectsTest, ACloudRisesJustAboveTheTacklerInFrontOfThePitch) {
    Frames(1);
    effects->Clouds({2, -3});
    // Looked up with no frame in between, so the cloud must already stand in its place when Clouds
    // returns.
    auto* system = engine.FindObjectOfType<eng::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    const eng::Vec3 at = system->gameObject().Position();
    EXPECT_FLOAT_EQ(at.x, 2);
    // The cloud rises 0.2 above the given point: -3 + 0.2 = -2.8.
    EXPECT_FLOAT_EQ(at.y, -2.8f);
    EXPECT_FLOAT_EQ(at.z, -1);
}

// Puffs about as big as a runner, so a tackle's cloud reads at phone size.
TEST_F(SpecialEffectsTest, TheCloudIsRunnerSizedEarthColouredPuffsAroundThePoint) {
    Frames(1);
    effects->Clouds({1, 1});
    // Puffs reads the drawn frame, so one has to run before the new cloud's shapes can show up.
    Frames(1);
    const std::vector<eng::ShapeCmd> puffs = Puffs();
    // Stops the test on too few puffs; with an empty list the loop below would pass without
    // checking anything.
    ASSERT_GE(puffs.size(), 6u);
    for (const eng::ShapeCmd& puff : puffs) {
        // The centre is the raised one, 1 + 0.2 = 1.2, not the point that was passed in.
        EXPECT_LT(eng::Distance(puff.center, {1, 1.2f}), 0.5f);
        EXPECT_GE(puff.size.x, 0.5f);
        EXPECT_LT(puff.size.x, 1.2f);
        // Brown to grey: never more green than red, nor more blue than green.
        EXPECT_GE(puff.color.r, puff.color.g);
        EXPECT_GE(puff.color.g, puff.color.b);
        EXPECT_LT(puff.color.a, 1);
    }
}

TEST_F(SpecialEffectsTest, TheCloudIsGoneAfterItsStartLifetime) {
    Frames(1);
    effects->Clouds({0, 0});
    const int lifetimeFrames = testsupport::FramesIn(effects->cloudEffect.startLifetime);
    // Stops two frames short of the lifetime; the three frames further down then end one past it.
    // The margin keeps rounding of seconds to frames from deciding the result.
    Frames(lifetimeFrames - 2);
    EXPECT_EQ(CloudsInTheScene(), 1);
    EXPECT_FALSE(Puffs().empty());
    Frames(3);
    EXPECT_EQ(CloudsInTheScene(), 0);
    EXPECT_TRUE(Puffs().empty());
}

TEST_F(SpecialEffectsTest, CloudsComeFromKeptCopiesSoThatATackleAllocatesNothing) {
    Frames(1);
    // Both baselines are taken after the first frame, when the kept copies must already exist.
    // Taken earlier, making them would count against the tackle.
    const int objects = engine.ObjectCount();
    const long before = testsupport::AllocationCount();
    // No frame runs between the three calls, so no cloud has ended yet and each call needs a copy
    // of its own.
    for (int i = 0; i < 3; ++i) effects->Clouds({static_cast<float>(i), 0});
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
    EXPECT_EQ(CloudsInTheScene(), 3);
    Frames(testsupport::FramesIn(effects->cloudEffect.startLifetime) + 1);
    EXPECT_EQ(CloudsInTheScene(), 0);
    // A fourth cloud after the first three have ended: the object count from before the first
    // cloud must still hold, which it can't if this one is a new object.
    effects->Clouds({1, 1});
    Frames(1);
    EXPECT_EQ(CloudsInTheScene(), 1);
    EXPECT_FALSE(Puffs().empty());
    EXPECT_EQ(engine.ObjectCount(), objects) << "a cloud that has gone is used again";
}

TEST_F(SpecialEffectsTest, MoreCloudsAtOnceThanTheKeptCopiesAllRise) {
    Frames(1);
    // Twelve calls within one frame outrun the kept copies. This test checks that the surplus
    // rises and ends like the rest, and leaves allocations out of it.
    for (int i = 0; i < 12; ++i) effects->Clouds({0, static_cast<float>(i)});
    Frames(1);
    EXPECT_EQ(CloudsInTheScene(), 12);
    Frames(testsupport::FramesIn(effects->cloudEffect.startLifetime) + 1);
    EXPECT_EQ(CloudsInTheScene(), 0);
}

TEST_F(SpecialEffectsTest, EachCloudGoesOnItsOwnTime) {
    Frames(1);
    effects->Clouds({-4, 0});
    // The clouds start half a lifetime apart. After the second half and two spare frames the left
    // one is past its end, while the right one has lived only about half its time.
    Frames(testsupport::FramesIn(effects->cloudEffect.startLifetime / 2));
    effects->Clouds({4, 0});
    Frames(testsupport::FramesIn(effects->cloudEffect.startLifetime / 2) + 2);
    std::vector<eng::ShapeCmd> puffs = Puffs();
    ASSERT_FALSE(puffs.empty());
    // Puffs stay close to their point, so an x above 2 can belong to the cloud at 4 but not to the
    // one at -4.
    for (const eng::ShapeCmd& puff : puffs) EXPECT_GT(puff.center.x, 2);
}

TEST_F(SpecialEffectsTest, CopiesTakeTheRotationOfTheTemplateFromBeforeTheFirstFrame) {
    // The spawner was added in the constructor, so an angle set now reaches rot only if it is read
    // in the first frame and not on adding.
    effects->cloudEffect.rotation = 35;
    Frames(1);
    EXPECT_EQ(effects->rot, 35);
    effects->Clouds({0, 0});
    auto* system = engine.FindObjectOfType<eng::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->gameObject().localRotation, 35);
}

TEST_F(SpecialEffectsTest, TheFirstSpawnerIsTheInstance) {
    Frames(1);
    EXPECT_EQ(SpecialEffectsHelper::Instance.get(), effects);
    // A lone spawner must not set off the error about multiple instances.
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

TEST_F(SpecialEffectsTest, ASecondSpawnerIsReportedAndTakesOver) {
    // The first spawner has to wake and claim Instance before the second is added, or there would
    // be no clash to report.
    Frames(1);
    auto& second = engine.CreateObject("Effects2").AddComponent<SpecialEffectsHelper>();
    Frames(1);
    EXPECT_EQ(eng::Log::Count("Multiple instances of SpecialEffectsHelper!"), 1);
    // The clash is reported but not refused: the later spawner replaces the earlier one.
    EXPECT_EQ(SpecialEffectsHelper::Instance.get(), &second);
}

TEST_F(SpecialEffectsTest, TheSpawnerServesItsSceneOnly) {
    // The new scene is left empty, so no other spawner can claim Instance once the old scene has
    // gone.
    engine.RegisterScene("menu", [](eng::Engine&) {});
    Frames(1);
    engine.LoadSceneNow("menu");
    EXPECT_EQ(SpecialEffectsHelper::Instance.get(), nullptr);
}

}  // namespace
