// Tweens: straight and curved paths, the four easings, world and local space, and replaced moves.
#include "tests/engine/EngineFixture.h"

namespace {

using enginetest::EngineTest;
using enginetest::Journal;
using eng::Ease;
using eng::Space;
using eng::Vec3;

// Room for the rounding that float frame times bring into a position; an exact comparison could
// fail on a correct move.
constexpr float kTweenEps = 1e-4f;

void ExpectTweenNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTweenEps);
    EXPECT_NEAR(actual.y, expected.y, kTweenEps);
    EXPECT_NEAR(actual.z, expected.z, kTweenEps);
}

struct EaseCase {
    Ease ease;
    const char* name;
    // The eased fraction at half the time: 0.5² = 0.25 for quadratic in, 1 - 0.5³ = 0.875 for
    // cubic out and 1 - 0.5⁴ = 0.9375 for quartic out.
    float atHalf;
};
const EaseCase kEases[] = {
    {Ease::Linear, "linear", 0.5f},
    {Ease::EaseInQuad, "quadratic in", 0.25f},
    {Ease::EaseOutCubic, "cubic out", 0.875f},
    {Ease::EaseOutQuart, "quartic out", 0.9375f},
};

using Tweens = EngineTest;

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndHasItsValueAtHalfTime) {
    for (const EaseCase& c : kEases) {
        EXPECT_FLOAT_EQ(eng::Evaluate(c.ease, 0), 0) << c.name;
        EXPECT_FLOAT_EQ(eng::Evaluate(c.ease, 0.5f), c.atHalf) << c.name;
        EXPECT_FLOAT_EQ(eng::Evaluate(c.ease, 1), 1) << c.name;
        // Time past the end has to clamp: the bare quadratic would give 2.25 at 1.5 and carry an
        // object beyond its target.
        EXPECT_FLOAT_EQ(eng::Evaluate(c.ease, 1.5f), 1) << c.name << " past the end";
    }
}

TEST_F(Tweens, AStraightMoveIsAtItsEasedFractionHalfwayAndAtTheTargetAtTheEnd) {
    for (const EaseCase& c : kEases) {
        auto& ball = engine.CreateObject(c.name);
        ball.localPosition = {2, 0, 0};
        const eng::TweenHandle move = engine.tweens.Move(ball, {4, -4, 0}, 1.f, c.ease);
        Frames(30);
        // The fraction applies to the way from the start, not from the origin: quadratic in gives
        // (2,0,0) + 0.25·(2,-4,0) = (2.5,-1,0). Thirty frames are half of the one-second move, at
        // 60 frames a second.
        ExpectTweenNear(ball.Position(), Vec3{2, 0, 0} + Vec3{2, -4, 0} * c.atHalf);
        EXPECT_FALSE(move.Done()) << c.name;
        Frames(30);
        ExpectTweenNear(ball.Position(), {4, -4, 0});
        EXPECT_TRUE(move.Done()) << c.name;
        // A finished move must leave the object where it is in later frames.
        Frames(5);
        ExpectTweenNear(ball.Position(), {4, -4, 0});
    }
}

TEST_F(Tweens, ACurvedMoveFollowsTheQuadraticBezierThroughItsControlPoint) {
    struct Case {
        int frames;
        Vec3 expected;
    };
    // From (0,0) with control (4,4) to (8,0): B(t) = 2t(1-t)·(4,4) + t²·(8,0).
    const Case cases[] = {{15, {2, 1.5f, 0}}, {30, {4, 2, 0}}, {45, {6, 1.5f, 0}}, {60, {8, 0, 0}}};
    auto& ball = engine.CreateObject("ball");
    engine.tweens.MoveCurved(ball, {4, 4, 0}, {8, 0, 0}, 1.f, Ease::Linear);
    int done = 0;
    for (const Case& c : cases) {
        // Case frames count from the start of the move, so only the difference is stepped, 15 each
        // time.
        Frames(c.frames - done);
        done = c.frames;
        // At frame 15 t is 0.25: 2·0.25·0.75·(4,4) + 0.0625·(8,0) = (1.5,1.5) + (0.5,0) = (2,1.5).
        ExpectTweenNear(ball.Position(), c.expected);
    }
}

