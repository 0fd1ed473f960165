// Spectator colours: every spectator in view gets its own random colour at the start.
#include "effects/TakePic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/HeadlessRun.h"

namespace {

// Fills a scene with sixty sprites tagged spec and one ball, then adds a TakePic that is expected
// to find the tagged sprites in the first frame and write a random colour to each one's
// materialColor. The constructor runs no frame, so a test can still hide a spectator before the
// search.
class TakePicTest : public testing::Test, public testsupport::HeadlessRun {
protected:
    TakePicTest() {
        // The spread and no-two-alike checks depend on the colours actually drawn; a fixed seed
        // keeps them from failing by chance.
        eng::Random::Shared().Seed(21);
        for (int i = 0; i < 60; ++i) spectators.push_back(&AddSprite("Spectator", "spec"));
        other = &AddSprite("Ball", "ball");
        engine.CreateObject("Crowd").AddComponent<TakePic>();
    }

    eng::ShapeRenderer& AddSprite(const char* name, const char* tag) {
        return engine.CreateObject(name, tag).AddComponent<eng::ShapeRenderer>();
    }

    std::vector<eng::ShapeRenderer*> spectators;
    eng::ShapeRenderer* other = nullptr;
};

TEST_F(TakePicTest, EverySpectatorGetsAnOpaqueColourAndNothingElseDoes) {
    Frames(1);
    EXPECT_EQ(engine.FindObjectOfType<TakePic>()->gameOnlookers.size(), 60u);
    for (const eng::ShapeRenderer* fan : spectators) {
        EXPECT_EQ(fan->materialColor.a, 1);
        for (float channel : {fan->materialColor.r, fan->materialColor.g, fan->materialColor.b}) {
            EXPECT_GE(channel, 0);
            EXPECT_LE(channel, 1);
        }
    }
    // The ball has the same kind of renderer but another tag, so its untouched white shows that
    // the tag decides.
    EXPECT_EQ(other->materialColor, eng::Color::White());
}

TEST_F(TakePicTest, TheColoursSpreadOverTheWholeRangeOfEachChannel) {
    Frames(1);
    for (float eng::Color::*channel : {&eng::Color::r, &eng::Color::g, &eng::Color::b}) {
        // Both bounds start at the opposite end of the range, so the first value replaces them.
        float low = 1, high = 0, sum = 0;
        for (const eng::ShapeRenderer* fan : spectators) {
            const float value = fan->materialColor.*channel;
            low = std::min(low, value);
            high = std::max(high, value);
            sum += value;
        }
        EXPECT_LT(low, 0.15f);
        EXPECT_GT(high, 0.85f);
        // The mean of sixty even draws has a standard deviation of about 0.29 / sqrt(60) = 0.037,
        // so 0.12 leaves a little over three of them.
        EXPECT_NEAR(sum / 60, 0.5f, 0.12f);
    }
}

TEST_F(TakePicTest, NoTwoSpectatorsShareAColourAndTheyKeepIt) {
    Frames(1);
    std::vector<eng::Color> first;
    for (const eng::ShapeRenderer* fan : spectators) first.push_back(fan->materialColor);
    // Compares each pair once, 60 * 59 / 2 = 1770 in all.
    for (size_t i = 0; i < first.size(); ++i)
        for (size_t j = i + 1; j < first.size(); ++j) EXPECT_NE(first[i], first[j]);
    // Thirty more frames would expose colours that are drawn again after the start.
    Frames(30);
    for (size_t i = 0; i < spectators.size(); ++i) EXPECT_EQ(spectators[i]->materialColor, first[i]);
}

TEST_F(TakePicTest, HiddenSpectatorsAreNotFound) {
    // Hidden before the first frame, so the search itself must pass it over: 59 are found and its
    // colour stays white.
    spectators[0]->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(engine.FindObjectOfType<TakePic>()->gameOnlookers.size(), 59u);
    EXPECT_EQ(spectators[0]->materialColor, eng::Color::White());
}

}  // namespace
