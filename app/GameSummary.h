// The game's part of the run summary: the match record, the match statistics, the competition's
// full time and the ad breaks, written under the summary's keys.
#pragma once

#include "app/SummaryLine.h"
#include "match/MatchStats.h"

namespace tryvaro {

// Adds the game's own numbers to the run summary.
void AddGameSummary(SummaryLine& line);
// The match statistics under their keys; the second half's points once a second half was seen.
void AddMatchCounts(const MatchStats::Counts& counts, SummaryLine& line);

}  // namespace tryvaro
