/*
 * Checks the opponent's decision rules as plain functions: what a carrier may choose and how
 * often, when it may kick, how many tackles a competition allows, and how far runners reach, step
 * and lead a pass. Only the test of drawn choices uses the random source, which it seeds itself;
 * the others compare fixed inputs with fixed results, mostly at and beside the point where a rule
 * changes.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/Random.h"
#include "records/CompetitionState.h"
#include "runners/EnemyRules.h"

namespace {

using Choice = EnemyRules::Choice;

TEST(EnemyRulesTest, KickIsOnlyInTheDrawBeyondYThree) {
    struct Case {
        float y;
        int32_t count;
    };
    // The limit itself belongs to the lower side: y 3.0 still has four choices and 3.01 has five.
    for (const Case& c : {Case{-13.5f, 4}, Case{0, 4}, Case{3.0f, 4}, Case{3.01f, 5}, Case{8, 5}, Case{13.5f, 5}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(EnemyRules::ChoiceCount(c.y), c.count);
    }
}

TEST(EnemyRulesTest, DrawNumbersMapToPassSideStepKick) {
    // With four choices the draw ends at 3, so 4, the kick, can't come up; that is how ChoiceCount
    // rules it out.
    const Choice expected[] = {Choice::Pass, Choice::Pass, Choice::SideStep, Choice::SideStep, Choice::Kick};
    for (int32_t n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(EnemyRules::ChoiceFor(n), expected[n]);
    }
}

// Over many seeded draws: pass and side-step equally often; a kick one time in five beyond y 3,
// never at or below it.
TEST(EnemyRulesTest, DrawnChoicesFollowTheirShares) {
    struct Case {
        float y;
        double pass, sideStep, kick;
    };
    constexpr int kDraws = 20000;
    for (const Case& c : {Case{2.5f, 0.5, 0.5, 0}, Case{3.0f, 0.5, 0.5, 0}, Case{6, 0.4, 0.4, 0.2}}) {
        SCOPED_TRACE(c.y);
        // Seeded again for each case, so a result doesn't depend on the cases before it.
        eng::Random::Shared().Seed(5);
        std::map<Choice, int> seen;
        for (int i = 0; i < kDraws; ++i) ++seen[EnemyRules::DrawChoice(c.y)];
        // A share near one half over 20000 draws has a standard deviation of about 0.0035, so
        // 0.015 leaves room for four of them.
        EXPECT_NEAR(seen[Choice::Pass] / double(kDraws), c.pass, 0.015);
        EXPECT_NEAR(seen[Choice::SideStep] / double(kDraws), c.sideStep, 0.015);
        EXPECT_NEAR(seen[Choice::Kick] / double(kDraws), c.kick, 0.015);
        // The tolerance above would let up to 300 kicks through, so a ruled-out kick is also
        // checked for exactly none.
        if (c.kick == 0) {
            EXPECT_EQ(seen[Choice::Kick], 0);
        }
    }
}

TEST(EnemyRulesTest, KickOnlyWhileTheUserLeadsByTwelveAtMost) {
    struct Case {
        int32_t score, scoreEnemy;
        bool mayKick;
    };
    // The lead counts, not the score: 24-12 is a lead of 12 and may kick, 25-12 is 13 and may not.
    // Trailing by any margin in the table doesn't stop a kick.
    for (const Case& c : {Case{0, 0, true}, Case{12, 0, true}, Case{13, 0, false}, Case{24, 12, true},
                          Case{25, 12, false}, Case{40, 0, false}, Case{0, 30, true}}) {
        SCOPED_TRACE(testing::Message() << c.score << "-" << c.scoreEnemy);
        EXPECT_EQ(EnemyRules::MayKick(c.score, c.scoreEnemy), c.mayKick);
    }
}

TEST(EnemyRulesTest, TackleLimitByCompetition) {
    struct Case {
        CompetitionState competition;
        int32_t limit;
    };
    CompetitionState tourn, sixNations, rugbyChampionship, lions, both;
    tourn.isTourn = true;
    sixNations.is6Nat = true;
    rugbyChampionship.isRC = true;
    lions.isLions = true;
    // With both flags set the tournament's limit of 3 wins over the 4 of the other competition.
    both.isTourn = both.is6Nat = true;
    for (const Case& c : {Case{CompetitionState{}, 5}, Case{tourn, 3}, Case{sixNations, 4}, Case{rugbyChampionship, 5},
                          Case{lions, 5}, Case{both, 3}}) {
        EXPECT_EQ(EnemyRules::TackleLimit(c.competition), c.limit);
    }
}

TEST(EnemyRulesTest, OutsideRunnersCloseInFromFurther) {
    // The two outer slots, 0 and 4, reach out to 4 and the three inner ones to 2.
    const float expected[] = {4, 2, 2, 2, 4};
    for (int32_t order = 0; order < 5; ++order) EXPECT_FLOAT_EQ(EnemyRules::TackleDist(order), expected[order]);
}

TEST(EnemyRulesTest, InStepValuesByDirection) {
    EXPECT_EQ(EnemyRules::InStepValue(1), 7.5f);
    EXPECT_EQ(EnemyRules::InStepValue(2), -7.5f);
    EXPECT_EQ(EnemyRules::InStepValue(3), 12.5f);
    // Any other direction tried here gives an empty result, not a step of 0.
    for (int32_t other : {0, 4, -1, 99}) EXPECT_FALSE(EnemyRules::InStepValue(other).has_value()) << other;
}

TEST(EnemyRulesTest, SideStepGoesBackTheOtherWay) {
    // A negative product means opposite signs; a zero in either table would fail too.
    for (size_t a = 0; a < 2; ++a) EXPECT_LT(EnemyRules::kSideStepOut[a] * EnemyRules::kSideStepBack[a], 0);
}

TEST(EnemyRulesTest, OpenPlayPassIsLedByTheReceiversRun) {
    const eng::Vec2 aim = EnemyRules::PassPos({2, 5}, {1, -3});
    // With a run of (1, -3) the lead is 0.6 of the speed plus 0.2 across, and 0.9 of it less 0.2
    // along: 5 - 2.7 - 0.2 = 2.1.
    EXPECT_FLOAT_EQ(aim.x, 2 + 0.6f + 0.2f);
    EXPECT_FLOAT_EQ(aim.y, 5 - 2.7f - 0.2f);
}

}  // namespace
