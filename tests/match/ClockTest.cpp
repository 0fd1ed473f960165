/*
 * Steps a loaded match through frames and checks the time left, the text shown for it and the flag
 * that ends the half. The tests set the timer and the last-tackle flag by hand, then let the
 * fixture run frames. A frame of zero length refreshes text and flags without moving time, while a
 * plain frame takes a sixtieth of a second off a running clock. The match record is shared, so the
 * reference held by the fixture sees what the controller writes.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/Records.h"
#include "tests/match/MatchFixture.h"

namespace {

using matchtest::MatchTest;

class ClockTest : public MatchTest {
protected:
    // A running phase (ball in hand) with the clock set to `timer`.
    GameManager& InPlay(float timer) {
        GameManager& gm = LoadAndSetUp();
        gm.GameState(MatchPhase::BallInHand);
        gm.timer = timer;
        return gm;
    }
    MatchState& m = Match();
};

TEST_F(ClockTest, CreationStartsTheHalfAtEightySeconds) {
    GameManager& gm = Load();
    EXPECT_FLOAT_EQ(gm.timer, 80);
    EXPECT_EQ(gm.niceTime, "1:20");
    EXPECT_FALSE(gm.isOkToEnd);
}

TEST_F(ClockTest, FormatsMinutesAndTwoDigitSeconds) {
    struct Case {
        float timer;
        const char* shown;
    };
    // Seconds are cut off, not rounded, so 79.98 shows 1:19. One second or less shows 0:00, which
    // is why 1.01 and 1 differ.
    const Case cases[] = {
        {80, "1:20"},  {79.98f, "1:19"}, {61.5f, "1:01"}, {60, "1:00"},   {59.99f, "0:59"},
        {9.5f, "0:09"}, {1.01f, "0:01"}, {1, "0:00"},     {0.5f, "0:00"}, {-0.01f, "0:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        InPlay(c.timer);
        Frame(0);  // the clock refreshes without moving
        EXPECT_EQ(match->niceTime, c.shown);
    }
}

TEST_F(ClockTest, RunsOnlyInTheFourPhasesOfOpenPlay) {
    const bool runs[8] = {false, false, true, true, true, false, false, true};
    for (int phase = 0; phase < 8; ++phase) {
        SCOPED_TRACE(phase);
        GameManager& gm = LoadAndSetUp();
        gm.GameState(phase);
        gm.timer = 50;
        // A stopped phase must leave the text alone too, so this marker survives there. A running
        // one loses 30 sixtieths of a second and shows 0:49.
        gm.niceTime = "stale";
        Frames(30);
        if (runs[phase]) {
            EXPECT_NEAR(gm.timer, 49.5f, 1e-3f);
            EXPECT_EQ(gm.niceTime, "0:49");
        } else {
            EXPECT_FLOAT_EQ(gm.timer, 50);
            EXPECT_EQ(gm.niceTime, "stale");
        }
    }
}

TEST_F(ClockTest, DipsBelowZeroOnceAndThenStandsStill) {
    GameManager& gm = InPlay(0.01f);
    Frame();
    const float dipped = gm.timer;
    EXPECT_LT(dipped, 0);
    // One step from 0.01 gives about -0.0067, so the dip is smaller than a frame.
    EXPECT_GT(dipped, -eng::HeadlessPlatform::kFrameSeconds);
    Frames(10);
    EXPECT_FLOAT_EQ(gm.timer, dipped);
    EXPECT_EQ(gm.niceTime, "0:00");
}

TEST_F(ClockTest, PracticeKeepsTheClockAtOneTwentyAndNeverEnds) {
    m.isPractice = true;
    GameManager& gm = InPlay(80);
    m.isLastTackle = true;
    Frames(600);
    EXPECT_FLOAT_EQ(gm.timer, 80);
    EXPECT_EQ(gm.niceTime, "1:20");
    EXPECT_FALSE(gm.isOkToEnd);
}

TEST_F(ClockTest, HalfEndsOnlyWithTheClockDownAndTheLastTackleSet) {
    struct Case {
        float timer;
        bool lastTackle;
        bool ends;
    };
    // Both conditions are needed, and the limit is one second, not zero: 1.0 ends the half with
    // the last tackle set, 1.01 does not.
    const Case cases[] = {
        {1.0f, true, true}, {0.2f, true, true}, {-0.01f, true, true},
        {1.01f, true, false}, {80, true, false}, {1.0f, false, false}, {-0.01f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "timer " << c.timer << ", last tackle " << c.lastTackle);
        GameManager& gm = InPlay(c.timer);
        m.isLastTackle = c.lastTackle;
        Frame(0);
        EXPECT_EQ(gm.isOkToEnd, c.ends);
        // Ending clears the phase flag; otherwise ball in hand stays set.
        EXPECT_EQ(m.PhaseFlagCount(), c.ends ? 0 : 1);
    }
}

TEST_F(ClockTest, EndsOnTheFirstFrameAtOrBelowOneSecond) {
    GameManager& gm = InPlay(1.02f);
    m.isLastTackle = true;
    Frame();  // 1.0033 left
    EXPECT_FALSE(gm.isOkToEnd);
    // This step leaves about 0.9867.
    Frame();
    EXPECT_TRUE(gm.isOkToEnd);
}

TEST_F(ClockTest, APassBeforeTheEndLetsPlayRunOnUntilTheNextChangeOfPossession) {
    GameManager& gm = InPlay(1.5f);
    m.isLastTackle = false;  // a pass was released
    // Two seconds from 1.5 run the clock down, so the unset last tackle alone keeps play going.
    Frames(120);
    EXPECT_FALSE(gm.isOkToEnd);
    EXPECT_TRUE(m.isBallInHand);
    m.isLastTackle = true;  // a tackle changes possession
    gm.GameState(MatchPhase::Defending);
    Frame();
    EXPECT_TRUE(gm.isOkToEnd);
}

TEST_F(ClockTest, EndsInAnyPhaseAndStopsPlayOnEveryLaterFrame) {
    GameManager& gm = InPlay(0.5f);
    gm.GameState(MatchPhase::Conversion);  // the clock does not run here
    m.isLastTackle = true;  // the conversion attempt is over
    Frame();
    ASSERT_TRUE(gm.isOkToEnd);
    // The end is latched: with this condition gone, a phase set below is still cleared by the next
    // frame.
    m.isLastTackle = false;
    for (int phase : {0, 2, 6}) {
        gm.GameState(phase);
        Frame();
        EXPECT_TRUE(gm.isOkToEnd);
        EXPECT_EQ(m.PhaseFlagCount(), 0) << phase;
    }
}

}  // namespace
