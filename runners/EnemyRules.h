// The opponent's rules of thumb: what its ball carrier does when a defender comes close, when a
// tackle contact or a long hold wins the ball, and how the carrier steps aside.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Math.h"

struct CompetitionState;

class EnemyRules {
public:
    // What the ball carrier does with its one decision per approach.
    enum class Choice { Pass, SideStep, Kick };

    static constexpr float kDecisionReach = 2.0f;  // a defender this close makes the carrier act
    static constexpr float kNoKickLine = 3.0f;     // at or below this y the carrier never kicks
    static constexpr int32_t kKickLeadLimit = 12;  // the user leading by more: no kick
    static constexpr float kHoldSeconds = 5.0f;    // a tackled carrier held this long loses the ball

    // How many choices the draw runs over at y: five with the kick, four without it.
    static int32_t ChoiceCount(float y);
    // The choice of draw n (0-1 pass, 2-3 side-step, 4 kick).
    static Choice ChoiceFor(int32_t n);
    // Draws the carrier's choice at y from the shared random source.
    static Choice DrawChoice(float y);
    // A kick is only worth it while the user leads by at most 12 points.
    static bool MayKick(int32_t score, int32_t scoreEnemy);

    // How many contacts (scaled by the user's tackle rating) a user carrier survives: fewest on
    // the tournament path, then the Six Nations, most elsewhere.
    static int32_t TackleLimit(const CompetitionState& competition);
    // The outside runners close in on the carrier from further away.
    static float TackleDist(int32_t enemyOrder);

    // enemyStep of InStep for stepDir 1 (left touchline), 2 (right touchline), 3 (a post); none
    // for any other value, which leaves the step as it is.
    static std::optional<float> InStepValue(int32_t stepDir);

    // Where an open-play pass to a supporting runner at `receiver` is aimed: led by the
    // receiver's body velocity.
    static eng::Vec2 PassPos(eng::Vec2 receiver, eng::Vec2 velocity);

    // The dodge of SideStep: out one way (a = 0 right, 1 left), back the other, then a last
    // step drawn as b = 0 left, 1 right, 2 straight.
    static constexpr std::array<float, 2> kSideStepOut{10.0f, -10.0f};
    static constexpr std::array<float, 2> kSideStepBack{-7.5f, 7.5f};
    static constexpr std::array<float, 3> kSideStepLast{-7.5f, 7.5f, 0.0f};
    static constexpr float kSideStepOutSeconds = 0.5f;
    static constexpr float kSideStepBackSeconds = 0.25f;
    static constexpr float kInStepSeconds = 0.5f;
};
