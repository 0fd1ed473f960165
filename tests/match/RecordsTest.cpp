/*
 * Checks that ResetRecords puts the shared records back to their start values, and that
 * ReachedEvent answers from the half being played and whether it has ended. The first test writes
 * the records through their accessor functions and loads no scene. Where an event is to be
 * reached, the test loads a match, arranges its state, runs one frame and only then asks.
 */
#include <gtest/gtest.h>

#include "input/PlayInput.h"
#include "records/Records.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"
#include "tests/match/MatchFixture.h"

namespace {

using matchtest::MatchTest;

TEST(ResetRecordsTest, PutsEveryRecordBackToItsStartOfRunValues) {
    MatchState& m = Match();
    m.isPractice = m.isHalfTime = m.isLastTackle = m.isDefending = m.guiOnce = true;
    m.score = 12;
    m.tackleCount = 4;
    // This reference and the one to the inputs are read again after the reset, so the records must
    // be reset in place. The ball's ready flag is dirtied with false because it starts as true.
    BallState& ball = BallRecord();
    leveltest::BuildFormations();
    ball.kickRand = 3;
    ball.isballReady = false;
    ball.ballPos = {1, 2};
    InputState& input = Inputs();
    input.isPass = true;
    input.playerDir = 5;
    input.windDir = 0.3f;
    Selection().teamName = "WAL";
    Selection().tournName = {"AUS"};
    Competition().isTourn = true;
    Competition().matchNumber = 5;

    tryvaro::ResetRecords();

    EXPECT_EQ(Match(), MatchState{});
    EXPECT_TRUE(ball.startPlayerPos.empty());
    EXPECT_EQ(ball.kickRand, 0);
    EXPECT_TRUE(ball.isballReady);
    EXPECT_EQ(ball.ballPos, eng::Vec2());
    EXPECT_FALSE(input.isPass);
    EXPECT_EQ(input.playerDir, 0);
    EXPECT_EQ(input.windDir, 0);
    EXPECT_EQ(Selection(), TeamSelection{});
    EXPECT_FALSE(Teams::IsBuilt());
    EXPECT_EQ(Competition(), CompetitionState{});
}

using ReachedEventTest = MatchTest;

TEST_F(ReachedEventTest, NothingIsReachedWithoutAMatch) {
    for (const char* event : {"halftime", "fulltime"}) EXPECT_FALSE(tryvaro::ReachedEvent(event)) << event;
}

TEST_F(ReachedEventTest, HalfTimeAndFullTimeFollowTheHalfThatEnded) {
    struct Case {
        bool secondHalf;
        bool over;
        bool halftime;
        bool fulltime;
    };
    const Case cases[] = {
        {false, false, false, false},
        {false, true, true, false},
        {true, false, false, false},
        {true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "second half " << c.secondHalf << ", over " << c.over);
        Match().isHalfTime = c.secondHalf;
        GameManager& gm = LoadAndSetUp();
        gm.GameState(MatchPhase::BallInHand);
        gm.timer = 0.5f;
        // The timer is 0.5 in every case, so this flag alone decides whether the frame ends the
        // half.
        Match().isLastTackle = c.over;
        Frame();
        EXPECT_EQ(tryvaro::ReachedEvent("halftime"), c.halftime);
        EXPECT_EQ(tryvaro::ReachedEvent("fulltime"), c.fulltime);
        EXPECT_FALSE(tryvaro::ReachedEvent("kickoff"));
    }
}

TEST_F(ReachedEventTest, ForgetsAMatchWhoseSceneHasGone) {
    GameManager& gm = LoadAndSetUp();
    gm.timer = 0.5f;
    Match().isLastTackle = true;
    Frame();
    // Had the event not been reached here, the false after the scene change would prove nothing.
    ASSERT_TRUE(tryvaro::ReachedEvent("halftime"));
    engine.LoadSceneNow("menu");
    EXPECT_FALSE(Match().instance);
    EXPECT_FALSE(tryvaro::ReachedEvent("halftime"));
}

}  // namespace
