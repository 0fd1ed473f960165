// The order of a component's hooks, within a frame and across its life, and how objects and scenes go.
#include <algorithm>
#include <memory>

#include "tests/engine/EngineFixture.h"

namespace {

using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::Probe;

// Records component hooks as text and checks their order and number while objects, scenes, pausing
// and holding change around them. Probes write entries such as "runner:Update" into one shared
// journal, in the order the engine calls them. Tests usually step a frame to get past Awake and
// Start, clear the journal, do one thing, and compare what was added. Scene loads and destroys
// requested during a frame take effect at its end, while LoadSceneNow acts at once, so where a
// step stands in a test matters.
int CountOf(const Journal& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// What happened after the first entry equal to `from`.
Journal After(const Journal& journal, const std::string& from) {
    // The matching entry itself is left out. If it is missing, the result is an empty journal,
    // which fails against a non-empty expectation.
    auto it = std::find(journal.begin(), journal.end(), from);
    return it == journal.end() ? Journal{} : Journal(it + 1, journal.end());
}

using Lifecycle = EngineTest;

TEST_F(Lifecycle, AwakeWaitsForTheSceneBuilderThenStartComesBeforeTheFirstUpdate) {
    // A value that no position here has, so an Awake that did not run fails the check.
    float seenInAwake = -1;
    engine.RegisterScene("level", [&](eng::Engine& e) {
        auto& object = e.CreateObject("runner");
        Probe& probe = AddProbe(object, "runner", &journal);
        probe.onAwake = [&](Probe& p) { seenInAwake = p.gameObject().localPosition.x; };
        // Set after AddComponent, as scene code does; Awake must already see it.
        object.localPosition = {7, 0, 0};
    });
    engine.LoadSceneNow("level");
    EXPECT_EQ(seenInAwake, 7);
    EXPECT_EQ(journal, (Journal{"runner:Awake", "runner:OnEnable"}));
    Frames(2);
    // The first frame has no FixedUpdate: 1/60 s is less than the fixed step of 0.02 s. After the
    // second frame 0.033 s have built up, enough for one step, and that step runs before Update.
    EXPECT_EQ(journal, (Journal{"runner:Awake", "runner:OnEnable", "runner:Start", "runner:Update", "runner:OnGUI",
                                "runner:FixedUpdate", "runner:Update", "runner:OnGUI"}));
}

TEST_F(Lifecycle, OneFrameRunsFixedStepsThenContactsThenUpdateRoutinesTweensAndGui) {
    auto& mover = engine.CreateObject("mover", "Player");
    mover.AddComponent<eng::RigidBody>();
    mover.AddComponent<eng::CircleCollider>().radius = 0.5f;
    Probe& probe = AddProbe(mover, "mover", &journal);
    auto& pad = engine.CreateObject("pad", "Zone");
    // The circle of radius 0.5 overlaps the pad from the start, so the trigger reports at the
    // first fixed step, which falls in the second frame.
    pad.localPosition = {0.5f, 0, 0};
    auto& zone = pad.AddComponent<eng::BoxCollider>();
    zone.isTrigger = true;
    auto& glider = engine.CreateObject("glider");
    eng::Routines& routines = engine.routines;
    probe.onStart = [&](Probe& p) {
        // The journal comes in as a parameter, not as a capture. A coroutine keeps its parameters
        // in its own frame, but captures live in the lambda object, which is gone once this
        // statement ends, while the routine resumes for many frames more.
        p.StartRoutine([](Journal& j) -> eng::Routine {
            for (;;) {
                co_await eng::NextFrame{};
                j.push_back("routine");
            }
        }(journal));
        // A tween that ends in the second frame, awaited by a routine.
        p.StartRoutine([](Journal& j, eng::Engine& e, eng::GameObject& g) -> eng::Routine {
            // One frame covers 0.0167 s of the 0.03 s and two cover 0.0333 s, so the tween
            // finishes in the second frame.
            co_await e.tweens.Move(g, {1, 0, 0}, 0.03f, eng::Ease::Linear);
            j.push_back("tween done");
        }(journal, engine, glider));
    };
    Frames(1);
    // Drops the first frame's Awake, OnEnable and Start entries, so that the comparison holds
    // exactly one ordinary frame.
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (Journal{"mover:FixedUpdate", "mover:TriggerEnter", "mover:Update", "routine",
                                "tween done", "mover:OnGUI"}));
    // The endless routine is still running, while the one that awaited the tween has finished and
    // been removed.
    EXPECT_EQ(routines.Count(), 1);
}

TEST_F(Lifecycle, SixtyFramesOfASecondRunFiftyFixedSteps) {
    auto& object = engine.CreateObject("clock");
    Probe& probe = AddProbe(object, "clock");
    int fixed = 0, updates = 0;
    float fixedDelta = 0, frameDelta = 0;
    probe.onFixedUpdate = [&](Probe& p) {
        ++fixed;
        // DeltaTime depends on who asks: inside FixedUpdate it is the fixed step, inside Update
        // the frame's length.
        fixedDelta = p.engine().time.DeltaTime();
    };
    probe.onUpdate = [&](Probe& p) {
        ++updates;
        frameDelta = p.engine().time.DeltaTime();
    };
    Frames(60);
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(fixed, 50);
    EXPECT_FLOAT_EQ(fixedDelta, eng::Time::kFixedStep);
    EXPECT_FLOAT_EQ(frameDelta, eng::HeadlessPlatform::kFrameSeconds);
    Frames(600);
    // 600 frames are ten seconds, or 500 steps more. The exact count shows that rounding neither
    // loses nor adds a step over a longer run.
    EXPECT_EQ(fixed, 550);
    EXPECT_EQ(engine.time.frameCount, 660);
    EXPECT_NEAR(engine.time.time, 11.0, 1e-4);
}

TEST_F(Lifecycle, DestroyTakesTheObjectAndItsChildrenAtTheEndOfTheFrame) {
    auto& runner = engine.CreateObject("runner", "Player");
    AddProbe(runner, "runner", &journal);
    auto& marker = engine.CreateObject("marker", "Marker", &runner);
    AddProbe(marker, "marker", &journal);
    Probe& killer = AddProbe(engine.CreateObject("killer"), "killer", &journal);
    bool seenDuringFrame = false;
    killer.onUpdate = [&](Probe& p) {
        // The first Frames call is frame 1, so the destroy happens inside the second, after the
        // object count has been taken.
        if (p.engine().time.frameCount != 2) return;
        p.engine().Destroy(runner);
        seenDuringFrame = p.engine().Find("runner") != nullptr;
    };
    Frames(1);
    const int objects = engine.ObjectCount();
    journal.clear();
    Frames(1);
    EXPECT_TRUE(seenDuringFrame) << "a destroyed object stays until the end of the frame";
    EXPECT_EQ(engine.Find("runner"), nullptr);
    EXPECT_EQ(engine.Find("marker"), nullptr);
    // The runner and its child make two; destroying the parent is enough to remove both.
    EXPECT_EQ(engine.ObjectCount(), objects - 2);
    EXPECT_EQ(CountOf(journal, "runner:OnGUI"), 1) << "the frame that destroys it still draws it";
    EXPECT_EQ(CountOf(journal, "runner:OnDestroy"), 1);
    EXPECT_EQ(CountOf(journal, "marker:OnDestroy"), 1);
    journal.clear();
    Frames(1);
    // An exact match shows that neither destroyed probe gets another hook.
    EXPECT_EQ(journal, (Journal{"killer:FixedUpdate", "killer:Update", "killer:OnGUI"}));
}

TEST_F(Lifecycle, DelayedDestroyWaitsForItsGameTime) {
    auto& dust = engine.CreateObject("dust");
    engine.Destroy(dust, 0.5f);
    engine.Destroy(dust, 2.f);  // a second request does not postpone the first
    // 29 frames are 0.483 s and 31 are 0.517 s, so the checks stand on either side of 0.5 s and do
    // not depend on how frame 30 rounds.
    Frames(29);
    EXPECT_NE(engine.Find("dust"), nullptr);
    Frames(2);
    EXPECT_EQ(engine.Find("dust"), nullptr);
    // Runs past the two-second mark of the second request, to show that a request for an object
    // already gone raises no error.
    Frames(120);
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

TEST_F(Lifecycle, SceneLoadsAtTheEndOfTheFrameAndKeepsOnlyPersistentObjects) {
    engine.RegisterScene("menu", [&](eng::Engine& e) {
        AddProbe(e.CreateObject("menuButton"), "menu", &journal);
        auto& fader = e.CreateObject("fader");
        e.CreateObject("faderChild", "Untagged", &fader);
        // Only the parent is marked; its child is expected to survive along with it.
        e.DontDestroyOnLoad(fader);
    });
    engine.RegisterScene("level", [&](eng::Engine& e) { AddProbe(e.CreateObject("pitch"), "level", &journal); });
    engine.LoadSceneNow("menu");
    EXPECT_EQ(engine.SceneName(), "menu");
    // A Ref tests false once its object is gone, so it can be checked after the load, where a
    // plain pointer would dangle.
    eng::Ref<eng::GameObject> button = engine.Find("menuButton");
    eng::Ref<eng::GameObject> fader = engine.Find("fader");
    Frames(1);

    std::string sceneDuringFrame;
    // The probe sits on the fader because that object outlives the load it asks for.
    Probe& asker = AddProbe(*fader, "asker");
    asker.onUpdate = [&](Probe& p) {
        // One frame has already run, so the next two are frames 2 and 3, and the request is made
        // in the last of them.
        if (p.engine().time.frameCount != 3) return;
        p.engine().LoadScene("level");
        sceneDuringFrame = p.engine().SceneName();
    };
    Frames(2);
    EXPECT_EQ(sceneDuringFrame, "menu");
    EXPECT_EQ(engine.SceneName(), "level");
    EXPECT_FALSE(button) << "scene objects go with their scene";
    ASSERT_TRUE(fader);
    EXPECT_NE(fader->FindChild("faderChild"), nullptr);
    EXPECT_NE(engine.Find("pitch"), nullptr);
    EXPECT_EQ(CountOf(journal, "menu:OnDestroy"), 1);
    // Nothing but Awake and OnEnable follows, so the new scene gets its Start and Update in a
    // later frame, not in the one that loaded it.
    EXPECT_EQ(After(journal, "menu:OnDestroy"), (Journal{"level:Awake", "level:OnEnable"}))
        << "the old scene goes before the new one wakes, as it loads";
    EXPECT_EQ(engine.SceneLoads(), 2);
}

TEST_F(Lifecycle, AnUnknownSceneLogsOnceAndChangesNothing) {
    engine.RegisterScene("menu", [](eng::Engine& e) { e.CreateObject("menuButton"); });
    engine.LoadSceneNow("menu");
    engine.LoadScene("nowhere");
    // Two frames, so that a failed request kept for another try would show up as a second log
    // line.
    Frames(2);
    engine.LoadSceneNow("nowhere either");
    EXPECT_EQ(engine.SceneName(), "menu");
    EXPECT_NE(engine.Find("menuButton"), nullptr);
    // The plain word also occurs in "nowhere either", which gives two matches; the quoted form
    // below matches the first name only.
    EXPECT_EQ(eng::Log::Count("nowhere"), 2);
    EXPECT_EQ(eng::Log::Count("'nowhere'"), 1);
}

TEST_F(Lifecycle, RegisteringASceneAgainReplacesItsBuilder) {
    engine.RegisterScene("level", [](eng::Engine& e) { e.CreateObject("old"); });
    engine.RegisterScene("level", [](eng::Engine& e) { e.CreateObject("new"); });
    engine.LoadSceneNow("level");
    EXPECT_EQ(engine.Find("old"), nullptr);
    EXPECT_NE(engine.Find("new"), nullptr);
}

TEST_F(Lifecycle, DeactivationStopsHooksAndReactivationResumesThem) {
    auto& parent = engine.CreateObject("parent");
    auto& child = engine.CreateObject("child", "Untagged", &parent);
    AddProbe(child, "child", &journal);
    Frames(1);
    journal.clear();
    parent.SetActive(false);
    Frames(2);
    parent.SetActive(true);
    Frames(1);
    // There is no second Start, and the fixed steps of the two hidden frames are not made up: the
    // one FixedUpdate belongs to the frame after the return.
    EXPECT_EQ(journal, (Journal{"child:OnDisable", "child:OnEnable", "child:FixedUpdate", "child:Update",
                                "child:OnGUI"}));
}

TEST_F(Lifecycle, AnEnableHookMayAddSiblingsWhileItsParentIsShown) {
    auto& team = engine.CreateObject("team");
    Probe& first = AddProbe(engine.CreateObject("first", "Untagged", &team), "first", &journal);
    AddProbe(engine.CreateObject("second", "Untagged", &team), "second", &journal);
    Frames(1);
    team.SetActive(false);
    first.onEnable = [&](Probe&) {
        // The forty children join the very list that SetActive is going through. A walk that held
        // on to a place in a growing array would break here.
        for (int i = 0; i < 40; ++i) engine.CreateObject("substitute", "Untagged", &team);
    };
    journal.clear();
    team.SetActive(true);
    // No frame runs in between, so OnEnable is called inside SetActive itself, once for both of
    // the original children.
    EXPECT_EQ(journal, (Journal{"first:OnEnable", "second:OnEnable"}));
    EXPECT_EQ(team.Children().size(), 42u);
}

TEST_F(Lifecycle, AComponentOnAHiddenObjectStartsWhenItIsFirstShown) {
    auto& hidden = engine.CreateObject("hidden");
    hidden.SetActive(false);
    AddProbe(hidden, "hidden", &journal);
    Frames(3);
    // Awake does not wait for the object to be shown, whereas OnEnable and Start do.
    EXPECT_EQ(journal, (Journal{"hidden:Awake"}));
    hidden.SetActive(true);
    Frames(1);
    // This is the fourth frame, which has a fixed step due. Start therefore comes before
    // FixedUpdate too, not just before Update.
    EXPECT_EQ(After(journal, "hidden:Awake"), (Journal{"hidden:OnEnable", "hidden:Start", "hidden:FixedUpdate",
                                                       "hidden:Update", "hidden:OnGUI"}));
}

TEST_F(Lifecycle, ADisabledComponentGetsNoHooksUntilEnabledAgain) {
    Probe& probe = AddProbe(engine.CreateObject("runner"), "runner", &journal);
    Frames(1);
    journal.clear();
    probe.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(journal, (Journal{"runner:OnDisable"}));
    probe.SetEnabled(true);
    // Checked without stepping: the enable hook runs during the SetEnabled call.
    EXPECT_EQ(journal.back(), "runner:OnEnable");
}

TEST_F(Lifecycle, PauseTellsEveryComponentAndFreezesTheFrame) {
    AddProbe(engine.CreateObject("runner"), "runner", &journal);
    Frames(1);
    journal.clear();
    engine.SetPaused(true);
    Frames(3);
    engine.SetPaused(false);
    EXPECT_EQ(journal, (Journal{"runner:Pause", "runner:Resume"}));
    // Three frames were stepped while paused, yet the count stays at the one frame from before.
    EXPECT_EQ(engine.time.frameCount, 1);
}

eng::Routine WaitASecond(Journal& journal) {
    // The wait is counted in game time, so it stretches while the game is held. The journal is
    // kept by reference and has to outlive the routine.
    co_await eng::WaitSeconds{1};
    journal.push_back("a second passed");
}

// Held, the game's time stands still: no fixed steps, physics, per-frame hooks, routines, tweens
// or delayed destroys, while the frames go on taking touches and drawing the GUI, and a component
// that serves outside the game's time keeps its per-frame hook.
TEST_F(Lifecycle, AHeldGameStandsStillWhileItsFramesGoOn) {
    Probe& runner = AddProbe(engine.CreateObject("runner"), "runner", &journal);
    Probe& bot = AddProbe(engine.CreateObject("bot"), "bot", &journal);
    bot.runsWhileHeld = true;
    auto& body = runner.gameObject().AddComponent<eng::RigidBody>();
    auto& gliding = engine.CreateObject("camera");
    const eng::Ref<eng::GameObject> puff = &engine.CreateObject("puff");
    // Lets the components start before anything is set going.
    Frames(1);
    body.SetVelocity({1, 0});
    engine.tweens.Move(gliding, {10, 0, 0}, 2, eng::Ease::Linear);
    runner.StartRoutine(WaitASecond(journal));
    engine.Destroy(*puff, 0.5f);
    // One frame of motion before the hold, so that the tween, the routine and the delayed destroy
    // are all under way when time stops.
    Frames(1);
    const double time = engine.time.time;
    const eng::Vec3 runnerAt = runner.gameObject().Position(), glidingAt = gliding.Position();
    engine.SetHeld(true);
    journal.clear();
    Seconds(2);
    EXPECT_EQ(engine.time.time, time);
    EXPECT_EQ(engine.time.deltaTime, 0);
    EXPECT_EQ(CountOf(journal, "runner:FixedUpdate") + CountOf(journal, "runner:Update"), 0);
    // The held frames are still drawn, so the GUI count equals the number of frames in two
    // seconds.
    EXPECT_EQ(CountOf(journal, "runner:OnGUI"), testsupport::FramesIn(2));
    EXPECT_EQ(CountOf(journal, "bot:Update"), testsupport::FramesIn(2));
    EXPECT_EQ(CountOf(journal, "a second passed"), 0);
    EXPECT_TRUE(puff) << "a delayed destroy waits";
    // Positions are compared twice: with those from before the hold, and across another held
    // second, which would reveal a slow drift.
    const eng::Vec3 runnerHeld = runner.gameObject().Position(), glidingHeld = gliding.Position();
    Seconds(1);
    EXPECT_EQ(runner.gameObject().Position(), runnerHeld) << "physics stands still";
    EXPECT_EQ(gliding.Position(), glidingHeld) << "tweens stand still";
    EXPECT_EQ(runnerHeld, runnerAt);
    EXPECT_EQ(glidingHeld, glidingAt);

    engine.SetHeld(false);
    // After the release the 1.1 s finish the one-second wait and the half-second destroy. The
    // tween covers 10 units in 2 s, so it gains about 5.5, and the body at speed 1 gains about
    // 1.1; both limits lie well below that.
    Seconds(1.1);
    EXPECT_EQ(CountOf(journal, "a second passed"), 1);
    EXPECT_FALSE(puff);
    EXPECT_GT(gliding.Position().x, glidingHeld.x + 4);
    EXPECT_GT(runner.gameObject().Position().x, runnerHeld.x + 0.5f);
}

TEST_F(Lifecycle, AHeldGameGoesOnPlayingItsFramesInTheBackground) {
    AddProbe(engine.CreateObject("overlay"), "overlay", &journal);
    Frames(1);
    journal.clear();
    engine.SetPaused(true);
    Frames(1);
    EXPECT_EQ(CountOf(journal, "overlay:OnGUI"), 0) << "a paused game plays no frame";
    // Held is set while the game is still paused, and it wins: frames play again.
    engine.SetHeld(true);
    EXPECT_TRUE(engine.PlaysFrames());
    Frames(2);
    EXPECT_EQ(CountOf(journal, "overlay:OnGUI"), 2) << "a held one draws what it shows";
}

TEST_F(Lifecycle, AResizedScreenIsToldToEveryStartedComponentOnceBeforeTheFramesOtherHooks) {
    AddProbe(engine.CreateObject("hud"), "hud", &journal);
    auto& hidden = engine.CreateObject("card");
    AddProbe(hidden, "card", &journal);
    // The hud and the card have to start before the resize, as only started components are told of
    // it.
    Frames(1);
    hidden.SetActive(false);  // a card put away still lays out for the screen it comes back to
    AddProbe(engine.CreateObject("late"), "late", &journal);
    journal.clear();
    platform.SetScreen(960, 540);
    // The screen changes once but two frames run, which shows that the news is not repeated.
    Frames(2);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(Journal(journal.begin(), journal.begin() + 2), (Journal{"hud:OnScreenResize", "card:OnScreenResize"}));
    EXPECT_EQ(CountOf(journal, "late:OnScreenResize"), 0) << "the one yet to start lays out in Start";
    EXPECT_EQ(CountOf(journal, "hud:OnScreenResize"), 1) << "a screen that stays the size it was is no news";
    EXPECT_EQ(CountOf(journal, "late:Start"), 1);
}

TEST_F(Lifecycle, ASceneLoadedAtOnceFromAHookEndsThatPassSafely) {
    engine.RegisterScene("menu", [&](eng::Engine& e) { AddProbe(e.CreateObject("button"), "menu", &journal); });
    engine.RegisterScene("level", [&](eng::Engine& e) {
        for (int i = 0; i < 3; ++i) AddProbe(e.CreateObject("runner"), "level", &journal);
        Probe& loader = AddProbe(e.CreateObject("loader"), "loader");
        // The load happens in the middle of the Update pass and destroys the components that the
        // pass has yet to reach.
        loader.onUpdate = [](Probe& p) { p.engine().LoadSceneNow("menu"); };
        // These twenty stand after the loader, so the pass has to stop and not go on to components
        // that no longer exist.
        for (int i = 0; i < 20; ++i) AddProbe(e.CreateObject("runner"), "level", &journal);
    });
    engine.LoadSceneNow("level");
    Frames(1);
    EXPECT_EQ(engine.SceneName(), "menu");
    EXPECT_EQ(engine.ObjectCount(), 1);
    EXPECT_EQ(CountOf(journal, "level:Update"), 3) << "those before the loader had their turn";
    // 3 runners before the loader and 20 after it; the loader itself writes no journal.
    EXPECT_EQ(CountOf(journal, "level:OnDestroy"), 23);
    Frames(1);
    // The count covers both frames, so the new button had no Update in the frame that was cut
    // short.
    EXPECT_EQ(CountOf(journal, "menu:Update"), 1);
}

TEST_F(Lifecycle, ObjectsMadeWhileOthersGoAreCleanedUpToo) {
    // Dust left behind as runners go, at a scene load and when the engine itself closes.
    const auto leaveDust = [](Probe& p) {
        // The dust has no destroy handler of its own, so the chain ends after one round.
        for (int i = 0; i < 300; ++i) p.engine().CreateObject("dust").AddComponent<Probe>();
    };
    engine.RegisterScene("menu", [](eng::Engine&) {});
    {
        eng::HeadlessPlatform closing;
        // Held by a pointer so that the engine can be ended while its platform, declared first, is
        // still alive.
        auto shortLived = std::make_unique<eng::Engine>(closing);
        for (int i = 0; i < 3; ++i) shortLived->CreateObject("runner").AddComponent<Probe>().onDestroy = leaveDust;
        shortLived->Step(eng::HeadlessPlatform::kFrameSeconds);
        // Closing the engine runs three destroy hooks, and they create 900 objects in it. The test
        // passes this point by getting through it.
        shortLived.reset();
    }
    for (int i = 0; i < 3; ++i) AddProbe(engine.CreateObject("runner"), "runner").onDestroy = leaveDust;
    Frames(1);
    // The menu scene builds nothing, so any object counted afterwards would be left-over dust.
    engine.LoadSceneNow("menu");
    EXPECT_EQ(engine.ObjectCount(), 0) << "dust made by a leaving scene goes with it";
}

// A pause menu built from many objects in the pause hook itself.
class PauseOverlay : public Probe {
public:
    int shown = 0;
    void OnApplicationPause(bool paused) override {
        Probe::OnApplicationPause(paused);
        // Runs on pausing and on resuming alike, so 1200 objects join while the engine is still
        // telling its components.
        for (int i = 0; i < 600; ++i) engine().CreateObject("overlay").AddComponent<Probe>();
        ++shown;
    }
};

TEST_F(Lifecycle, APauseHandlerMayCreateObjects) {
    // The runners come before the overlay. Eight entries for either hook show that the growing
    // list neither skips nor repeats one of them.
    for (int i = 0; i < 8; ++i) AddProbe(engine.CreateObject("runner"), "runner", &journal);
    PauseOverlay& overlay = engine.CreateObject("pause").AddComponent<PauseOverlay>();
    Frames(1);
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(overlay.shown, 2);
    EXPECT_EQ(CountOf(journal, "runner:Pause"), 8);
    EXPECT_EQ(CountOf(journal, "runner:Resume"), 8);
    // One ordinary frame, so that the components made inside the hooks go through their start as
    // well.
    Frames(1);
}

}  // namespace
