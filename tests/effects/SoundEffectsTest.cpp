// The sound player: each effect's clip and place, the sound switch, the single instance and its
// life across scene loads.
#include "effects/SoundEffectsHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/HeadlessRun.h"

namespace {

// The fixture loads a scene with a camera at (3, 4, -10) and makes one sound player in it. Tests
// ask the player for effects and read back what the headless audio recorded: a clip name and a
// gain, from which the place of the sound is told. The player's instance and switches are static,
// so the record is reset before and after each test.
class SoundEffectsTest : public testing::Test, public testsupport::HeadlessRun {
protected:
    SoundEffectsTest() {
        SoundEffectsHelper::ResetRecord();
        eng::Log::Clear();
        // The scene is registered by name with its builder, so that a test can load it again and
        // see what survives.
        engine.RegisterScene("level", [](eng::Engine& e) {
            auto& camera = e.CreateObject("Main Camera", "MainCamera");
            camera.localPosition = {3, 4, -10};
            camera.AddComponent<eng::Camera>();
        });
        engine.LoadSceneNow("level");
        player = &SoundEffectsHelper::Ensure(engine);
        // This frame lets the new player finish starting before a test touches the switches, since
        // a new player turns both of them on.
        Frames(1);
        // Beyond one unit every distance gives its own loudness, so the gain tells the point.
        engine.audio.fullVolumeDistance = 1;
    }
    // This body runs before the base classes are destroyed, so the static record is cleared while
    // the engine and its player still exist.
    ~SoundEffectsTest() override { SoundEffectsHelper::ResetRecord(); }

    // Needs a live main camera, so it cannot be used once a test has destroyed it.
    eng::GameObject& Camera() { return engine.MainCamera()->gameObject(); }
    const std::vector<eng::HeadlessAudio::Played>& Played() { return platform.Audio().OneShots(); }

    SoundEffectsHelper* player = nullptr;
};

struct EffectCase {
    const char* label;
    void (*make)(SoundEffectsHelper&);
    const char* clip;
    // Not a gain but the z at which the sound is placed: a hit at 15 with the camera at (3, 4)
    // sounds from (3, 4, 15).
    float vol;
};

const EffectCase kEffects[] = {
    {"hit", [](SoundEffectsHelper& p) { p.MakeHitSound(); }, "hit", 15},
    {"cheer", [](SoundEffectsHelper& p) { p.MakeCheerSound(); }, "cheer", 10},
    {"whistle", [](SoundEffectsHelper& p) { p.MakeWhistleSound(); }, "whistle", 7.5f},
    {"win", [](SoundEffectsHelper& p) { p.MakeWinSound(); }, "win", -17},
    {"kick", [](SoundEffectsHelper& p) { p.MakeKickSound(); }, "kick", -18.5f},
    {"click", [](SoundEffectsHelper& p) { p.MakeClickSound(); }, "click", -20},
};

TEST_F(SoundEffectsTest, EachEffectPlaysItsClipOnceAtTheCameraWithItsOwnDepth) {
    for (const EffectCase& effect : kEffects) {
        SCOPED_TRACE(effect.label);
        // The recording is emptied for each effect, so the single entry checked below belongs to
        // this one.
        platform.Audio().Clear();
        effect.make(*player);
        ASSERT_EQ(Played().size(), 1u);
        EXPECT_EQ(Played()[0].clip, effect.clip);
        EXPECT_FLOAT_EQ(Played()[0].gain, engine.audio.GainAt({3, 4, effect.vol}));
    }
}

TEST_F(SoundEffectsTest, SoundsFollowTheCameraNotTheListener) {
    // Moved since the last frame: the listener still stands where the camera was.
    Camera().localPosition = {-2, 9, -10};
    for (const EffectCase& effect : kEffects) {
        SCOPED_TRACE(effect.label);
        platform.Audio().Clear();
        effect.make(*player);
        ASSERT_EQ(Played().size(), 1u);
        EXPECT_FLOAT_EQ(Played()[0].gain, engine.audio.GainAt({-2, 9, effect.vol}));
    }
}

// With the listener at the camera's z of -10, the six distances are 25, 20, 17.5, 7, 8.5 and 10.
// All differ and lie beyond the full volume distance of 1, so no two gains may be equal.
TEST_F(SoundEffectsTest, TheDepthsGiveEachEffectItsOwnLoudness) {
    for (const EffectCase& effect : kEffects) effect.make(*player);
    ASSERT_EQ(Played().size(), 6u);
    for (size_t i = 0; i < Played().size(); ++i)
        for (size_t j = i + 1; j < Played().size(); ++j) EXPECT_NE(Played()[i].gain, Played()[j].gain);
}

TEST_F(SoundEffectsTest, WithTheSoundSwitchOffNoEffectPlays) {
    SoundEffectsHelper::isSoundOn = false;
    for (const EffectCase& effect : kEffects) effect.make(*player);
    EXPECT_TRUE(Played().empty());
    // The switch is read when a sound is asked for. Effects refused while it was off are not kept
    // for later, so the kick is counted once.
    SoundEffectsHelper::isSoundOn = true;
    player->MakeKickSound();
    EXPECT_EQ(platform.Audio().CountOneShots("kick"), 1);
}

TEST_F(SoundEffectsTest, MakeSoundPlaysAnyClipAtFullVolume) {
    // The listener is put exactly where a sound at depth 0 under this camera lands. The distance
    // is then zero and the gain is 1.
    engine.audio.listener = {3, 4, 0};
    const eng::AudioClip& music = SoundEffectsHelper::Clips().music;
    player->MakeSound(music, 0);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].clip, "music");
    EXPECT_FLOAT_EQ(Played()[0].gain, 1);
}

