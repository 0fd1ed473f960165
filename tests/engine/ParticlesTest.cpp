// Particle bursts: what one copy emits, how its particles move, fade and grow, and that it goes.
#include "engine/Particles.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/FrameStepping.h"

namespace {

// Emits particle bursts in a headless engine and checks the shapes that reach the drawn frame. A
// test adjusts the fixture's burst, spawns a copy of a template built from it, steps some frames
// and reads the shapes back by their sorting order. The burst therefore has to be set up before
// the spawn. Sizes, speeds and colours come from a shared random generator, seeded again for every
// test, so the outcome does not depend on which tests ran before.
constexpr int kParticleOrder = 77;  // no other shape in these scenes uses it
constexpr float kParticleFrame = eng::HeadlessPlatform::kFrameSeconds;

class ParticlesTest : public testing::Test {
protected:
    // The generator is shared by the whole process; without a fixed seed here, checks that rely on
    // chance, such as the spread over quadrants, could vary from run to run.
    ParticlesTest() { eng::Random::Shared().Seed(7); }

    void Frames(int count) {
        testsupport::StepFrames(platform, engine, count);
    }
    // Returns copies of the shapes, so a list taken in one frame can be compared with one from a
    // later frame.
    std::vector<eng::ShapeCmd> Particles(int order = kParticleOrder) const {
        std::vector<eng::ShapeCmd> shapes;
        for (const auto& item : engine.Frame().world)
            if (item.order == order) shapes.push_back(item.shape);
        return shapes;
    }
    // The template is built from the burst as it is at this call; later changes affect later
    // spawns only.
    eng::GameObject& Spawn(eng::Vec3 at = {}) { return engine.Instantiate(eng::ParticleSystem::Template(burst), at); }

