// The ball's record: carrier, conversion kicker, the closest runner of each side, the ball's
// position, the aim points of passes and kicks, and the six formation lists.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "records/PitchGeometry.h"

struct BallState {
    float pitchWidth = tryvaro::pitch::kWidth;
    std::vector<eng::Vec2> startPlayerPos;
    std::vector<eng::Vec2> tryPlayerPos;
    std::vector<eng::Vec2> kickPlayerPos;
    std::vector<eng::Vec2> startEnemyPos;
    std::vector<eng::Vec2> tryEnemyPos;
    std::vector<eng::Vec2> kickEnemyPos;
    eng::Vec2 ballPos;
    eng::Vec2 passPos;
    float closestPlayerY = 0, closestPlayerX = 0;
    int32_t closestPlayerOrder = 0;
    float closestEnemyY = 0, closestEnemyX = 0;
    int32_t closestEnemyOrder = 0;
    eng::Vec2 kickReciever;
    int32_t kickRand = 0;
    eng::Ref<eng::GameObject> ballPlayer;  // carrier of either team; none while a kick flies
    eng::Ref<eng::GameObject> kickPlayer;  // the runner taking the current conversion
    eng::Ref<eng::GameObject> defPlayer;   // the user's would-be tackler in defence
    int32_t passOrder = 0;
    bool enemyPass = false;
    bool isEnemyorPlayerScore = false;  // false: the user's conversion; true: the opponent's
    bool isballReady = true;
    bool isPassCompleted = false;  // a pass is in flight
    bool ballSwap = false;
    std::vector<eng::Ref<eng::GameObject>> gamePlayers;  // index = playerOrder
};
