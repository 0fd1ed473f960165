// The run's shared records, one of each, reached through these accessors by every component that
// reads or writes them: they outlast scene loads, and tests put them back with ResetSharedRecords.
#pragma once

#include "records/BallState.h"
#include "records/CompetitionState.h"
#include "records/HalfTimeScore.h"
#include "records/InputState.h"
#include "records/MatchOpponent.h"
#include "records/MatchState.h"
#include "records/TeamSelection.h"

namespace records_detail {
struct SharedRecords {
    MatchState match;
    BallState ball;
    InputState input;
    TeamSelection teams;
    CompetitionState competition;
    HalfTimeScore halfTime;
    MatchOpponent playedOpponent;
};
inline SharedRecords shared;
}  // namespace records_detail

inline MatchState& Match() { return records_detail::shared.match; }
inline BallState& BallRecord() { return records_detail::shared.ball; }
inline InputState& Inputs() { return records_detail::shared.input; }
inline TeamSelection& Selection() { return records_detail::shared.teams; }
inline CompetitionState& Competition() { return records_detail::shared.competition; }
// The score at the latest match's half time, kept for the run summary.
inline HalfTimeScore& HalfTimeRecord() { return records_detail::shared.halfTime; }
// The latest match's opponent, kept for the ad break after it.
inline MatchOpponent& PlayedOpponent() { return records_detail::shared.playedOpponent; }

// Asks the ball to fly to `receiver`, aimed at `aim`: the ball takes the request on its next step.
inline void RequestPass(eng::GameObject& receiver, eng::Vec2 aim) {
    BallRecord().ballPlayer = &receiver;
    BallRecord().passPos = aim;
    Inputs().isPass = true;
}

// Every record back to its start-of-run value.
inline void ResetSharedRecords() { records_detail::shared = records_detail::SharedRecords{}; }
