/*
 * Clamps positions, rolls and judges tackles, and marks the last tackle, keeping no state of its
 * own.
 */
#include "runners/RunnerRules.h"

#include <algorithm>

#include "engine/Random.h"
#include "records/CompetitionState.h"
#include "records/MatchState.h"

eng::Vec3 RunnerRules::ClampToPitch(eng::Vec3 position) {
    return {eng::Clamp(position.x, kMinX, kMaxX), eng::Clamp(position.y, kMinY, kMaxY), 0};
}

int32_t RunnerRules::RollTackle(int32_t tackleCount) {
    // A count of zero or less is raised to 1, so the roll is then 0.
    return eng::Random::Shared().Range(0, std::max(tackleCount, 1));
}

bool RunnerRules::WinsTackle(int32_t tackleChance, float limit) {
    // A limit of 2.5 is missed by a roll of 2 and reached by 3.
    return limit <= static_cast<float>(tackleChance);
}

void RunnerRules::ApplyLastTackleRule(MatchState& match, const CompetitionState& competition) {
    const bool levelDecider =
        (competition.isTourn || competition.isLions) && match.isHalfTime && match.score == match.scoreEnemy;
    if (!levelDecider) match.isLastTackle = true;
}