TEST_F(Tweens, WorldAndLocalMovesUnderAScaledParent) {
    auto& runner = engine.CreateObject("runner");
    runner.localPosition = {10, 0, 0};
    runner.localScale = {2, 2, 2};
    auto& ball = engine.CreateObject("ball", "Untagged", &runner);
    engine.tweens.Move(ball, {12, 4, 0}, 0.1f, Ease::Linear, Space::World);
    // 0.1 s is six frames; the seventh leaves the move room to finish.
    Frames(7);
    ExpectTweenNear(ball.Position(), {12, 4, 0});
    // The world target seen from the parent at x = 10 with scale 2: ((12-10)/2, 4/2) = (1,2).
    ExpectTweenNear(ball.localPosition, {1, 2, 0});
    engine.tweens.Move(ball, {-1, 0, 0}, 0.1f, Ease::EaseOutCubic, Space::Local);
    Frames(7);
    ExpectTweenNear(ball.localPosition, {-1, 0, 0});
    // The same conversion the other way: 10 + 2·(-1) = 8.
    ExpectTweenNear(ball.Position(), {8, 0, 0});
}

TEST_F(Tweens, AReplacedMoveEndsWhereItStandsAndItsAwaiterResumes) {
    auto& ball = engine.CreateObject("ball");
    // The lambda captures nothing: reference parameters are kept in the coroutine's own frame,
    // while captures would stay in the lambda object, which would then have to outlive the wait.
    auto awaitFirst = [](Journal& j, eng::Engine& e, eng::GameObject& b) -> eng::Routine {
        co_await e.tweens.Move(b, {6, 0, 0}, 1.f, Ease::Linear);
        j.push_back("first ended at x=" + std::to_string(b.Position().x).substr(0, 3) + " frame " +
                    std::to_string(e.time.frameCount));
    };
    enginetest::Probe& probe = AddProbe(engine.CreateObject("kicker"), "kicker");
    probe.StartRoutine(awaitFirst(journal, engine, ball));
    Frames(30);
    EXPECT_TRUE(engine.tweens.IsMoving(ball));
    const eng::TweenHandle second = engine.tweens.Move(ball, {3, 3, 0}, 0.5f, Ease::Linear);
    // No frame runs between the second Move and this check, so the awaiter has to resume inside
    // that call. x is 3.0 because 30 of 60 frames cover half of 6.
    EXPECT_EQ(journal, (Journal{"first ended at x=3.0 frame 30"}));
    EXPECT_EQ(engine.tweens.ActiveCount(), 1);
    Frames(15);
    // x holds at 3 while y is half of 3. Were the first move still running too, it would have x at
    // 4.5 by frame 45.
    ExpectTweenNear(ball.Position(), {3, 1.5f, 0});
    Frames(15);
    EXPECT_TRUE(second.Done());
    ExpectTweenNear(ball.Position(), {3, 3, 0});
}

TEST_F(Tweens, AMoveOfADestroyedObjectEndsAndReleasesItsAwaiter) {
    auto& ball = engine.CreateObject("ball");
    auto awaitMove = [](Journal& j, eng::Engine& e, eng::GameObject& b) -> eng::Routine {
        co_await e.tweens.Move(b, {6, 0, 0}, 1.f, Ease::Linear);
        // Unlike the test above, this does not read b after the wait, as the object is destroyed
        // by then.
        j.push_back("released");
    };
    AddProbe(engine.CreateObject("kicker"), "kicker").StartRoutine(awaitMove(journal, engine, ball));
    Frames(10);
    engine.Destroy(ball);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"released"}));
    EXPECT_EQ(engine.tweens.ActiveCount(), 0);
}

TEST_F(Tweens, AZeroLengthMoveArrivesOnTheNextAdvance) {
    auto& ball = engine.CreateObject("ball");
    // It is the time that is zero, not the distance: the object still has to get to (1,1,0), in a
    // single frame.
    const eng::TweenHandle move = engine.tweens.Move(ball, {1, 1, 0}, 0, Ease::EaseOutQuart);
    Frames(1);
    EXPECT_TRUE(move.Done());
    ExpectTweenNear(ball.Position(), {1, 1, 0});
}

TEST_F(Tweens, LongMovesEndOnTheFrameTheirTimeIsUp) {
    // Frame times summed over seconds must not drift the end by a frame.
    for (const float seconds : {0.5f, 1.f, 1.5f, 2.f, 3.f, 5.f, 10.f}) {
        auto& ball = engine.CreateObject("ball");
        const eng::TweenHandle move = engine.tweens.Move(ball, {1, 0, 0}, seconds, Ease::Linear);
        const int frames = testsupport::FramesIn(seconds);
        // Both sides of the last frame are checked: a 10 s move is 600 frames, so it must be
        // unfinished after 599 and done after 600.
        Frames(frames - 1);
        EXPECT_FALSE(move.Done()) << seconds << " s";
        Frames(1);
        EXPECT_TRUE(move.Done()) << seconds << " s";
    }
}

}  // namespace
