// The wind flag: which banner shows each wind, once per user conversion, and the reset at restarts.
#include "effects/Flag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/Cloth.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "input/PlayInput.h"
#include "input/TouchRules.h"
#include "records/Records.h"
#include "teams/Teams.h"
#include "match/GameManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/HeadlessRun.h"

namespace {

// The fixture hangs a flag on a pole in a headless engine. Tests steer it through the shared
// Match() and Inputs() records, step frames so that it reacts, and read the result from its two
// banners. Those records belong to no single test, so they go back to their defaults both before
// and after each one.
class FlagTest : public testing::Test, public testsupport::HeadlessRun {
protected:
    // The engine comes from a base class, which is built before the members, so it is ready when
    // this initialiser uses it.
    FlagTest() : pole(engine.CreateObject("CornerPole", "cornerPole")) {
        platform.showsFrames = true;  // the banners move only where frames are shown
        eng::Random::Shared().Seed(5);
        eng::Log::Clear();
        Match() = MatchState{};
        Inputs() = InputState{};
        // The pole is placed before the flag is added and stepped: the flag keeps the place it
        // finds then, and restarts return the pole to it.
        pole.localPosition = {8.25f, 12, 0};
        flag = &Flag::AddTo(pole);
        Frames(1);
    }
    ~FlagTest() override {
        Match() = MatchState{};
        Inputs() = InputState{};
    }

