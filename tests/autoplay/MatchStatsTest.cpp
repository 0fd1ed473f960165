/*
 * Feeds MatchStats::Count hand-made sequences of Moments and checks the totals it builds from the
 * differences between neighbouring frames. StatsCases supplies most sequences, and CountAll folds
 * each one into a Counts by pairing every moment with the one before it. Separate tests cover the
 * change of scene, which starts a new baseline, the mapping from MatchState flags to a phase, and
 * the summary line written from the counts. That last test works on the static MatchStats::counts,
 * so it resets the record before and after.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSummary.h"
#include "match/MatchStats.h"

using Counts = MatchStats::Counts;
using Moment = MatchStats::Moment;
using Side = MatchStats::Side;
using Phase = MatchPhase;

// GoogleTest finds this printer by argument-dependent lookup, so it stays in the global namespace
// beside MatchStats and not in the anonymous one below. A failed comparison then shows readable
// totals, with points as first half + second half for each side.
void PrintTo(const Counts& c, std::ostream* os) {
    *os << "tries " << c.tries << "/" << c.triesEnemy << " conv " << c.conversionsAttempted << ":" << c.conversionsMade
        << "/" << c.conversionsAttemptedEnemy << ":" << c.conversionsMadeEnemy << " passes " << c.passes << "/"
        << c.passesEnemy << " tackles " << c.tackles << "/" << c.tacklesEnemy << " turnovers " << c.turnoversWon
        << "/" << c.turnoversLost << " kicks " << c.kicks << "/" << c.kicksEnemy << " phases " << c.phaseChanges
        << " points " << c.points[0] << "+" << c.points[1] << "/" << c.pointsEnemy[0] << "+" << c.pointsEnemy[1]
        << (c.secondHalfSeen ? " 2nd" : "");
}

namespace {

// A moment in the first-half scene 1 with the given phase; tests change what they need.
Moment At(Phase phase, Side carrier = Side::None) {
    return {.scene = 1, .phase = phase, .carrier = carrier};
}

// Starting from a Moment without a scene makes the first entry a baseline: its score and tackle
// count are not taken as events. Passing counts in lets a test begin with an account that is
// already filled.
Counts CountAll(const std::vector<Moment>& moments, Counts counts = {}) {
    Moment before;  // no scene yet
    for (const Moment& now : moments) {
        MatchStats::Count(before, now, counts);
        before = now;
    }
    return counts;
}

// Fields left out of expected keep their defaults, and the comparison covers the whole Counts, so
// each case also checks that nothing else was counted.
struct StatsCase {
    std::string name;
    std::vector<Moment> moments;
    Counts expected;
};

// Takes the moment by value and returns the changed copy, so a shared base such as attack stays
// untouched and calls can be nested to set several fields.
Moment With(Moment m, auto field, auto value) {
    m.*field = value;
    return m;
}

std::vector<StatsCase> StatsCases() {
    const Moment attack = At(Phase::BallInHand, Side::User);
    const Moment defence = At(Phase::Defending, Side::Opponent);
    std::vector<StatsCase> cases;
    {
        // The try shows as the score reaching 5 on entering the conversion, and the kick as the
        // rise from 5 to 7. The step to Restart at an unchanged 7 adds no points, giving 7 in the
        // first half. The two phase changes are into and out of Conversion.
        Moment conversion = At(Phase::Conversion, Side::User);
        conversion.score = 5;
        cases.push_back({"try and conversion",
                         {attack, conversion, With(conversion, &Moment::score, 7), With(At(Phase::Restart), &Moment::score, 7)},
                         {.tries = 1, .conversionsAttempted = 1, .conversionsMade = 1, .phaseChanges = 2, .points = {7, 0}}});
    }
    {
        // The score stays at 5 when the conversion phase ends, so an attempt is counted but no
        // conversion made.
        Moment conversion = At(Phase::EnemyConversion, Side::Opponent);
        conversion.scoreEnemy = 5;
        cases.push_back({"opponent try, conversion missed",
                         {defence, conversion, With(At(Phase::KickReStart), &Moment::scoreEnemy, 5)},
                         {.triesEnemy = 1, .conversionsAttemptedEnemy = 1, .phaseChanges = 2, .pointsEnemy = {5, 0}}});
    }
    // Tackles follow the rise of tackleCount and go to the side without the ball: 0 to 1 adds one,
    // 1 to 1 none and 1 to 3 two. The count starting again at 0 with the new carrier takes nothing
    // away, and its later rise to 2 gives the user two tackles.
    cases.push_back({"contacts in a possession, each side",
                     {attack, With(attack, &Moment::tackleCount, 1), With(attack, &Moment::tackleCount, 1),
                      With(attack, &Moment::tackleCount, 3), defence, With(defence, &Moment::tackleCount, 2)},
                     // The contact that wins the ball is the fourth.
                     {.tackles = 2, .tacklesEnemy = 4, .turnoversLost = 1, .phaseChanges = 1}});
    // The 3 already on the first moment is baseline. Only the change of carrier counts, as one
    // turnover and the one tackle that caused it.
    cases.push_back({"ball lost to a won tackle roll",
                     {With(attack, &Moment::tackleCount, 3), defence},
                     {.tacklesEnemy = 1, .turnoversLost = 1, .phaseChanges = 1}});
    // With isTackle already set in the frame before the loss, the turnover brings no extra tackle,
    // unlike the case above.
    cases.push_back({"ball lost after a five-second hold",
                     {With(attack, &Moment::isTackle, true), defence},
                     {.turnoversLost = 1, .phaseChanges = 1}});
    // The change of carrier decides the turnover, not the new phase: the ball is won even though
    // play goes to Stop and never to BallInHand.
    cases.push_back({"ball won as the half stops in the same frame",
                     {defence, At(Phase::Stop, Side::User)},
                     {.tackles = 1, .turnoversWon = 1, .phaseChanges = 1}});
    // The kick moments have no carrier, so the ball going from User through None to Opponent is no
    // turnover, and tackleCount rising to 1 during the enemy kick is no tackle.
    cases.push_back({"kicks pass through nobody's hands",
                     {At(Phase::Restart), At(Phase::KickRePos), attack, At(Phase::EnemyKickRePos),
                      With(At(Phase::EnemyKickRePos), &Moment::tackleCount, 1),
                      With(defence, &Moment::tackleCount, 1)},
                     {.kicks = 1, .kicksEnemy = 1, .phaseChanges = 4}});
    // A pass counts when passInFlight turns true, so the second frame of the same flight adds
    // nothing. The last moment shows that the pass need not land to be counted.
    cases.push_back({"passes by the side that receives",
                     {attack, With(attack, &Moment::passInFlight, true), With(attack, &Moment::passInFlight, true),
                      attack, With(attack, &Moment::passInFlight, true), defence,
                      With(defence, &Moment::passInFlight, true)},
                     {.passes = 2, .passesEnemy = 1, .tacklesEnemy = 1, .turnoversLost = 1, .phaseChanges = 1}});
    {
        // The new scene number makes secondHalf a baseline, so the step from Conversion to
        // KickReStart counts neither a phase change nor a conversion attempt. The rise from 5 to
        // 10 afterwards is a second try, and its points go to index 1.
        Moment secondHalf = At(Phase::KickReStart);
        secondHalf.scene = 2;
        secondHalf.secondHalf = true;
        secondHalf.score = 5;
        Moment secondAttack = With(With(secondHalf, &Moment::phase, Phase::BallInHand), &Moment::carrier, Side::User);
        cases.push_back({"a second half carries the account on",
                         {With(attack, &Moment::score, 0), With(At(Phase::Conversion, Side::User), &Moment::score, 5),
                          secondHalf, secondAttack, With(secondAttack, &Moment::score, 10)},
                         {.tries = 2, .phaseChanges = 2, .points = {5, 5}, .secondHalfSeen = true}});
    }
    return cases;
}

TEST(MatchStats, CountsWhatHappensBetweenFrames) {
    for (const StatsCase& c : StatsCases()) EXPECT_EQ(CountAll(c.moments), c.expected) << c.name;
}

TEST(MatchStats, ANewMatchOpensAFreshAccount) {
    // The new scene is not marked as a second half, so everything in the old account has to go,
    // secondHalfSeen included.
    Counts old{.tries = 3, .passes = 9, .points = {15, 0}, .secondHalfSeen = true};
    Moment firstHalf = At(Phase::Restart);
    firstHalf.scene = 7;
    firstHalf.score = 0;
    EXPECT_EQ(CountAll({firstHalf}, old), Counts{});
}

TEST(MatchStats, SceneLoadsAreBaselinesNotEvents) {
    // The score carried into the second half, and a scene with no match at all, count nothing.
    Moment firstHalf = With(At(Phase::Stop), &Moment::score, 12);
    Moment loading;  // no match controller
    Moment secondHalf = At(Phase::KickReStart);
    secondHalf.scene = 9;
    secondHalf.secondHalf = true;
    secondHalf.score = 12;
    const Counts counts = CountAll({firstHalf, loading, secondHalf});
    EXPECT_EQ(counts, (Counts{.secondHalfSeen = true}));
}

TEST(MatchStats, ThePhaseIsTheOneWhoseFlagIsSet) {
    const std::pair<bool MatchState::*, Phase> flags[] = {
        {&MatchState::isRestart, Phase::Restart},         {&MatchState::isConversion, Phase::Conversion},
        {&MatchState::isBallInHand, Phase::BallInHand},   {&MatchState::isDefending, Phase::Defending},
        {&MatchState::isKickRePos, Phase::KickRePos},     {&MatchState::isEnemyConversion, Phase::EnemyConversion},
        {&MatchState::isKickReStart, Phase::KickReStart}, {&MatchState::isEnemyKickRePos, Phase::EnemyKickRePos},
    };
    for (const auto& [flag, phase] : flags) {
        // A fresh state on every pass keeps exactly one flag set; a reused one would gather flags
        // and test their precedence instead.
        MatchState match;
        match.*flag = true;
        EXPECT_EQ(match.Phase(), phase);
    }
    EXPECT_EQ(MatchState{}.Phase(), Phase::Stop);
}

TEST(MatchStats, SummaryCarriesEveryCountUnderItsKey) {
    MatchStats::ResetRecord();
    // Fifteen different values, so two counts written under each other's keys cannot go unnoticed.
    // They run from 1 to 15 in the order of keys below, which is why the loop can expect i + 1; a
    // new count has to be added at the same place in both.
    MatchStats::counts = {.tries = 1, .triesEnemy = 2, .conversionsAttempted = 3, .conversionsMade = 4,
                          .conversionsAttemptedEnemy = 5, .conversionsMadeEnemy = 6, .passes = 7, .passesEnemy = 8,
                          .tackles = 9, .tacklesEnemy = 10, .turnoversWon = 11, .turnoversLost = 12, .kicks = 13,
                          .kicksEnemy = 14, .phaseChanges = 15};
    tryvaro::SummaryLine line;
    tryvaro::AddMatchCounts(MatchStats::counts, line);
    const std::string text = line.Text();
    const char* keys[] = {"tries", "tries_enemy", "conversions_attempted", "conversions_made",
                          "conversions_attempted_enemy", "conversions_made_enemy", "passes", "passes_enemy",
                          "tackles", "tackles_enemy", "turnovers_won", "turnovers_lost", "kicks", "kicks_enemy",
                          "phase_changes"};
    for (int i = 0; i < 15; ++i) {
        // The quotes around the key keep "tries" from matching inside "tries_enemy".
        const std::string entry = "\"" + std::string(keys[i]) + "\":" + std::to_string(i + 1);
        const size_t at = text.find(entry);
        ASSERT_NE(at, std::string::npos) << keys[i] << " in " << text;
        // Finding the entry for 1 would also succeed on a 10 or 15, so the character after the
        // number must not be another digit.
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(text[at + entry.size()]))) << keys[i];
    }
    EXPECT_EQ(text.find("second_half"), std::string::npos);

    // Index 1 holds the second half, so the summary must show 12 and 5. These keys appear only
    // once secondHalfSeen is set, as the check above this one establishes.
    MatchStats::counts.points = {7, 12};
    MatchStats::counts.pointsEnemy = {0, 5};
    MatchStats::counts.secondHalfSeen = true;
    tryvaro::SummaryLine withSecondHalf;
    tryvaro::AddMatchCounts(MatchStats::counts, withSecondHalf);
    EXPECT_NE(withSecondHalf.Text().find("\"score_second_half\":12,\"score_enemy_second_half\":5"), std::string::npos);
    // The record is static and would otherwise carry these numbers into later tests in the same
    // process.
    MatchStats::ResetRecord();
}

}  // namespace
