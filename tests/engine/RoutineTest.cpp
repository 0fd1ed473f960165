// Timed sequences: what they wait for, when they resume, and when they stop.
#include "tests/engine/EngineFixture.h"

namespace {

using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::Probe;

// Notes the frame on which each step of a routine runs.
std::string At(const eng::Engine& engine, const std::string& what) {
    // The count is read when the step runs, not when the routine starts, so a step on frame 30 is
    // noted as "end@30".
    return what + "@" + std::to_string(engine.time.frameCount);
}

// The coroutine keeps references, not copies, so the journal and engine must outlive it.
// StartRoutine runs the body up to its first real wait, which puts "begin" on the starting frame.
eng::Routine WaitThenNote(Journal& journal, eng::Engine& engine, double seconds) {
    journal.push_back(At(engine, "begin"));
    co_await eng::WaitSeconds{seconds};
    journal.push_back(At(engine, "end"));
}

// Waiting comes before noting, so the starting frame gets no tick: three frames begun on frame 0
// give ticks on 1, 2 and 3.
eng::Routine EveryFrame(Journal& journal, eng::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await eng::NextFrame{};
        journal.push_back(At(engine, "tick"));
    }
}

eng::Routine AwaitMove(Journal& journal, eng::Engine& engine, eng::GameObject& object, float seconds) {
    co_await engine.tweens.Move(object, {3, 0, 0}, seconds, eng::Ease::Linear);
    // The position is read after the wait, so it is the one at resumption. std::to_string writes
    // six decimals, and four characters of "3.000000" leave "3.00".
    journal.push_back(At(engine, "moved x=" + std::to_string(object.Position().x).substr(0, 4)));
}

// Gives each test an owner object made before any frame has run, so routines started at once begin
// on frame 0.
class Routines : public EngineTest {
protected:
    Routines() : probe(AddProbe(engine.CreateObject("owner"), "owner")) {}
    Probe& probe;
};

TEST_F(Routines, WaitSecondsResumesOnTheFirstFrameAtOrPastItsTime) {
    struct Case {
        double seconds;
        std::string end;
    };
    // The expected frames are seconds times sixty: 0.5 s ends on frame 30. A wait of 0 does not
    // suspend until the next frame but ends on the starting one.
    const Case cases[] = {{0, "end@0"}, {1.0 / 60, "end@1"}, {0.5, "end@30"}, {1.0, "end@60"}, {2.0, "end@120"}};
    for (const Case& c : cases) {
        eng::HeadlessPlatform platform;
        eng::Engine fresh(platform);
        Probe& owner = fresh.CreateObject("owner").AddComponent<Probe>();
        Journal j;
        owner.StartRoutine(WaitThenNote(j, fresh, c.seconds));
        // The longest wait needs 120 frames, so 130 steps let every routine finish while the
        // journal it refers to still exists.
        for (int frame = 0; frame < 130; ++frame) fresh.Step(eng::HeadlessPlatform::kFrameSeconds);
        EXPECT_EQ(j, (Journal{"begin@0", c.end})) << c.seconds << " s";
    }
}

TEST_F(Routines, WaitsCountFromTheFrameThatStartsThem) {
    // Starting on frame 10 tells a wait counted from its start (10 + 30 = 40) from one counted
    // from the engine's beginning, which would end on frame 30.
    Frames(10);
    probe.StartRoutine(WaitThenNote(journal, engine, 0.5));
    Frames(40);
    EXPECT_EQ(journal, (Journal{"begin@10", "end@40"}));
}

TEST_F(Routines, NextFrameResumesOnEveryFollowingFrame) {
    probe.StartRoutine(EveryFrame(journal, engine, 3));
    EXPECT_EQ(engine.routines.Count(), 1);
    // Two frames more than the routine needs, to show that it adds no further ticks and leaves the
    // count once its body ends.
    Frames(5);
    EXPECT_EQ(journal, (Journal{"tick@1", "tick@2", "tick@3"}));
    EXPECT_EQ(engine.routines.Count(), 0);
}

TEST_F(Routines, AwaitingATweenResumesInTheFrameItCompletes) {
    auto& ball = engine.CreateObject("ball");
    // The move is created inside the routine, so its half second starts on frame 1 and ends on 31.
    // The 29 frames below stop at frame 30, one short of that.
    Frames(1);
    probe.StartRoutine(AwaitMove(journal, engine, ball, 0.5f));
    Frames(29);
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, (Journal{"moved x=3.00@31"}));
}

