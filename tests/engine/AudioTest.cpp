// Sound as the engine plays it: one-shots rolled off with distance from the camera, looping sources switched on and off.
#include "tests/engine/EngineFixture.h"

namespace {

using enginetest::EngineTest;

using Sound = EngineTest;

// Plays sounds on a headless platform whose audio keeps a record, so tests read back gains and the
// names of running loops. One-shots are started through engine.audio at a world position, while a
// loop belongs to an AudioSource and follows both its own switch and its object's. Comparing this
// whole list checks names and number together, so a loop started twice would fail.
std::vector<std::string> Loops(eng::HeadlessPlatform& platform) { return platform.Audio().PlayingLoops(); }

TEST_F(Sound, OneShotsPlayAtFullVolumeNearTheCameraAndFadeBeyond) {
    auto& camera = engine.CreateObject("Main Camera");
    camera.localPosition = {0, 0, -10};
    camera.AddComponent<eng::Camera>();
    Frames(1);
    const eng::AudioClip whistle{"whistle", 22050, {0.f, 0.5f}};
    struct Case {
        eng::Vec3 at;
        float volume, gain;
    };
    // The camera is 10 units off in z, so the distances are 10, about 16.4, 50 and 10. The second
    // still plays at its own volume of 0.5, the third falls to half, and a negative volume gives a
    // gain of 0 yet still counts as a one-shot.
    const Case cases[] = {
        {{0, 0, 0}, 1, 1}, {{0, 13, 0}, 0.5f, 0.5f}, {{0, 48.99f, 0}, 1, 0.5f}, {{0, 0, 0}, -1, 0},
    };
    for (const Case& c : cases) engine.audio.PlayClipAtPoint(whistle, c.at, c.volume);
    ASSERT_EQ(platform.Audio().CountOneShots("whistle"), 4);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(platform.Audio().OneShots()[i].gain, cases[i].gain, 1e-3f) << "case " << i;
}

TEST_F(Sound, ALoopingSourcePlaysWhileItAndItsObjectAreOn) {
    const eng::AudioClip music{"music", 22050, {0.f, 0.1f, 0.f}};
    auto& player = engine.CreateObject("player");
    auto& source = player.AddComponent<eng::AudioSource>();
    source.clip = &music;
    Frames(1);
    EXPECT_EQ(Loops(platform), (std::vector<std::string>{"music"})) << "plays on awake, once";
    source.SetEnabled(false);
    EXPECT_TRUE(Loops(platform).empty());
    source.SetEnabled(true);
    EXPECT_EQ(Loops(platform), (std::vector<std::string>{"music"}));
    player.SetActive(false);
    EXPECT_TRUE(Loops(platform).empty());
    player.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    engine.Destroy(player);
    // Switching the source or object off silences the loop at once, but destruction is checked
    // only after a frame has run.
    Frames(1);
    EXPECT_TRUE(Loops(platform).empty());
}

TEST_F(Sound, ASourceThatDoesNotPlayOnAwakeWaitsToBeAsked) {
    const eng::AudioClip crowd{"crowd", 22050, {0.f}};
    auto& source = engine.CreateObject("stand").AddComponent<eng::AudioSource>();
    source.clip = &crowd;
    source.playOnAwake = false;
    Frames(2);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // A second Play on a running source must not add another loop.
    source.Play();
    EXPECT_EQ(Loops(platform), (std::vector<std::string>{"crowd"}));
    source.Stop();
    EXPECT_TRUE(Loops(platform).empty());
}

}  // namespace
