/*
 * Answers the opponent's decisions from the values passed in; DrawChoice alone touches shared
 * state, the random source.
 */
#include "runners/EnemyRules.h"

#include "engine/Random.h"
#include "records/CompetitionState.h"

// At y 3 exactly the count is 4, so the draw runs 0-3 and never reaches the kick.
int32_t EnemyRules::ChoiceCount(float y) { return y > kNoKickLine ? 5 : 4; }

EnemyRules::Choice EnemyRules::ChoiceFor(int32_t n) {
    if (n <= 1) return Choice::Pass;
    if (n <= 3) return Choice::SideStep;
    return Choice::Kick;
}

EnemyRules::Choice EnemyRules::DrawChoice(float y) {
    return ChoiceFor(eng::Random::Shared().Range(0, ChoiceCount(y)));
}

bool EnemyRules::MayKick(int32_t score, int32_t scoreEnemy) { return score - scoreEnemy <= kKickLeadLimit; }

// The tournament flag is tested first, so it decides when both are set.
int32_t EnemyRules::TackleLimit(const CompetitionState& competition) {
    if (competition.isTourn) return 3;
    if (competition.is6Nat) return 4;
    return 5;
}

float EnemyRules::TackleDist(int32_t enemyOrder) { return enemyOrder == 0 || enemyOrder == 4 ? 4.0f : 2.0f; }

std::optional<float> EnemyRules::InStepValue(int32_t stepDir) {
    switch (stepDir) {
        case 1: return 7.5f;
        case 2: return -7.5f;
        case 3: return 12.5f;
        default: return std::nullopt;
    }
}

// A receiver at (2, 5) moving at (1, -4) gets the pass at (2.8, 1.2).
eng::Vec2 EnemyRules::PassPos(eng::Vec2 receiver, eng::Vec2 velocity) {
    return {receiver.x + velocity.x * 0.6f + 0.2f, receiver.y + velocity.y * 0.9f - 0.2f};
}
