/*
 * Checks the runner rules as plain functions, without a scene or frames: the pitch bounds, the
 * tackle roll with its limit, and when a won ball marks the last tackle. The rolls draw from the
 * shared random generator, so tests that roll seed it first to get the same sequence on each run.
 */
#include "runners/RunnerRules.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/Random.h"
#include "records/CompetitionState.h"
#include "records/MatchState.h"

namespace {

struct ClampCase {
    eng::Vec3 in;
    eng::Vec3 out;
};

// The bounds are x -8.5 to 8.25 and y -13.5 to 13.5, so left and right must not be swapped or
// mirrored. Depth is flattened to 0 even for a point already inside, as (2, 3, -4) shows.
TEST(ClampToPitch, HoldsRunnersInsideTheUnevenBounds) {
    const ClampCase cases[] = {
        {{9, 0, 0}, {8.25f, 0, 0}},      {{-9, 0, 0}, {-8.5f, 0, 0}},    {{8.3f, 1, 0}, {8.25f, 1, 0}},
        {{-8.4f, 1, 0}, {-8.4f, 1, 0}},  {{0, 14, 0}, {0, 13.5f, 0}},   {{0, -20, 0}, {0, -13.5f, 0}},
        {{2, 3, -4}, {2, 3, 0}},         {{100, -100, 1}, {8.25f, -13.5f, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(RunnerRules::ClampToPitch(c.in), c.out) << c.in.x << ", " << c.in.y;
}

struct TackleCase {
    int chance;
    float rating;  // the opponent's tackle rating; the limit is three times it
    bool wins;
};

// Reaching the limit is enough. Rating 0.8 gives 2.4, so 2 loses and 3 wins; rating 1.2 gives 3.6,
// so 3 loses and 4 wins. A rating of 0 lets even a roll of 0 win.
TEST(TackleRoll, WinsOnceTheRollReachesThreeTimesTheRating) {
    const TackleCase cases[] = {
        {2, 1.0f, false}, {3, 1.0f, true},  {2, 0.8f, false}, {3, 0.8f, true},
        {3, 1.2f, false}, {4, 1.2f, true},  {0, 0.0f, true},  {0, 0.1f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunnerRules::WinsTackle(c.chance, 3 * c.rating), c.wins) << c.chance << " vs 3 x " << c.rating;
}

TEST(TackleRoll, DrawsUniformlyBelowTheContactCount) {
    eng::Random::Shared().Seed(11);
    for (int count = 1; count <= 6; ++count) {
        std::map<int, int> seen;
        // The map's size shows that every value turned up, its first and last keys that none fell
        // outside 0 to count - 1.
        for (int i = 0; i < 600; ++i) ++seen[RunnerRules::RollTackle(count)];
        EXPECT_EQ(static_cast<int>(seen.size()), count);
        EXPECT_EQ(seen.begin()->first, 0);
        EXPECT_EQ(seen.rbegin()->first, count - 1);
    }
}

TEST(TackleRoll, WithRatingOneTheFourthContactIsTheFirstThatCanWin) {
    eng::Random::Shared().Seed(3);
    const int trials = 8000;
    // Three contacts roll at most 2, below the limit of 3, so no draw may win.
    for (int count = 1; count <= 3; ++count)
        for (int i = 0; i < trials / 8; ++i) EXPECT_FALSE(RunnerRules::WinsTackle(RunnerRules::RollTackle(count), 3));
    int wins = 0;
    for (int i = 0; i < trials; ++i) wins += RunnerRules::WinsTackle(RunnerRules::RollTackle(4), 3);
    // Of the rolls 0 to 3 only 3 wins, one in four. Over 8000 trials the standard error is about
    // 0.005, so the tolerance leaves roughly four of them.
    EXPECT_NEAR(static_cast<double>(wins) / trials, 0.25, 0.02);
}

struct LastTackleCase {
    const char* name;
    bool isTourn, isLions, is6Nat, isHalfTime;
    int score, scoreEnemy;
    // The flag's value going in, which tells a rule that leaves it alone from one that clears it:
    // the level tournament row with true must come out true.
    bool before;
    bool after;
};

TEST(LastTackleRule, OnlyALevelSecondHalfOfAKnockOutOrLionsMatchLeavesItAlone) {
    const LastTackleCase cases[] = {
        {"quick match, first half", false, false, false, false, 0, 0, false, true},
        {"quick match, second half level", false, false, false, true, 7, 7, false, true},
        {"tournament, first half level", true, false, false, false, 0, 0, false, true},
        {"tournament, second half ahead", true, false, false, true, 12, 7, false, true},
        {"tournament, second half level", true, false, false, true, 5, 5, false, false},
        {"tournament, second half level, already set", true, false, false, true, 5, 5, true, true},
        {"Lions, second half level", false, true, false, true, 0, 0, false, false},
        {"Lions, second half behind", false, true, false, true, 0, 5, false, true},
        {"Six Nations, second half level", false, false, true, true, 3, 3, false, true},
    };
    for (const auto& c : cases) {
        // Fresh records for each row, so no flag or score carries over from the row before.
        MatchState match;
        match.isHalfTime = c.isHalfTime;
        match.score = c.score;
        match.scoreEnemy = c.scoreEnemy;
        match.isLastTackle = c.before;
        CompetitionState competition;
        competition.isTourn = c.isTourn;
        competition.isLions = c.isLions;
        competition.is6Nat = c.is6Nat;
        RunnerRules::ApplyLastTackleRule(match, competition);
        EXPECT_EQ(match.isLastTackle, c.after) << c.name;
    }
}

}  // namespace