    eng::ParticleBurst burst{.name = "puff", .count = 12, .startLifetime = 1, .startSpeed = {1, 2},
                             .startSize = {0.2f, 0.5f}, .colorA = {0.4f, 0.3f, 0.2f, 0.8f},
                             .colorB = {0.6f, 0.6f, 0.6f, 0.6f}, .fadeOut = false, .sortingOrder = kParticleOrder};
    // Declared before the engine, which is constructed with it: members are built in this order
    // and destroyed in reverse.
    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
};

TEST_F(ParticlesTest, ACopyStandsWhereItWasMadeWithTheTemplatesRotationAndDrawsEveryParticle) {
    burst.rotation = 30;
    eng::GameObject& copy = Spawn({2, -3, -1});
    EXPECT_EQ(copy.name, "puff");
    EXPECT_EQ(copy.Position(), eng::Vec3(2, -3, -1));
    EXPECT_EQ(copy.localRotation, 30);
    ASSERT_NE(copy.GetComponent<eng::ParticleSystem>(), nullptr);
    // The particles exist as soon as the copy is made, before a frame has run.
    EXPECT_EQ(copy.GetComponent<eng::ParticleSystem>()->ParticleCount(), 12);
    Frames(1);
    EXPECT_EQ(Particles().size(), 12u);
}

TEST_F(ParticlesTest, EachParticleTakesItsSizeColourAndSpeedFromTheRanges) {
    Spawn({5, 5, 0});
    Frames(1);
    const float age = kParticleFrame;  // the burst moved for one frame before it was drawn
    for (const eng::ShapeCmd& shape : Particles()) {
        EXPECT_GE(shape.size.x, 0.2f);
        EXPECT_LE(shape.size.x, 0.5f);
        EXPECT_GE(shape.color.r, 0.4f - 1e-5f);
        EXPECT_LE(shape.color.r, 0.6f + 1e-5f);
        EXPECT_GE(shape.color.a, 0.6f - 1e-5f);
        EXPECT_LE(shape.color.a, 0.8f + 1e-5f);
        // Distance from the spawn point divided by the time moved gives the starting speed, as
        // there is no drag or gravity in this burst.
        const float speed = eng::Distance(shape.center, {5, 5}) / age;
        EXPECT_GE(speed, 1 - 1e-3f);
        EXPECT_LE(speed, 2 + 1e-3f);
    }
}

TEST_F(ParticlesTest, ParticlesSpreadInAllDirections) {
    burst.count = 64;
    Spawn();
    Frames(1);
    int quadrants[4] = {};
    // x > 0 adds 1 and y > 0 adds 2, so the four sign combinations map to 0 to 3. An even spread
    // of 64 would be 16 in each quadrant; the limit of 4 leaves room for chance.
    for (const eng::ShapeCmd& shape : Particles()) ++quadrants[(shape.center.x > 0) + 2 * (shape.center.y > 0)];
    for (int count : quadrants) EXPECT_GT(count, 4);
}

TEST_F(ParticlesTest, ParticlesStartInsideTheSpawnDisc) {
    burst.spawnRadius = 0.3f;
    // With no speed the particles stay where they began, so the drawn centres are the starting
    // points.
    burst.startSpeed = {0, 0};
    Spawn({1, 1, 0});
    Frames(1);
    for (const eng::ShapeCmd& shape : Particles()) EXPECT_LE(eng::Distance(shape.center, {1, 1}), 0.3f + 1e-5f);
}

TEST_F(ParticlesTest, HalfwayThroughItsLifeAParticleIsHalfFadedAndHalfGrown) {
    burst.fadeOut = true;
    burst.endSizeFactor = 3;
    burst.startSize = {0.4f, 0.4f};
    // Equal ends turn the random ranges into fixed values, which makes exact expectations
    // possible.
    burst.colorA = burst.colorB = {1, 1, 1, 0.8f};
    burst.startLifetime = 30 * kParticleFrame;
    Spawn();
    // Half of the 30-frame life: alpha 0.8 falls to 0.4, and the size factor on its way from 1 to
    // 3 is at 2, giving 0.4 * 2 = 0.8.
    Frames(15);
    for (const eng::ShapeCmd& shape : Particles()) {
        EXPECT_NEAR(shape.color.a, 0.4f, 1e-3f);
        EXPECT_NEAR(shape.size.x, 0.8f, 1e-3f);
    }
}

TEST_F(ParticlesTest, DragSlowsTheParticles) {
    burst.count = 1;
    burst.startSpeed = {2, 2};
    Spawn();
    // Set after the first spawn, so only the second copy has drag; its own sorting order lets the
    // two be read apart.
    burst.drag = 2;
    burst.sortingOrder = kParticleOrder + 1;
    Spawn();
    Frames(30);
    ASSERT_EQ(Particles().size(), 1u);
    ASSERT_EQ(Particles(kParticleOrder + 1).size(), 1u);
    const float free = eng::Distance(Particles()[0].center, {});
    const float dragged = eng::Distance(Particles(kParticleOrder + 1)[0].center, {});
    // Speed 2 for 30 frames, half a second, is 1 unit.
    EXPECT_NEAR(free, 1.f, 1e-3f);
    EXPECT_LT(dragged, 0.8f * free);
}

// Confetti: paper slips in the palette's colours only, turning as they fall.
TEST_F(ParticlesTest, ConfettiFallsTurningInThePalettesColours) {
    const std::vector<eng::Color> palette{{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 0.8f, 0, 1}};
    burst.count = 40;
    burst.startSpeed = {0, 0};
    burst.startSize = {0.3f, 0.3f};
    burst.gravity = {0, -6};
    burst.shape = eng::ShapeKind::RoundedRect;
    burst.heightShare = 0.5f;
    burst.spin = {90, 180};
    burst.palette = palette;
    Spawn();
    Frames(1);
    const std::vector<eng::ShapeCmd> before = Particles();
    Frames(30);
    const std::vector<eng::ShapeCmd> after = Particles();
    ASSERT_EQ(after.size(), 40u);
    std::set<std::tuple<float, float, float>> colours;
    // Pairs shapes by index, which needs the particles to be listed in the same order in both
    // frames.
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].kind, eng::ShapeKind::RoundedRect);
        EXPECT_FLOAT_EQ(after[i].size.y, after[i].size.x * 0.5f);
        // Half a second of a pull of 6 from rest: about three quarters of a unit down.
        EXPECT_NEAR(after[i].center.y - before[i].center.y, -0.75f, 0.08f);
        // The slowest spin, 90 degrees a second, turns 45 in half a second, less 1 for tolerance.
        // The absolute value accepts either direction.
        EXPECT_GE(std::abs(after[i].rotation - before[i].rotation), 90 * 0.5f - 1);
        colours.insert({after[i].color.r, after[i].color.g, after[i].color.b});
    }
    // All three palette colours must turn up among the 40 slips. Comparing the exact values also
    // shows that they are not blended.
    EXPECT_EQ(colours.size(), palette.size());
    for (const eng::Color& c : palette) EXPECT_EQ(colours.count({c.r, c.g, c.b}), 1u);
}

TEST_F(ParticlesTest, TheCopyIsGoneAfterItsStartLifetime) {
    burst.startLifetime = 0.5f;
    Spawn();
    Frames(29);  // just under half a second
    EXPECT_NE(engine.Find("puff"), nullptr);
    EXPECT_FALSE(Particles().empty());
    Frames(2);
    EXPECT_EQ(engine.Find("puff"), nullptr);
    EXPECT_TRUE(Particles().empty());
}

TEST_F(ParticlesTest, AnEmptyBurstDrawsNothingAndStillGoes) {
    burst.count = 0;
    burst.startLifetime = 0.1f;
    Spawn();
    Frames(1);
    EXPECT_TRUE(Particles().empty());
    // Seven frames in all are 0.117 s, just past the lifetime of 0.1 s.
    Frames(6);
    EXPECT_EQ(engine.Find("puff"), nullptr);
}

TEST_F(ParticlesTest, TheSameSeedMakesTheSameBurst) {
    auto shapesAfterSeed = [this] {
        eng::Random::Shared().Seed(99);
        eng::GameObject& copy = Spawn();
        Frames(1);
        std::vector<eng::Vec2> centres;
        for (const eng::ShapeCmd& shape : Particles()) centres.push_back(shape.center);
        // The copy is removed before the second run, or its particles would be collected along
        // with the new ones.
        engine.Destroy(copy);
        Frames(1);
        return centres;
    };
    EXPECT_EQ(shapesAfterSeed(), shapesAfterSeed());
}

}  // namespace
