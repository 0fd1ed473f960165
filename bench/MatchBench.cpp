// The cost of one frame of the match scene in open play, its heap allocations, and the bare
// Box2D stepping of the same bodies beneath it.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

#include "bench/BenchScene.h"
#include "bench/MatchPlay.h"
#include "match/MatchStats.h"
#include "records/Records.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr uint64_t kSeed = 5;
// A minute of play: lists, contacts and the routine pool reach their working size.
constexpr int kWarmUpFrames = 60 * 60;
// Frames of open play measured, and rehearsed beforehand.
constexpr int kMeasuredFrames = 30000;
constexpr int kRehearsalFrames = kMeasuredFrames;

// The frame's processor time: on a machine busy with other work, waiting for a core is not the
// frame's cost, and the Box2D floor it is set against is counted in processor time too.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Reading that clock is a system call of about half a microsecond, and the time from one reading
// to the next includes about one call's worth: the median gap between readings taken back to
// back, taken off every frame's time.
double ClockReadingSeconds() {
    std::array<double, 1001> gaps{};
    for (double& gap : gaps) {
        const double first = ThreadCpuSeconds();
        gap = ThreadCpuSeconds() - first;
    }
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    return gaps[gaps.size() / 2];
}

// Plays the warm-up from the kick-off; every frame of it that begins outside open play is
// played through to open play first.
void WarmUp(matchbench::MatchPlay& play) {
    for (int i = 0; i < kWarmUpFrames; ++i) {
        play.PlayUntilOpenPlay();
        play.PlayFrame();
    }
    play.PlayUntilOpenPlay();
}

// Coroutine frames come from one pool for the whole program that grows to the most routines ever
// alive at once (an opponent carrier by the touchline starts a step inside on every frame). Each
// run of the frame benchmark replays the same seeded match, so one rehearsal of it beforehand
// brings the pool to the size the measured frames need.
void RehearseOnce() {
    [[maybe_unused]] static const bool rehearsed = [] {
        matchbench::MatchPlay play(kSeed);
        WarmUp(play);
        for (int i = 0; i < kRehearsalFrames; ++i) {
            play.PlayUntilOpenPlay();
            play.PlayFrame();
        }
        return true;
    }();
}

