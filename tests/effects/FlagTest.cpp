// The wind flag: which banner shows each wind, once per user conversion, and the reset at restarts.
#include "effects/Flag.h"

#include <gtest/gtest.h>

#include "engine/Cloth.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "input/PlayInput.h"
#include "match/GameManager.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

class FlagTest : public testing::Test {
protected:
    FlagTest() : pole(engine.CreateObject("CornerPole", "cornerPole")) {
        platform.showsFrames = true;  // the banners move only where frames are shown
        eng::Random::Shared().Seed(5);
        eng::Log::Clear();
        GameManager::matchState = MatchState{};
        PlayInput::inputState = InputState{};
        pole.localPosition = {8.25f, 12, 0};
        flag = &Flag::AddTo(pole, 1);
        Frames(1);
    }
    ~FlagTest() override {
        GameManager::matchState = MatchState{};
        PlayInput::inputState = InputState{};
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform.PumpEvents(engine);
            engine.Step(eng::HeadlessPlatform::kFrameSeconds);
        }
    }
    void Phase(bool MatchState::*flagOfPhase) {
        MatchState& match = GameManager::matchState;
        match.isRestart = match.isConversion = match.isKickReStart = match.isEnemyConversion = false;
        match.*flagOfPhase = true;
    }
    void Conversion(float windDir) {
        PlayInput::inputState.windDir = windDir;
        Phase(&MatchState::isConversion);
        Frames(1);
    }
    eng::GameObject& Banner(const char* name) { return *pole.FindChild(name); }
    eng::Cloth& Cloth(const char* name) { return *Banner(name).GetComponent<eng::Cloth>(); }

    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
    eng::GameObject& pole;
    Flag* flag = nullptr;
};

TEST_F(FlagTest, AtTheStartOnlyTheFirstBannerShowsAndThePlaceIsKept) {
    EXPECT_EQ(flag->cloth_1, &Cloth("cloth1"));
    EXPECT_EQ(flag->cloth_2, &Cloth("cloth2"));
    EXPECT_TRUE(Banner("cloth1").ActiveSelf());
    EXPECT_FALSE(Banner("cloth2").ActiveSelf());
    EXPECT_EQ(flag->thisPos, eng::Vec3(8.25f, 12, 0));
    EXPECT_FALSE(flag->doOnce);
}

TEST_F(FlagTest, EachWindShowsItsBannerWithItsAccelerationAndGravity) {
    struct Case {
        float windDir;
        const char* shown;
        const char* hidden;
        float accelerationY;
        bool firstBannerGravity;
    };
    const Case cases[] = {
        {0, "cloth1", "cloth2", 0, true},
        {-0.5f, "cloth1", "cloth2", -5, false},
        {-1.2f, "cloth1", "cloth2", -12, false},
        {0.5f, "cloth2", "cloth1", 5, true},
        {0.9f, "cloth2", "cloth1", 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windDir);
        eng::HeadlessPlatform ownPlatform;
    ownPlatform.showsFrames = true;
        ownPlatform.showsFrames = true;
        eng::Engine own(ownPlatform);
        auto& ownPole = own.CreateObject("CornerPole");
        Flag::AddTo(ownPole, 1);
        GameManager::matchState = MatchState{};
        GameManager::matchState.isConversion = true;
        PlayInput::inputState.windDir = c.windDir;
        own.Step(eng::HeadlessPlatform::kFrameSeconds);
        const eng::Cloth& shown = *ownPole.FindChild(c.shown)->GetComponent<eng::Cloth>();
        EXPECT_TRUE(shown.gameObject().ActiveSelf());
        EXPECT_FALSE(ownPole.FindChild(c.hidden)->ActiveSelf());
        EXPECT_FLOAT_EQ(shown.randomAcceleration.y, c.accelerationY);
        EXPECT_TRUE(ownPole.FindChild("cloth1")->GetComponent<eng::Cloth>()->useGravity == c.firstBannerGravity);
    }
}

TEST_F(FlagTest, TheWindKeepsTheBannersOtherAccelerationAxes) {
    Cloth("cloth1").randomAcceleration = {3, 0, -2};
    Conversion(-0.5f);
    EXPECT_EQ(Cloth("cloth1").randomAcceleration, eng::Vec3(3, -5, -2));
}

