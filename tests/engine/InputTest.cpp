// Touches through a frame's life (began, moved, stationary, ended, cancelled) and the camera's screen mapping.
#include "tests/engine/EngineFixture.h"

namespace {

using enginetest::EngineTest;
using eng::PointerAction;
using eng::TouchPhase;
using eng::Vec2;

// Scripts pointer events into a headless platform, steps whole frames, and compares the touches
// that the engine's input shows after a step. The touch list becomes short text such as "0:began
// 1:began", so a whole gesture reads as a list with one string per frame, and a trailing "-"
// proves that the finger was dropped. Events carry the frame number at which they arrive, so they
// have to be scripted before that frame is stepped. The camera tests use the same engine to
// convert points between pixels and world units, and to follow which camera is the main one.
const char* PhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "cancelled";
    }
    // A phase outside the enum shows up as "?" in the compared text, so the mismatch is readable
    // in the failure message.
    return "?";
}

// The frame's touches as "id:phase" each, or "-" for none.
std::string Describe(const eng::Input& input) {
    std::string frame;
    // Touches keep the order in which the input lists them, so expected strings depend on that
    // order as well as on the ids.
    for (const eng::Touch& touch : input.Touches())
        frame += (frame.empty() ? "" : " ") + std::to_string(touch.fingerId) + ":" + PhaseName(touch.phase);
    return frame.empty() ? "-" : frame;
}

// Runs frames of a scripted backend and describes each frame's touches.
std::vector<std::string> RecordTouches(eng::HeadlessPlatform& platform, eng::Engine& engine, size_t frames) {
    std::vector<std::string> seen;
    for (size_t i = 0; i < frames; ++i) {
        // The step comes before the description, so entry i shows the state after the events of
        // frame i have been taken in.
        testsupport::StepFrame(platform, engine);
        seen.push_back(Describe(engine.input));
    }
    return seen;
}

class Touches : public EngineTest {
protected:
    std::vector<std::string> Record(size_t frames) { return RecordTouches(platform, engine, frames); }
    void At(int frame, int id, PointerAction action, Vec2 position = {100, 100}) {
        platform.Script(frame, {id, action, position});
    }
};

TEST_F(Touches, EachEventShowsItsPhaseForOneFrame) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, PointerAction>> events;  // frame, action; finger 0
        std::vector<std::string> expected;
    };
    // A press and its release in one frame are spread over two: began first, ended in the next. A
    // move between them leaves no phase of its own. With two quick taps the second press arrives
    // in frame 1, while the first tap is still ending, so it appears in frame 2 and its release in
    // frame 3.
    const Case cases[] = {
        {"tap held two frames",
         {{0, PointerAction::Down}, {2, PointerAction::Up}},
         {"0:began", "0:stationary", "0:ended", "-"}},
        {"drag",
         {{0, PointerAction::Down}, {1, PointerAction::Move}, {3, PointerAction::Move}, {4, PointerAction::Up}},
         {"0:began", "0:moved", "0:stationary", "0:moved", "0:ended", "-"}},
        {"cancelled by the system",
         {{0, PointerAction::Down}, {1, PointerAction::Cancel}},
         {"0:began", "0:cancelled", "-"}},
        {"press and release in one frame show both",
         {{0, PointerAction::Down}, {0, PointerAction::Up}},
         {"0:began", "0:ended", "-"}},
        {"press, move and release in one frame",
         {{0, PointerAction::Down}, {0, PointerAction::Move}, {0, PointerAction::Up}},
         {"0:began", "0:ended", "-"}},
        {"two quick taps of the same finger",
         {{0, PointerAction::Down}, {0, PointerAction::Up}, {1, PointerAction::Down}, {1, PointerAction::Up}},
         {"0:began", "0:ended", "0:began", "0:ended", "-"}},
        {"released and pressed again within a frame",
         {{0, PointerAction::Down}, {1, PointerAction::Up}, {1, PointerAction::Down}, {2, PointerAction::Up}},
         {"0:began", "0:ended", "0:began", "0:ended", "-"}},
    };
    for (const Case& c : cases) {
        // Script frames count from the platform's first step, so a case needs its own platform and
        // engine; a reused pair would be past frame 0 and might still hold a finger.
        eng::HeadlessPlatform script;
        eng::Engine fresh(script);
        eng::Log::Clear();
        float x = 100;
        // x grows by 10 before it is used, giving 110, 120, 130, so a scripted move really changes
        // the position.
        for (const auto& [at, action] : c.events) script.Script(at, {0, action, {x += 10, 100}});
        // The expected list also sets how many frames run.
        EXPECT_EQ(RecordTouches(script, fresh, c.expected.size()), c.expected) << c.name;
        EXPECT_EQ(eng::Log::Lines().size(), 0u) << c.name;
    }
}

