/*
 * Plays seeded halves and one whole match without a screen, the bot at the controls, and checks
 * the outcome against the match records. Each test builds a BotRun, which loads the match scene,
 * then steps it frame by frame or through PlayUntil. Score and counts are read from state that all
 * runs share, so PlayHalf copies them out before the next run begins.
 */
#include <gtest/gtest.h>

#include "ads/guiScript.h"
#include "records/Records.h"
#include "runners/Enemy.h"
#include "tests/autoplay/BallWhereabouts.h"
#include "tests/autoplay/BotRun.h"

namespace {

using bottest::BotRun;

struct HalfResult {
    bool ended = false;
    int frames = 0;
    int32_t score = 0, scoreEnemy = 0;
    MatchStats::Counts counts;
    // Compares every member, so two halves are equal only if length, scores and all counts agree.
    bool operator==(const HalfResult&) const = default;
};

// Needs a fresh run: frames counts from the run's construction, not from this call. At the frame
// cap ended stays false and the rest is still filled in.
HalfResult PlayHalf(BotRun& run) {
    HalfResult result;
    result.ended = run.PlayUntil("halftime");
    result.frames = run.frames;
    result.score = Match().score;
    result.scoreEnemy = Match().scoreEnemy;
    result.counts = MatchStats::counts;
    return result;
}

// Call after the BotRun is built, since its constructor loads the scene whose runners are looked
// up here.
void StandOpponentsStill(BotRun& run) {
    for (eng::GameObject* runner : run.engine.FindObjectsWithTag("teamEnemy"))
        if (auto* enemy = runner->GetComponent<Enemy>()) enemy->SetEnabled(false);
}

TEST(Bot, ASeededHalfIsTheSameToTheFrame) {
    BotRun first({.seed = 5});
    const HalfResult a = PlayHalf(first);
    BotRun second({.seed = 5});
    const HalfResult b = PlayHalf(second);
    EXPECT_TRUE(a.ended);
    EXPECT_EQ(a, b);
    // Another seed must give another half, or the equality above would also hold if the seed were
    // ignored.
    BotRun other({.seed = 6});
    EXPECT_NE(PlayHalf(other), a);
}

// In some halves the bot presses pause at a drawn moment of the clock and RESUME after a
// moment, and the half still ends: the break takes frames but no game time.
TEST(Bot, TakesABreakInSomeHalvesAndResumesAfterAMoment) {
    BotRun run({.seed = 1});
    while (!run.engine.Held() && run.frames < bottest::kHalfFrameCap) run.Frame();
    ASSERT_TRUE(run.engine.Held());
    EXPECT_TRUE(Match().isBallInHand || Match().isDefending || Match().isKickRePos || Match().isEnemyKickRePos)
        << "in the middle of play";
    // Compared for exact equality below, because the clock must not move at all while the game is
    // held.
    const double time = run.engine.time.time;
    const int heldFrom = run.frames;
    while (run.engine.Held() && run.frames < heldFrom + 600) run.Frame();
    EXPECT_FALSE(run.engine.Held());
    EXPECT_GE(run.frames - heldFrom, 12);
    EXPECT_LE(run.frames - heldFrom, 40);
    EXPECT_EQ(run.engine.time.time, time);
    EXPECT_TRUE(run.PlayUntil("halftime"));
}

TEST(Bot, PlaysOnlyThroughTouchesThatKeepTheBallSound) {
    BotRun run({.seed = 3});
    MatchPhase last = MatchPhase::Stop;
    while (!tryvaro::ReachedEvent("halftime") && run.frames < bottest::kHalfFrameCap) {
        run.Frame();
        ASSERT_LE(Match().PhaseFlagCount(), 1) << "frame " << run.frames;
        const MatchPhase phase = Match().Phase();
        // A changed phase gets one frame of grace, in which a kick just asked for need not be
        // flying yet.
        ASSERT_EQ(bottest::BallWhereabouts::Fault(run.engine, phase != last), "") << "frame " << run.frames;
        last = phase;
    }
    const MatchStats::Counts& c = MatchStats::counts;
    // The account agrees with the scoreboard.
    EXPECT_EQ(Match().score, 5 * c.tries + 2 * c.conversionsMade);
    // Two tries and one conversion, for example, must show as 5 * 2 + 2 * 1 = 12.
    EXPECT_EQ(Match().scoreEnemy, 5 * c.triesEnemy + 2 * c.conversionsMadeEnemy);
    EXPECT_GT(c.tries + c.triesEnemy, 0);
    // It started play, and it passed and tackled.
    EXPECT_GT(c.kicksEnemy, 0);
    EXPECT_GT(c.passes, 0);
    EXPECT_GT(c.tackles, 0);
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

TEST(Bot, ScoresAgainstStandingOpponentsAndItsConversionsFeelTheWind) {
    int halvesWithTries = 0, attempted = 0, made = 0;
    for (const uint64_t seed : {1u, 2u, 3u, 4u}) {
        BotRun run({.seed = seed});
        StandOpponentsStill(run);
        const HalfResult half = PlayHalf(run);
        EXPECT_TRUE(half.ended) << "seed " << seed;
        halvesWithTries += half.counts.tries > 0;
        attempted += half.counts.conversionsAttempted;
        made += half.counts.conversionsMade;
        EXPECT_EQ(half.counts.conversionsAttempted, half.counts.tries) << "every try is converted or missed";
    }
    EXPECT_GE(halvesWithTries, 3);
    EXPECT_GT(made, 0);
    // At least one kick in the four halves must miss.
    EXPECT_LT(made, attempted);
}

TEST(Bot, PlaysAWholeMatchThroughTheAdBreak) {
    BotRun run({.seed = 2});
    // The cap counts from the run's start, so it has to cover both halves and the break.
    ASSERT_TRUE(run.PlayUntil("fulltime", 3 * bottest::kHalfFrameCap));
    // It pressed "PLAY 2ND HALF", closed the ad card and kicked off the second half.
    EXPECT_EQ(guiScript::adBreakTally.adBreaks, 1);
    EXPECT_EQ(guiScript::adBreakTally.adsShown, 1);
    EXPECT_TRUE(MatchStats::counts.secondHalfSeen);
    EXPECT_GT(MatchStats::counts.kicks, 0);
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

}  // namespace
