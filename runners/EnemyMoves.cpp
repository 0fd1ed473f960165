/*
 * Works out where the opponent's runners go as plain arithmetic on the ball record and the values
 * passed in, and writes nothing back. A move's target is computed once, as the move starts, so a
 * ball that travels on afterwards does not bend the glide. Several targets pair the x of a
 * formation slot with a y taken from the ball or a landing point, which gives a line across the
 * pitch with each runner in its own lane.
 */
#include "runners/EnemyMoves.h"

#include <cmath>
#include <cstdlib>

#include "records/BallState.h"
#include "records/PitchGeometry.h"
#include "teams/ListIndex.h"

std::optional<eng::Vec2> EnemyMoves::Spot(const std::vector<eng::Vec2>& formation, int32_t order) {
    if (!ListIndex::Valid(formation, order)) return std::nullopt;
    return formation[static_cast<size_t>(order)];
}

std::optional<eng::Vec2> EnemyMoves::RestartTarget(const BallState& ball, int32_t order) {
    const auto spot = Spot(ball.startEnemyPos, order);
    if (!spot) return std::nullopt;
    return eng::Vec2{spot->x, ball.kickReciever.y + 3};
}

std::optional<eng::Vec2> EnemyMoves::ReKickTarget(const BallState& ball, int32_t order, bool isClearance) {
    if (order != ball.kickRand) {
        const auto spot = Spot(ball.startEnemyPos, order);
        if (!spot) return std::nullopt;
        return eng::Vec2{spot->x, ball.kickReciever.y + 1};
    }
    if (isClearance) return Spot(ball.kickEnemyPos, ball.kickRand);
    return std::nullopt;
}

std::optional<eng::Vec2> EnemyMoves::GameTarget(const BallState& ball, int32_t order, float y) {
    if (y <= kDeepRunnerY) {
        const auto spot = Spot(ball.startEnemyPos, order);
        if (!spot) return std::nullopt;
        return eng::Vec2{spot->x, ball.ballPos.y + 2};
    }
    if (!ListIndex::Valid(ball.gamePlayers, order)) return std::nullopt;
    const eng::GameObject* opposite = ball.gamePlayers[static_cast<size_t>(order)].get();
    if (!opposite) return std::nullopt;
    // Dividing pulls the marker towards x 0: a man at x 4.6 is marked from x 4.
    return eng::Vec2{opposite->Position().x / kMarkSpread, kMarkLineY};
}

EnemyMoves::Cover EnemyMoves::TackleTarget(const BallState& ball, float y) {
    if (y < kCoverDeepY) return {{ball.closestPlayerX, ball.closestPlayerY + 2}, 1.0f};
    return {{ball.ballPos.x, ball.ballPos.y + 1}, 0.65f};
}

eng::Vec2 EnemyMoves::KickerTarget(float x) { return {x, kKickerLineY}; }

EnemyMoves::KickAim EnemyMoves::KickerAim(float enemyKick, int32_t draw) {
    // Draw 2 keeps the rating itself, the others shift it by up to 2 either way: rating 3 with
    // draw 4 gives k 5, so the points are (5, -10) and (4.85, -15).
    const float k = enemyKick + static_cast<float>(draw) - 2;
    return {{k, -10}, {k - 0.15f, -15}};
}

std::optional<float> EnemyMoves::HitSide(int32_t c, int32_t o, float cx, float pitchWidth) {
    // Each runner takes an equal share of the room between the tackled runner and the touchline
    // on its side; the reference touchlines differ a little from case to case.
    const float away = static_cast<float>(o - c);
    const float half = 0.5f * pitchWidth;
    constexpr float kLeft = tryvaro::pitch::kRunnerMinX;
    // away is negative for slots below c, which fans those runners to the left, and 0 for the
    // tackled runner, which keeps cx.
    switch (c) {
        case 0: return cx + std::abs(cx + tryvaro::pitch::kWidth) * away / 5;
        // With runner 1 tackled at x -2, the room up to 8 is 10; runner 3 is two slots away and
        // takes half of it, so it goes to x 3.
        case 1: return o <= 0 ? cx + std::abs(kLeft - cx) * away * 0.5f : cx + std::abs(8 - cx) * away * 0.25f;
        case 2: return o < 2 ? cx + std::abs(cx + half) * away / 3 : cx + std::abs(cx - half) * away / 3;
        case 3: return o <= 3 ? cx + std::abs(kLeft - cx) * away * 0.25f : cx + std::abs(8 - cx) * away * 0.5f;
        case 4: return cx + std::abs(pitchWidth - (8 - cx)) * away / 5;
        default: return std::nullopt;
    }
}

float EnemyMoves::HitBack(int32_t c, int32_t o, float cy) { return cy + static_cast<float>(std::abs(o - c)); }

eng::Vec2 EnemyMoves::HitPassPos(eng::Vec2 position, eng::Vec2 velocity) {
    return {position.x + velocity.x * 0.6f, position.y + velocity.y * 0.3f};
}