TEST_F(Touches, PositionsAndDeltasFollowTheFinger) {
    At(0, 3, PointerAction::Down, {10, 20});
    At(1, 3, PointerAction::Move, {15, 20});
    At(1, 3, PointerAction::Move, {25, 30});
    At(2, 3, PointerAction::Up, {25, 31});
    Frames(1);
    ASSERT_EQ(engine.input.TouchCount(), 1);
    EXPECT_EQ(engine.input.GetTouch(0).position, Vec2(10, 20));
    Frames(1);
    // This reference is read before the next step, which changes the touches.
    const eng::Touch& moved = engine.input.GetTouch(0);
    EXPECT_EQ(moved.fingerId, 3);
    EXPECT_EQ(moved.position, Vec2(25, 30));
    EXPECT_EQ(moved.deltaPosition, Vec2(15, 10)) << "both moves of the frame add up";
    Frames(1);
    // An ended touch can still be looked up in the frame that ends it, and the release carries its
    // own movement: from (25, 30) to (25, 31) is (0, 1).
    EXPECT_EQ(engine.input.FindTouch(3)->deltaPosition, Vec2(0, 1));
    EXPECT_EQ(engine.input.FindTouch(4), nullptr);
}

TEST_F(Touches, TwoFingersAreTrackedApart) {
    // Both fingers go down in frame 0 and lift in frame 2.
    platform.TwoFingers(0, {100, 100}, {400, 100}, 2);
    EXPECT_EQ(Record(4), (std::vector<std::string>{"0:began 1:began", "0:stationary 1:stationary",
                                                   "0:ended 1:ended", "-"}));
    EXPECT_EQ(engine.input.TouchCount(), 0);
}

TEST_F(Touches, EventsForUnknownTouchesOrPhasesLogOneLineEachAndAreIgnored) {
    struct Case {
        PointerAction action;
        const char* fragment;
    };
    const Case cases[] = {
        {PointerAction::Move, "unknown touch 7"},
        {PointerAction::Up, "unknown touch 7"},
        {PointerAction::Cancel, "unknown touch 7"},
        {static_cast<PointerAction>(42), "unknown phase 42"},
    };
    for (const Case& c : cases) {
        eng::Log::Clear();
        // The event is pushed straight into the input. Stepping two frames shows that a rejected
        // event is dropped and not tried, or logged, again.
        engine.input.Push({7, c.action, {1, 1}});
        Frames(2);
        EXPECT_EQ(engine.input.TouchCount(), 0);
        // One line in total, and one line with the fragment, means that the expected message is
        // the only one.
        EXPECT_EQ(eng::Log::Lines().size(), 1u) << c.fragment;
        EXPECT_EQ(eng::Log::Count(c.fragment), 1) << c.fragment;
    }
}

TEST_F(Touches, APressOfAFingerAlreadyDownCountsAsAMoveAndLogs) {
    At(0, 0, PointerAction::Down, {10, 10});
    At(1, 0, PointerAction::Down, {20, 10});
    At(2, 0, PointerAction::Up, {20, 10});
    EXPECT_EQ(Record(4), (std::vector<std::string>{"0:began", "0:moved", "0:ended", "-"}));
    EXPECT_EQ(eng::Log::Count("began twice"), 1);
}

using CameraMapping = EngineTest;

TEST_F(CameraMapping, ScreenAndWorldPointsMapBothWays) {
    struct Case {
        Vec2 cameraAt;
        float size;
        Vec2 screen, world;
    };
    // 540 x 960 pixels: the camera's centre sits at (270, 480); size is half the visible height.
    const Case cases[] = {
        {{0, 0}, 5, {270, 480}, {0, 0}},
        {{0, 0}, 5, {270, 960}, {0, 5}},
        {{0, 0}, 5, {0, 0}, {-2.8125f, -5}},
        {{3, -2}, 5, {270, 480}, {3, -2}},
        {{3, -2}, 10, {540, 960}, {3 + 5.625f, 8}},
        {{0, 12}, 8, {270, 0}, {0, 4}},
    };
    for (const Case& c : cases) {
        auto& object = engine.CreateObject("camera");
        object.localPosition = {c.cameraAt.x, c.cameraAt.y, -10};
        eng::Camera& camera = object.AddComponent<eng::Camera>();
        camera.orthographicSize = c.size;
        const Vec2 world = camera.ScreenToWorld(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        // The way back starts from the expected world point, not the computed one, so an error in
        // one direction cannot cancel one in the other.
        const Vec2 back = camera.WorldToScreen(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
        engine.Destroy(object);
        // Destruction takes effect at the end of a frame; without this step the old camera would
        // still be there in the next case.
        Frames(1);
    }
}

TEST_F(CameraMapping, TheFirstCameraIsTheMainOneAndTheNextTakesOverWhenItGoes) {
    auto& first = engine.CreateObject("first");
    eng::Camera& main = first.AddComponent<eng::Camera>();
    auto& second = engine.CreateObject("second");
    eng::Camera& other = second.AddComponent<eng::Camera>();
    Frames(1);
    EXPECT_EQ(engine.MainCamera(), &main);
    EXPECT_EQ(engine.Frame().cameraSize, main.orthographicSize);
    // The first camera stays the main one until the frame ends, so the change is checked after a
    // step.
    engine.Destroy(first);
    Frames(1);
    EXPECT_EQ(engine.MainCamera(), &other) << "another camera takes over rather than none";
    engine.Destroy(second);
    Frames(1);
    EXPECT_EQ(engine.MainCamera(), nullptr);
}

}  // namespace