// Each iteration is one frame that begins in open play, as a window shows it: input, fixed steps
// with physics and the banners' cloth, every component's hooks, routines, tweens, the HUD's GUI
// pass and the draw list the renderer is handed. The script's touches and the kick-offs and
// conversions between spells of open play are played untimed.
void MatchFrame(benchmark::State& state) {
    RehearseOnce();
    matchbench::MatchPlay play(kSeed);
    play.platform.showsFrames = true;
    WarmUp(play);
    const MatchState& m = Match();
    const double clockReading = ClockReadingSeconds();
    long allocations = 0, steadyAllocations = 0, steadyFrames = 0, tackles = 0;
    for (auto _ : state) {
        play.PlayUntilOpenPlay();
        play.Touch();
        const MatchPhase phase = m.Phase();
        const int32_t tackleCount = m.tackleCount;
        const long before = testsupport::AllocationCount();
        const double start = ThreadCpuSeconds();
        play.Frame();
        benchmark::DoNotOptimize(play.engine.Frame().world.data());
        const double end = ThreadCpuSeconds();
        const long made = testsupport::AllocationCount() - before;
        state.SetIterationTime(std::max(0.0, end - start - clockReading));
        allocations += made;
        // A frame with a tackle (which raises a dust cloud) or a change of phase is an event;
        // the others are steady play.
        if (m.tackleCount != tackleCount) ++tackles;
        if (m.Phase() == phase && m.tackleCount == tackleCount) {
            ++steadyFrames;
            steadyAllocations += made;
        }
    }
    const double frames = static_cast<double>(state.iterations());
    const double steady = static_cast<double>(steadyFrames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["steady_allocs_per_frame"] = static_cast<double>(steadyAllocations) / steady;
    state.counters["steady_share"] = steady / frames;
    state.counters["tackles_per_frame"] = static_cast<double>(tackles) / frames;
    state.counters["bodies"] = play.engine.physics.BodyCount();
    state.counters["sprite_orderings"] = play.engine.PlacedBuilds();
    state.counters["sprites_replaced_per_frame"] = static_cast<double>(play.engine.PlacedReplacements()) / frames;
    state.counters["stalls"] = play.stalls;
    state.counters["clock_reading_ns"] = clockReading * 1e9;
    if (state.iterations() > kRehearsalFrames) state.SkipWithError("ran past the rehearsed stretch of the match");
}
BENCHMARK(MatchFrame)->UseManualTime()->Iterations(kMeasuredFrames);

// A bare Box2D world with copies of every body and fixture of a physics world: same types,
// places, shapes, sensors, filters, damping and masses, without the engine's contact filter and
// listener. The runners (the damped dynamic bodies) are pushed about by a force each step, as in
// play. A placed body on show that lies on a runner (its tap marker, the carried ball) is placed
// with it before each step, at the same offset, as the engine places them; the rest stand where
// they were.
class BareCopy {
public:
    explicit BareCopy(b2World& source) : world_(b2Vec2{0, 0}) {
        world_.SetAllowSleeping(source.GetAllowSleeping());
        for (b2Body* body = source.GetBodyList(); body; body = body->GetNext()) Copy(*body);
        for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
            if (body->GetType() == b2_kinematicBody && body->IsEnabled()) FollowRunnerUnder(*body);
    }

    // The fixed steps of one 60 Hz frame, counted as the engine counts them.
    void Frame() {
        accumulator_ += eng::HeadlessPlatform::kFrameSeconds;
        while (accumulator_ + 1e-7 >= eng::Time::kFixedStep) {
            accumulator_ -= eng::Time::kFixedStep;
            Step();
        }
    }
    int BodyCount() const { return world_.GetBodyCount(); }
    int PushedCount() const { return static_cast<int>(pushed_.size()); }
    int FollowerCount() const { return static_cast<int>(followers_.size()); }

private:
    void Copy(const b2Body& from) {
        b2BodyDef def;
        def.type = from.GetType();
        def.position = from.GetPosition();
        def.angle = from.GetAngle();
        def.linearVelocity = from.GetLinearVelocity();
        def.linearDamping = from.GetLinearDamping();
        def.fixedRotation = from.IsFixedRotation();
        def.enabled = from.IsEnabled();
        b2Body* body = world_.CreateBody(&def);
        for (const b2Fixture* fixture = from.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef fixtureDef;
            fixtureDef.shape = fixture->GetShape();
            fixtureDef.density = fixture->GetDensity();
            fixtureDef.friction = fixture->GetFriction();
            fixtureDef.isSensor = fixture->IsSensor();
            fixtureDef.filter = fixture->GetFilterData();
            body->CreateFixture(&fixtureDef);
        }
        b2MassData mass;
        from.GetMassData(&mass);
        body->SetMassData(&mass);
        if (def.type == b2_dynamicBody && def.linearDamping > 0) pushed_.push_back(body);
    }
    // The runner whose body covers this placed body's centre, if any, takes it along.
    void FollowRunnerUnder(b2Body& body) {
        for (b2Body* runner : pushed_) {
            if (runner->GetFixtureList()->TestPoint(body.GetPosition())) {
                followers_.push_back({&body, runner, body.GetPosition() - runner->GetPosition()});
                return;
            }
        }
    }
    void Step() {
        for (size_t i = 0; i < pushed_.size(); ++i) {
            const b2Vec2 p = pushed_[i]->GetPosition();
            const eng::Vec2 force = enginebench::Push(enginebench::BodyHeading(static_cast<int>(i)), {p.x, p.y});
            pushed_[i]->ApplyForceToCenter({force.x, force.y}, true);
        }
        for (const Follower& f : followers_)
            f.body->SetTransform(f.runner->GetPosition() + f.offset, f.body->GetAngle());
        world_.Step(eng::Time::kFixedStep, 8, 3);
    }

    struct Follower {
        b2Body* body;
        const b2Body* runner;
        b2Vec2 offset;
    };

    b2World world_;
    std::vector<b2Body*> pushed_;
    std::vector<Follower> followers_;
    double accumulator_ = 0;
};

// The Box2D floor under one match frame: the same bodies, copied from the scene in open play
// after the same warm-up, stepped as often as a 60 Hz frame steps them.
void Box2DFloorFrame(benchmark::State& state) {
    matchbench::MatchPlay play(kSeed);
    WarmUp(play);
    BareCopy bare(play.engine.physics.World());
    for (int i = 0; i < kWarmUpFrames; ++i) bare.Frame();
    for (auto _ : state) bare.Frame();
    state.counters["bodies"] = bare.BodyCount();
    state.counters["runners"] = bare.PushedCount();
    state.counters["followers"] = bare.FollowerCount();
}
BENCHMARK(Box2DFloorFrame);

}  // namespace
