// Where the opponent's set-piece moves send a runner: its formation spots, the line in front of a
// held user carrier, the cover behind a passed defender, the fan behind a tackled team mate, and
// the aim of its conversion kick. A target of none means the runner stays where it is.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"

struct BallState;

class EnemyMoves {
public:
    static constexpr float kKickerLineY = -5.8f;     // where the opponent's conversion kicker stands
    static constexpr float kMarkLineY = 10.5f;       // beaten defenders mark near their own line
    static constexpr float kDeepRunnerY = 8.5f;      // beyond this y a runner marks its opposite number
    static constexpr float kMarkSpread = 1.15f;      // markers stand a little inside their man
    static constexpr float kCoverDeepY = 9.5f;       // beyond this y the cover runs at the ball itself

    // Entry `order` of a formation list; none (and an assertion) for a slot the list lacks.
    static std::optional<eng::Vec2> Spot(const std::vector<eng::Vec2>& formation, int32_t order);

    // Move_Restart: the line 3 beyond the landing point of the opponent's kick.
    static std::optional<eng::Vec2> RestartTarget(const BallState& ball, int32_t order);
    // Move_ReKick: the line 1 beyond the user's kick; its receiver runs under a clearance but
    // waits where it stands for a kick-off, which was aimed at it.
    static std::optional<eng::Vec2> ReKickTarget(const BallState& ball, int32_t order, bool isClearance);
    // Move_Game: a line 2 beyond the held user carrier, or, for a runner already deep at y,
    // marking its opposite number near its own line.
    static std::optional<eng::Vec2> GameTarget(const BallState& ball, int32_t order, float y);

    // Move_Tackle: a passed defender covers behind the user's runner nearest the ball, or runs
    // at the ball itself when it is already deep; deep runs are shorter.
    struct Cover {
        eng::Vec2 target;
        float seconds = 0;
    };
    static Cover TackleTarget(const BallState& ball, float y);

    // Move_Kicker: the kicker walks back to the kicking line at its own x.
    static eng::Vec2 KickerTarget(float x);
    // The opponent's conversion kick path, aimed from its kick rating and a draw 0-4.
    struct KickAim {
        eng::Vec2 kickPos1;
        eng::Vec2 kickPos2;
    };
    static KickAim KickerAim(float enemyKick, int32_t draw);

    // Move_Hit: the fan behind the tackled runner c standing at (cx, cy). Runner o's x, none for
    // a c outside 0-4 (the runner keeps its last x), and its y one unit back per slot from c.
    static std::optional<float> HitSide(int32_t c, int32_t o, float cx, float pitchWidth);
    static float HitBack(int32_t c, int32_t o, float cy);
    // Where the pass to the runner that reached its fan spot `position` is aimed.
    static eng::Vec2 HitPassPos(eng::Vec2 position, eng::Vec2 velocity);
};