TEST_F(SoundEffectsTest, BothSwitchesAreOnWhenThePlayerIsMade) {
    engine.Destroy(player->gameObject());
    // The destroyed player is gone after this frame and Instance reads null, so the next one is
    // made as a first player and logs no error.
    Frames(1);
    EXPECT_EQ(SoundEffectsHelper::Instance.get(), nullptr);
    // Both switches are turned off before the new player exists, so finding them on afterwards
    // must be its doing.
    SoundEffectsHelper::isSoundOn = false;
    SoundEffectsHelper::isMusicOn = false;
    SoundEffectsHelper::Ensure(engine);
    Frames(1);
    EXPECT_TRUE(SoundEffectsHelper::isSoundOn);
    EXPECT_TRUE(SoundEffectsHelper::isMusicOn);
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

TEST_F(SoundEffectsTest, TheFirstPlayerLogsNothingAndIsTheInstance) {
    EXPECT_EQ(SoundEffectsHelper::Instance.get(), player);
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

TEST_F(SoundEffectsTest, ASecondPlayerIsReportedAndTakesOver) {
    // Made directly, because Ensure would hand back the player that already exists. This one
    // therefore gets its hit clip by hand, and Instance moves to it within the next frame.
    auto& second = engine.CreateObject("SoundEffects2").AddComponent<SoundEffectsHelper>();
    second.hitSound = player->hitSound;
    Frames(1);
    EXPECT_EQ(eng::Log::Count("Multiple instances of SoundEffectsHelper!"), 1);
    EXPECT_EQ(SoundEffectsHelper::Instance.get(), &second);
    SoundEffectsHelper::Instance->MakeHitSound();
    EXPECT_EQ(platform.Audio().CountOneShots("hit"), 1);
}

TEST_F(SoundEffectsTest, ThePlayerAndItsSwitchesOutliveSceneLoads) {
    SoundEffectsHelper::isSoundOn = false;
    SoundEffectsHelper::isMusicOn = false;
    engine.LoadSceneNow("level");
    Frames(1);
    EXPECT_EQ(SoundEffectsHelper::Instance.get(), player);
    EXPECT_EQ(&SoundEffectsHelper::Ensure(engine), player);
    // A player newly made by Ensure would turn the switches on again. This frame gives that a
    // chance to show before they are checked.
    Frames(1);
    EXPECT_FALSE(SoundEffectsHelper::isSoundOn);
    EXPECT_FALSE(SoundEffectsHelper::isMusicOn);
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

TEST_F(SoundEffectsTest, EnsureTwiceInOneSceneBuildMakesOnePlayer) {
    // Forgets the fixture's player, so that Ensure has to make a new one in the other engine.
    SoundEffectsHelper::ResetRecord();
    eng::HeadlessPlatform otherPlatform;
    eng::Engine other(otherPlatform);
    other.RegisterScene("menu", [](eng::Engine& e) {
        // Both calls come inside the scene's builder, before a frame has run, so the second must
        // find a player that has only just been added.
        SoundEffectsHelper& first = SoundEffectsHelper::Ensure(e);
        EXPECT_EQ(&SoundEffectsHelper::Ensure(e), &first);
    });
    other.LoadSceneNow("menu");
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
    EXPECT_NE(SoundEffectsHelper::Instance.get(), nullptr);
}

TEST_F(SoundEffectsTest, WithoutACameraSoundsPlayAtTheListener) {
    engine.Destroy(Camera());
    Frames(1);
    // Set after the frame that removes the camera. The listener now supplies x and y while the
    // effect keeps its own depth, so the whistle sounds from (5, 5, 7.5), a distance of 7.5.
    engine.audio.listener = {5, 5, 0};
    player->MakeWhistleSound();
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_FLOAT_EQ(Played()[0].gain, engine.audio.GainAt({5, 5, 7.5f}));
}

}  // namespace

namespace {

// A device that is heard: the clips must carry their samples.
class HeardDevice : public eng::HeadlessAudio {
public:
    // This answer decides which bank ClipsFor picks: the full clips for a device that plays
    // samples, the silent ones otherwise.
    bool PlaysSamples() const override { return true; }
};

// Hands the engine the device above in place of the usual headless one. The device is a member, so
// it lives as long as the platform that lends it.
class HeardPlatform : public eng::HeadlessPlatform {
public:
    eng::AudioDevice& AudioOut() override { return device; }
    HeardDevice device;
};

TEST(SoundClipsForTheDevice, WhereNothingIsHeardTheClipsHaveTheirNamesButNoSamples) {
    const SoundSynth::Bank& full = SoundEffectsHelper::Clips();
    const SoundSynth::Bank& silent = SoundEffectsHelper::SilentClips();
    const auto fullClips = full.All(), silentClips = silent.All();
    ASSERT_EQ(silentClips.size(), fullClips.size());
    // The banks are compared by index, so they must list their clips in the same order as well as
    // in the same number.
    for (size_t i = 0; i < fullClips.size(); ++i) {
        EXPECT_EQ(silentClips[i]->name, fullClips[i]->name);
        EXPECT_TRUE(silentClips[i]->samples.empty());
        EXPECT_FALSE(fullClips[i]->samples.empty());
    }

    eng::HeadlessPlatform quiet;
    eng::Engine quietEngine(quiet);
    // Addresses are compared, not contents: ClipsFor must return the shared bank itself and not a
    // copy.
    EXPECT_EQ(&SoundEffectsHelper::ClipsFor(quietEngine), &silent);
    HeardPlatform heard;
    eng::Engine heardEngine(heard);
    EXPECT_EQ(&SoundEffectsHelper::ClipsFor(heardEngine), &full);
    // Cleared first so that Ensure makes a player for the heard engine, with clips chosen for its
    // device. The reset at the end drops that player from the static record before its engine
    // leaves scope.
    SoundEffectsHelper::ResetRecord();
    EXPECT_FALSE(SoundEffectsHelper::Ensure(heardEngine).hitSound->samples.empty());
    SoundEffectsHelper::ResetRecord();
}

}  // namespace
