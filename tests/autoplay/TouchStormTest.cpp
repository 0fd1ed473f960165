/*
 * Plays a first half on nothing but random touches, for three seeds, and checks after every frame
 * that at most one phase flag is set and that the ball is where it may be. The run, the storm and
 * the whereabouts check work on one engine, and a failure names the seed and frame it came from.
 * The second test moves the ball by hand, to show that the whereabouts check can fail at all.
 */
#include <gtest/gtest.h>

#include "autoplay/TouchStorm.h"
#include "records/Records.h"
#include "tests/autoplay/BallWhereabouts.h"
#include "tests/autoplay/BotRun.h"

namespace {

TEST(TouchStorm, AHalfOfRandomTouchesNeverBreaksThePhaseMachineOrLosesTheBall) {
    for (const uint64_t seed : {1u, 2u, 3u}) {
        bottest::BotRun run({.seed = seed, .bot = false});
        const TouchStorm& storm = TouchStorm::Attach(run.engine, seed);
        MatchPhase last = MatchPhase::Stop;
        bool halfOver = false;
        while (!halfOver && run.frames < bottest::kHalfFrameCap) {
            run.Frame();
            const MatchState& match = Match();
            ASSERT_LE(match.PhaseFlagCount(), 1) << "seed " << seed << ", frame " << run.frames;
            const MatchPhase phase = match.Phase();
            // The second argument says whether the phase changed in this frame, so `last` may only
            // be updated after this call.
            const std::string fault = bottest::BallWhereabouts::Fault(run.engine, phase != last);
            ASSERT_EQ(fault, "") << "seed " << seed << ", frame " << run.frames;
            last = phase;
            halfOver = tryvaro::ReachedEvent("halftime");
        }
        EXPECT_TRUE(halfOver) << "seed " << seed;
        // More events than frames shows that the half was really played under touches and did not
        // pass because none arrived.
        EXPECT_GT(storm.EventsSent(), run.frames) << "seed " << seed;
        EXPECT_EQ(eng::Log::ErrorCount(), 0) << "seed " << seed;
    }
}

}  // namespace

namespace {

// The storm's check itself notices a ball that has gone astray.
TEST(BallWhereabouts, NoticesABallOutOfItsCarriersHands) {
    bottest::BotRun run({.seed = 1});
    const auto settledAttack = [] {
        return Match().isBallInHand && !BallRecord().isPassCompleted &&
               !Inputs().isPass;
    };
    while (!settledAttack() && run.frames < bottest::kHalfFrameCap) run.Frame();
    ASSERT_TRUE(settledAttack());
    EXPECT_EQ(bottest::BallWhereabouts::Fault(run.engine, false), "");
    // No frame runs between the two checks, so this move is the one change the second check can
    // see.
    run.engine.FindObjectOfType<Ball>()->gameObject().SetParent(run.engine.FindObjectsWithTag("teamEnemy")[0]);
    EXPECT_EQ(bottest::BallWhereabouts::Fault(run.engine, false), "the ball is not in the carrier's hands");
}

}  // namespace