TEST_F(Routines, NestedStartsRunTheInnerRoutineToItsFirstWaitFirst) {
    // Everything the body uses comes in as a parameter, which the coroutine frame keeps. Captures
    // would stay in the lambda object, which then has to outlive the routine.
    auto outer = [](Journal& j, Probe& p, eng::Engine& e) -> eng::Routine {
        j.push_back("outer begins");
        p.StartRoutine(EveryFrame(j, e, 1));
        // A zero wait finishes within this call, so both "begin@0" and "end@0" are noted before
        // the outer routine goes on.
        p.StartRoutine(WaitThenNote(j, e, 0));
        j.push_back("outer waits");
        co_await eng::NextFrame{};
        j.push_back(At(e, "outer resumes"));
    };
    probe.StartRoutine(outer(journal, probe, engine));
    EXPECT_EQ(journal, (Journal{"outer begins", "begin@0", "end@0", "outer waits"}));
    Frames(1);
    // The inner routine reached its wait first, yet the outer one resumes first, because start
    // order decides and not the order of reaching a wait.
    EXPECT_EQ(journal, (Journal{"outer begins", "begin@0", "end@0", "outer waits", "outer resumes@1", "tick@1"}))
        << "waiting routines resume in the order they were started";
}

TEST_F(Routines, StopRoutineEndsOnlyThatOne) {
    const eng::RoutineId first = probe.StartRoutine(EveryFrame(journal, engine, 100));
    // 0.1 s is six frames, hence "end@6" below. The first routine is stopped before its first
    // frame comes, so it leaves no tick at all.
    const eng::RoutineId second = probe.StartRoutine(WaitThenNote(journal, engine, 0.1));
    EXPECT_TRUE(engine.routines.IsRunning(first));
    probe.StopRoutine(first);
    EXPECT_FALSE(engine.routines.IsRunning(first));
    EXPECT_TRUE(engine.routines.IsRunning(second));
    Frames(10);
    EXPECT_EQ(journal, (Journal{"begin@0", "end@6"}));
}