    // Clears the four phase flags and sets the one the member pointer names, so the phases never
    // overlap. No frame is run here: the flag notices the change at the caller's next step.
    void Phase(bool MatchState::*flagOfPhase) {
        MatchState& match = Match();
        match.isRestart = match.isConversion = match.isKickReStart = match.isEnemyConversion = false;
        match.*flagOfPhase = true;
    }
    // The wind goes in before the frame that starts the conversion, because the flag reads it once
    // at that moment. A second call without a restart between them leaves the banners as the first
    // one set them.
    void Conversion(float windDir) {
        Inputs().windDir = windDir;
        Phase(&MatchState::isConversion);
        Frames(1);
    }
    eng::GameObject& Banner(const char* name) { return *pole.FindChild(name); }
    eng::Cloth& Cloth(const char* name) { return *Banner(name).GetComponent<eng::Cloth>(); }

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

// The acceleration along y is ten times the wind: -0.5 gives -5 and 0.9 gives 9. Zero counts with
// the negative winds in choosing cloth1, but keeps its gravity on.
TEST_F(FlagTest, EachWindShowsItsBannerWithItsAccelerationAndGravity) {
    struct Case {
        float windDir;
        const char* shown;
        const char* hidden;
        float accelerationY;
        // This is the gravity of cloth1 in every row, also where cloth2 is the banner shown.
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
        // Each row gets a new engine and flag. A shared flag would hold on to the first row's
        // setting, since doOnce blocks a second one within the same conversion.
        eng::Engine own(ownPlatform);
        auto& ownPole = own.CreateObject("CornerPole");
        Flag::AddTo(ownPole);
        Match() = MatchState{};
        Match().isConversion = true;
        Inputs().windDir = c.windDir;
        own.Step(eng::HeadlessPlatform::kFrameSeconds);
        const eng::Cloth& shown = *ownPole.FindChild(c.shown)->GetComponent<eng::Cloth>();
        EXPECT_TRUE(shown.gameObject().ActiveSelf());
        EXPECT_FALSE(ownPole.FindChild(c.hidden)->ActiveSelf());
        EXPECT_FLOAT_EQ(shown.randomAcceleration.y, c.accelerationY);
        EXPECT_TRUE(ownPole.FindChild("cloth1")->GetComponent<eng::Cloth>()->useGravity == c.firstBannerGravity);
    }
}

// The wind writes the y axis alone: {3, 0, -2} becomes {3, -5, -2}.
TEST_F(FlagTest, TheWindKeepsTheBannersOtherAccelerationAxes) {
    Cloth("cloth1").randomAcceleration = {3, 0, -2};
    Conversion(-0.5f);
    EXPECT_EQ(Cloth("cloth1").randomAcceleration, eng::Vec3(3, -5, -2));
}

TEST_F(FlagTest, TheSecondBannersGravityIsLeftAsItWas) {
    for (bool gravity : {true, false}) {
        // The restart arms the flag again. Without it the second pass would find doOnce still set
        // and its conversion would change nothing.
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
    // Were the wind read again, 0.8 would bring up cloth2 with an acceleration of 8. The
    // conversion stays on through all five frames, so doOnce is what holds the banners.
    Inputs().windDir = 0.8f;
    Frames(5);
    EXPECT_TRUE(Banner("cloth1").ActiveSelf());
    EXPECT_FALSE(Banner("cloth2").ActiveSelf());
    EXPECT_FLOAT_EQ(Cloth("cloth1").randomAcceleration.y, -5);
}

TEST_F(FlagTest, TheOpponentsConversionLeavesTheLastSetting) {
    Conversion(0.5f);
    // The restart clears doOnce first, so it cannot be the reason the opponents' conversion is
    // ignored. A wind of -1 taken up here would show cloth1.
    Phase(&MatchState::isRestart);
    Frames(1);
    Inputs().windDir = -1;
    Phase(&MatchState::isEnemyConversion);
    Frames(3);
    EXPECT_TRUE(Banner("cloth2").ActiveSelf());
    EXPECT_FALSE(Banner("cloth1").ActiveSelf());
    EXPECT_FLOAT_EQ(Cloth("cloth2").randomAcceleration.y, 5);
}

TEST_F(FlagTest, RestartsPutTheFlagBackAndArmItForTheNextConversion) {
    for (bool MatchState::*restart : {&MatchState::isRestart, &MatchState::isKickReStart}) {
        Conversion(-0.5f);
        // The pole is moved and turned away from its kept place, so that the restart has both a
        // position and a rotation to put back.
        pole.localPosition = {0, 0, 0};
        pole.localRotation = 40;
        Phase(restart);
        Frames(1);
        EXPECT_EQ(pole.Position(), eng::Vec3(8.25f, 12, 0));
        EXPECT_EQ(pole.localRotation, 0);
        EXPECT_FALSE(flag->doOnce);
        // Restarts keep the last wind on the banners.
        EXPECT_FLOAT_EQ(Cloth("cloth1").randomAcceleration.y, -5);
        // This wind has the opposite sign to the one before, so cloth2 can show only if the
        // restart armed the flag.
        Conversion(0.3f);
        EXPECT_TRUE(Banner("cloth2").ActiveSelf());
        EXPECT_FLOAT_EQ(Cloth("cloth2").randomAcceleration.y, 3);
    }
}

// How a banner flies in a steady wind: where its free end sits, seen from the staff's head, and
// how much it moves from frame to frame.
struct Flight {
    eng::Vec2 end;   // mean offset of the free end from the staff's head
    float flutter;   // how far the free end strays from that mean, root mean square
};

// Flies a flag in an engine of its own: 180 frames to settle, then 240 samples of the free end. It
// overwrites the shared match and wind records and leaves them set, so callers must not count on
// their earlier values.
Flight FlyInWind(float windDir) {
    eng::HeadlessPlatform platform;
    platform.showsFrames = true;
    eng::Engine engine(platform);
    auto& pole = engine.CreateObject("CornerPole", "cornerPole");
    pole.localPosition = {8.25f, 12, 0};
    Flag::AddTo(pole);
    Match() = MatchState{};
    Match().isConversion = true;
    Inputs().windDir = windDir;
    for (int i = 0; i < 180; ++i) engine.Step(eng::HeadlessPlatform::kFrameSeconds);  // it settles into the wind
    // The choice follows the flag's own rule, with zero going to cloth1. The other banner is
    // hidden and would tell nothing about the flight.
    const eng::GameObject* banner = pole.FindChild(windDir > 0 ? "cloth2" : "cloth1");
    const eng::Vec2 head = pole.Position().xy() + eng::Vec2{0, Flag::kStaffHeight};
    std::vector<eng::Vec2> ends;
    for (int i = 0; i < 240; ++i) {
        engine.Step(eng::HeadlessPlatform::kFrameSeconds);
        // The cloth gives its free end in the banner's own space. It is turned into a world point
        // before the head is taken off, so the samples are offsets from the staff's head.
        ends.push_back(banner->TransformPoint(banner->GetComponent<eng::Cloth>()->FreeEndCentre()).xy() - head);
    }
    eng::Vec2 mean;
    for (eng::Vec2 end : ends) mean = mean + end * (1.f / static_cast<float>(ends.size()));
    float spread = 0;
    // The flutter counts the vertical movement alone. Ends at heights 0.1 and -0.1 have mean 0 and
    // mean square 0.01, which makes a flutter of 0.1.
    for (eng::Vec2 end : ends) spread += std::pow(end.y - mean.y, 2.f) / static_cast<float>(ends.size());
    return {mean, std::sqrt(spread)};
}

TEST_F(FlagTest, EveryWindTheGameDrawsStreamsTheBannerTheWayTheBallDriftsLongerAndLivelierWhenStronger) {
    // Every wind a conversion can meet: each kick rating in the catalogue times each of the seven draws.
    Teams::BuildCatalogue();
    // The set drops repeated ratings, so each distinct kick is flown once. It is a copy, taken
    // before the record is reset.
    std::set<float> kicks(Selection().tournKick.begin(), Selection().tournKick.end());
    Teams::ResetRecord();
    ASSERT_GE(kicks.size(), 2u);
    std::vector<float> winds;
    for (float kick : kicks)
        for (int draw = 0; draw < 7; ++draw) winds.push_back(TouchRules::Wind(draw, kick));
    // Sorted by strength whatever the direction, so the first wind that is not calm is the weakest
    // and the last is the strongest.
    std::sort(winds.begin(), winds.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
    const float length = Cloth("cloth1").size.x;
    float weakest = 0, strongest = 0, weakFlutter = 0, strongFlutter = 0;
    for (float wind : winds) {
        SCOPED_TRACE(wind);
        const Flight flight = FlyInWind(wind);
        if (wind == 0) {
            // A calm: it hangs from the staff's head.
            EXPECT_LT(std::abs(flight.end.x), 0.3f * length);
            EXPECT_LT(flight.end.y, -0.5f * length);
            continue;
        }
        // The ball's end point is shifted by minus the wind; the banner streams that way.
        const float alongDrift = -flight.end.x * (wind > 0 ? 1.f : -1.f);
        EXPECT_GT(alongDrift, 0.4f * length);
        EXPECT_LT(std::abs(flight.end.y), 0.5f * alongDrift);
        // Zero means that no wind has been recorded yet, so this keeps the first one, while the
        // next line is overwritten until the strongest remains.
        if (weakest == 0) weakest = alongDrift, weakFlutter = flight.flutter;
        strongest = alongDrift, strongFlutter = flight.flutter;
    }
    // A full wind shows nearly the whole banner, plainly longer than the lightest one, and livelier.
    EXPECT_GT(strongest, 0.75f * length);
    EXPECT_GT(strongest, weakest + 0.25f * length);
    EXPECT_GT(strongFlutter, 1.5f * weakFlutter);
}

TEST_F(FlagTest, AFlagWithoutItsBannersSaysSoAndStaysOut) {
    auto& bare = engine.CreateObject("BarePole");
    // Added directly instead of through AddTo, so the pole has no banner children. The fixture's
    // flag runs in the same frame, and a count of exactly one error shows that it did not complain
    // too.
    bare.AddComponent<Flag>();
    Conversion(0.5f);
    EXPECT_EQ(eng::Log::ErrorCount(), 1);
    EXPECT_FALSE(bare.GetComponent<Flag>()->Enabled());
}

}  // namespace
