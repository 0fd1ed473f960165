// The rules both teams' runners share: the pitch bounds they are held inside, the tackle roll,
// and the last-tackle rule that lets a half end at a change of possession.
#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "records/PitchGeometry.h"

struct CompetitionState;
struct MatchState;

class RunnerRules {
public:
    static constexpr float kMinX = tryvaro::pitch::kRunnerMinX;
    static constexpr float kMaxX = tryvaro::pitch::kRunnerMaxX;  // the right touchline sits a little nearer the middle
    static constexpr float kMinY = -tryvaro::pitch::kRunnerMaxY;
    static constexpr float kMaxY = tryvaro::pitch::kRunnerMaxY;

    // The position held inside the bounds, written at depth 0.
    static eng::Vec3 ClampToPitch(eng::Vec3 position);

    // The roll of one tackle contact: uniform over 0 .. tackleCount - 1.
    static int32_t RollTackle(int32_t tackleCount);
    // A roll wins the ball once it reaches `limit` (compared as real numbers).
    static bool WinsTackle(int32_t tackleChance, float limit);

    // Marks the change of possession as one that may end the half, unless a knock-out or Lions
    // match is level in its second half: such a match must not end on a tackle.
    static void ApplyLastTackleRule(MatchState& match, const CompetitionState& competition);
};