TEST_F(Routines, TheyStopWhenTheirObjectIsDestroyedOrHidden) {
    struct Case {
        const char* how;
        std::function<void(eng::Engine&, eng::GameObject&)> end;
    };
    // The last case hides only the parent: the runner's own flag stays on, and its routines must
    // stop all the same.
    const Case cases[] = {
        {"destroyed", [](eng::Engine& e, eng::GameObject& o) { e.Destroy(o); }},
        {"hidden", [](eng::Engine&, eng::GameObject& o) { o.SetActive(false); }},
        {"parent hidden", [](eng::Engine&, eng::GameObject& o) { o.Parent()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        auto& parent = engine.CreateObject("parent");
        auto& runner = engine.CreateObject("runner", "Untagged", &parent);
        Probe& owner = AddProbe(runner, "runner");
        Journal j;
        owner.StartRoutine(EveryFrame(j, engine, 100));
        owner.StartRoutine(WaitThenNote(j, engine, 0.2));
        Frames(2);
        c.end(engine, runner);
        Frames(1);
        // The count is taken one frame after the ending, so the test leaves open whether that
        // frame still brings a tick.
        const size_t steps = j.size();
        // Both routines would show themselves here if they lived on: one has many ticks left, and
        // the other's 0.2 s wait would end after twelve frames.
        Frames(30);
        EXPECT_EQ(j.size(), steps) << c.how;
        EXPECT_EQ(engine.routines.Count(), 0) << c.how;
        // All cases share one engine, so each clears away its objects and gives the destruction a
        // frame to take effect.
        engine.Destroy(parent);
        Frames(1);
    }
}

TEST_F(Routines, APersistentObjectsRoutineRunsOnAcrossASceneLoad) {
    engine.RegisterScene("loading", [](eng::Engine& e) { e.CreateObject("card"); });
    auto& fader = engine.CreateObject("fader");
    engine.DontDestroyOnLoad(fader);
    // The load is asked for before the wait, so the wait spans the change of scene. Ending on
    // frame 30 shows that neither the frame count nor the wait restarts with the new scene.
    auto fade = [](Journal& j, eng::Engine& e) -> eng::Routine {
        e.LoadScene("loading");
        co_await eng::WaitSeconds{0.5};
        j.push_back(At(e, "after the break in " + e.SceneName()));
    };
    AddProbe(fader, "fader").StartRoutine(fade(journal, engine));
    Frames(40);
    EXPECT_EQ(journal, (Journal{"after the break in loading@30"}));
}

TEST_F(Routines, ARoutineCanDestroyItsOwnObject) {
    auto selfDestruct = [](Journal& j, eng::Engine& e, eng::GameObject& self) -> eng::Routine {
        co_await eng::WaitSeconds{0.1};
        // Destroy does not cut the current step short: "asked" is still noted, and the routine
        // ends at its next wait instead of returning from it.
        e.Destroy(self);
        j.push_back("asked");
        co_await eng::NextFrame{};
        j.push_back("still running");
    };
    auto& dust = engine.CreateObject("dust");
    AddProbe(dust, "dust").StartRoutine(selfDestruct(journal, engine, dust));
    Frames(20);
    EXPECT_EQ(journal, (Journal{"asked"}));
    EXPECT_EQ(engine.Find("dust"), nullptr);
    EXPECT_EQ(engine.routines.Count(), 0);
}

TEST_F(Routines, ARoutineThatLoadsASceneAtOnceEndsCleanly) {
    engine.RegisterScene("menu", [](eng::Engine& e) { e.CreateObject("button"); });
    auto loader = [](Journal& j, eng::Engine& e) -> eng::Routine {
        co_await eng::NextFrame{};
        e.LoadSceneNow("menu");  // destroys this routine's own object while it runs
        // The rest of the step runs although the owner is gone, so the coroutine must stay alive
        // until it next suspends. It may no longer touch its own object here.
        j.push_back("loaded");
        co_await eng::NextFrame{};
        j.push_back("still running");
    };
    probe.StartRoutine(loader(journal, engine));
    Frames(3);
    EXPECT_EQ(journal, (Journal{"loaded"}));
    EXPECT_NE(engine.Find("button"), nullptr);
    EXPECT_EQ(engine.routines.Count(), 0);
}

TEST_F(Routines, AnInnerRoutineThatHidesItsObjectStopsTheOuterOneSafely) {
    // The outer routine is still on the stack, inside StartRoutine, when its object is hidden.
    auto hide = [](Journal& j, eng::GameObject& self) -> eng::Routine {
        self.SetActive(false);
        j.push_back("hidden");
        co_return;
    };
    // The inner lambda is captured by reference, which holds because both lambdas live until the
    // test ends. The first wait makes the engine's frame resume the routine, so the hiding happens
    // during that pass.
    auto outer = [&hide](Journal& j, Probe& p) -> eng::Routine {
        co_await eng::NextFrame{};
        // Runs the inner routine to its end before returning. By then the outer one is stopped,
        // but it still finishes this step and only its next wait is final.
        p.StartRoutine(hide(j, p.gameObject()));
        j.push_back("outer after hide");
        co_await eng::NextFrame{};
        j.push_back("outer still running");
    };
    probe.StartRoutine(outer(journal, probe));
    Frames(3);
    EXPECT_EQ(journal, (Journal{"hidden", "outer after hide"}));
    EXPECT_EQ(engine.routines.Count(), 0);
}

TEST_F(Routines, AStoppedRoutineAwaitingATweenIsNotResumedWhenItEnds) {
    auto& ball = engine.CreateObject("ball");
    probe.StartRoutine(AwaitMove(journal, engine, ball, 0.2f));
    Frames(2);
    // The move takes twelve frames and two have passed. Stopping the routine drops its wait but
    // not the tween, which reaches x = 3 during the next twenty frames.
    probe.StopAllRoutines();
    Frames(20);
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(ball.Position().x, 3) << "the move itself goes on";
}

TEST_F(Routines, ARefToADestroyedObjectReadsNullInsideARoutine) {
    auto& ball = engine.CreateObject("ball");
    // The Ref is taken by value, so the coroutine frame holds its own and can test it on each
    // frame after the object has gone.
    auto watch = [](Journal& j, eng::Ref<eng::GameObject> target) -> eng::Routine {
        for (;;) {
            co_await eng::NextFrame{};
            j.push_back(target ? "there" : "gone");
        }
    };
    probe.StartRoutine(watch(journal, &ball));
    Frames(1);
    engine.Destroy(ball);
    Frames(2);
    // The second "there" comes from the frame after Destroy was called: the routine resumes in
    // that frame before the object is removed, and reads null one frame later.
    EXPECT_EQ(journal, (Journal{"there", "there", "gone"}));
}

}  // namespace