TEST_F(FlagTest, TheSecondBannersGravityIsLeftAsItWas) {
    for (bool gravity : {true, false}) {
        Phase(&MatchState::isRestart);
        Frames(1);
        Cloth("cloth2").useGravity = gravity;
        Conversion(0.5f);
        EXPECT_EQ(Cloth("cloth2").useGravity, gravity);
    }
}

TEST_F(FlagTest, TheBannersAreSetOncePerConversion) {
    Conversion(-0.5f);
    EXPECT_TRUE(flag->doOnce);
    PlayInput::inputState.windDir = 0.8f;
    Frames(5);
    EXPECT_TRUE(Banner("cloth1").ActiveSelf());
    EXPECT_FALSE(Banner("cloth2").ActiveSelf());
    EXPECT_FLOAT_EQ(Cloth("cloth1").randomAcceleration.y, -5);
}

TEST_F(FlagTest, TheOpponentsConversionLeavesTheLastSetting) {
    Conversion(0.5f);
    Phase(&MatchState::isRestart);
    Frames(1);
    PlayInput::inputState.windDir = -1;
    Phase(&MatchState::isEnemyConversion);
    Frames(3);
    EXPECT_TRUE(Banner("cloth2").ActiveSelf());
    EXPECT_FALSE(Banner("cloth1").ActiveSelf());
    EXPECT_FLOAT_EQ(Cloth("cloth2").randomAcceleration.y, 5);
}

TEST_F(FlagTest, RestartsPutTheFlagBackAndArmItForTheNextConversion) {
    for (bool MatchState::*restart : {&MatchState::isRestart, &MatchState::isKickReStart}) {
        Conversion(-0.5f);
        pole.localPosition = {0, 0, 0};
        pole.localRotation = 40;
        Phase(restart);
        Frames(1);
        EXPECT_EQ(pole.Position(), eng::Vec3(8.25f, 12, 0));
        EXPECT_EQ(pole.localRotation, 0);
        EXPECT_FALSE(flag->doOnce);
        // Restarts keep the last wind on the banners.
        EXPECT_FLOAT_EQ(Cloth("cloth1").randomAcceleration.y, -5);
        Conversion(0.3f);
        EXPECT_TRUE(Banner("cloth2").ActiveSelf());
        EXPECT_FLOAT_EQ(Cloth("cloth2").randomAcceleration.y, 3);
    }
}

TEST_F(FlagTest, TheShownBannerStreamsWithTheWind) {
    Conversion(0.8f);
    Frames(180);
    const eng::Vec3 upEnd = Banner("cloth2").TransformPoint(Cloth("cloth2").FreeEndCentre());
    EXPECT_GT(upEnd.y, pole.Position().y + 0.3f);
    EXPECT_LT(upEnd.x, pole.Position().x);  // in over the in-goal, inside the right touchline
    Phase(&MatchState::isRestart);
    Frames(1);
    Conversion(-0.8f);
    Frames(180);
    const eng::Vec3 downEnd = Banner("cloth1").TransformPoint(Cloth("cloth1").FreeEndCentre());
    EXPECT_LT(downEnd.y, pole.Position().y - 0.3f);
}

TEST_F(FlagTest, OnTheLeftTouchlineTheBannersStreamOverTheInGoalToo) {
    eng::HeadlessPlatform ownPlatform;
    ownPlatform.showsFrames = true;
    eng::Engine own(ownPlatform);
    auto& left = own.CreateObject("CornerPole");
    left.localPosition = {-8.25f, -12, 0};
    Flag::AddTo(left, -1);
    for (int i = 0; i < 120; ++i) own.Step(eng::HeadlessPlatform::kFrameSeconds);
    const eng::GameObject& banner = *left.FindChild("cloth1");
    // In a calm it hangs, never out over the stands.
    const eng::Vec3 end = banner.TransformPoint(banner.GetComponent<eng::Cloth>()->FreeEndCentre());
    EXPECT_GT(end.x, -8.25f - 0.5f);
    EXPECT_LT(end.y, -12 - 1.f);
}

TEST_F(FlagTest, AFlagWithoutItsBannersSaysSoAndStaysOut) {
    auto& bare = engine.CreateObject("BarePole");
    bare.AddComponent<Flag>();
    Conversion(0.5f);
    EXPECT_EQ(eng::Log::ErrorCount(), 1);
    EXPECT_FALSE(bare.GetComponent<Flag>()->Enabled());
}

}  // namespace
