/*
 * Writes a run's results into the summary line, reading the match record and the static tallies as
 * they stand at the call. The score, the match counts and the ad figures are written without
 * condition; the half-time, team, full-time and tutorial groups appear only when their source
 * exists or is marked as used. A missing key therefore means that the run had nothing to report
 * there, which is different from a zero.
 */
#include "app/GameSummary.h"

#include <utility>

#include "ads/guiScript.h"
#include "match/BreakScreens.h"
#include "match/MatchHud.h"
#include "records/Records.h"
#include "scenes/Scenes.h"
#include "tutorial/TutPlayer.h"

namespace tryvaro {

namespace {

using Counter = int32_t MatchStats::Counts::*;

// The summary's names for the counts; these keys are read by scripts, so they never change.
constexpr std::pair<const char*, Counter> kCountKeys[] = {
    {"tries", &MatchStats::Counts::tries},
    {"tries_enemy", &MatchStats::Counts::triesEnemy},
    {"conversions_attempted", &MatchStats::Counts::conversionsAttempted},
    {"conversions_made", &MatchStats::Counts::conversionsMade},
    {"conversions_attempted_enemy", &MatchStats::Counts::conversionsAttemptedEnemy},
    {"conversions_made_enemy", &MatchStats::Counts::conversionsMadeEnemy},
    {"passes", &MatchStats::Counts::passes},
    {"passes_enemy", &MatchStats::Counts::passesEnemy},
    {"tackles", &MatchStats::Counts::tackles},
    {"tackles_enemy", &MatchStats::Counts::tacklesEnemy},
    {"turnovers_won", &MatchStats::Counts::turnoversWon},
    {"turnovers_lost", &MatchStats::Counts::turnoversLost},
    {"kicks", &MatchStats::Counts::kicks},
    {"kicks_enemy", &MatchStats::Counts::kicksEnemy},
    {"phase_changes", &MatchStats::Counts::phaseChanges},
};

}  // namespace

// Each row of kCountKeys pairs a key with a pointer to a member of Counts, so a new count shows up
// in the summary once it has a row there. The rows' order is the order in which the keys are
// added.
void AddMatchCounts(const MatchStats::Counts& counts, SummaryLine& line) {
    for (const auto& [key, counter] : kCountKeys) line.Add(key, counts.*counter);
    if (counts.secondHalfSeen) {
        // Index 1 is the second half. A second half without points still writes 0, while a match
        // that never got there has neither key.
        line.Add("score_second_half", counts.points[1]);
        line.Add("score_enemy_second_half", counts.pointsEnemy[1]);
    }
}

void AddGameSummary(SummaryLine& line) {
    line.Add("score", Match().score);
    line.Add("score_enemy", Match().scoreEnemy);
    AddMatchCounts(MatchStats::counts, line);
    // These two keys come from the recorded half-time score, not from the counts' points, and stay
    // out until isRecorded is set.
    if (const HalfTimeScore& half = HalfTimeRecord(); half.isRecorded) {
        line.Add("score_first_half", half.score);
        line.Add("score_enemy_first_half", half.scoreEnemy);
    }
    // Both names depend on the HUD: without one the team is left out too, although it comes from
    // Selection().
    if (const MatchHud* hud = MatchHud::Current()) {
        line.Add("team", Selection().teamName);
        line.Add("opponent", hud->guiEnemyName);  // the record already names the next opponent at full time
    }
    // The value returned here supplies competition_over alone; the competition's name and the two
    // texts come from the break screens.
    if (const auto booked = FullTimeBooked()) {
        const BreakScreens* screens = BreakScreens::Current();
        line.Add("competition", screens->bookkeeping.competition);
        line.Add("competition_over", booked->competitionOver);
        line.Add("match_number", Competition().matchNumber);
        line.Add("message", screens->fullTime);
        line.Add("next_fixture", screens->ftText2);
    }
    if (const TutorialTally& tutorial = TutPlayer::tutorialTally; tutorial.isPlayed) {
        line.Add("lessons_passed", tutorial.lessonsPassed);
        line.Add("lesson_failures", tutorial.lessonFailures);
    }
    const AdBreakTally& ads = guiScript::adBreakTally;
    line.Add("ad_breaks", ads.adBreaks);
    line.Add("ads_shown", ads.adsShown);
    line.Add("ads_missing", ads.adsMissing);
}

}  // namespace tryvaro
