// A competition in progress kept between runs as one line of text in the settings store, so that
// a phone that kills the game in the background loses no tournament, league or tour: the mode,
// the opponents to come, the results and records, the table, the stage reached and the menu
// screen that follows the last match. Read back, the line is checked whole against what the
// competitions themselves make; a damaged or foreign one is set aside and the run starts afresh.
#pragma once

#include <string>
#include <string_view>

#include "records/CompetitionState.h"
#include "records/TeamSelection.h"

namespace eng {
class Settings;
}

namespace KeptCompetition {

// Settings keys: the competition, and where an unreadable one is set aside.
constexpr std::string_view kKey = "competition";
constexpr std::string_view kSetAsideKey = "competition-unreadable";

// A mode is being played and has not ended.
bool InProgress(const CompetitionState& c);
// The competition of the records as one line; empty when none is in progress.
std::string Write(const CompetitionState& c, const TeamSelection& s);
// Puts the competition `line` holds into the run's records (the nation catalogue built); false,
// with the records untouched, when it holds none that the competitions could have made.
bool Restore(std::string_view line);

// Writes the run's competition to the store, or that none is in progress.
void Keep(eng::Settings& settings);
// At launch: the kept competition back in the records, so the menu opens as after its last match.
// An unreadable one is set aside under kSetAsideKey with one log line; nothing else changes.
void RestoreKept(eng::Settings& settings);

}  // namespace KeptCompetition
