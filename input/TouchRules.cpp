/*
 * Holds the decisions PlayInput asks for; each result depends only on the arguments, and no record
 * is changed.
 */
#include "input/TouchRules.h"

#include <cmath>

#include "records/BallState.h"
#include "records/InputState.h"
#include "records/MatchState.h"

TouchRules::Corner TouchRules::SteeringCorner(eng::Vec2 touch, int screenWidth, int screenHeight) {
    const int rightBound = 3 * screenWidth / 4;
    const int leftBound = screenWidth / 4;
    const int bottomBound = 3 * screenHeight / 4;
    // Touches count y from the bottom, the bound from the top. At 540 by 960 a corner needs y
    // below 240 and x below 135 or above 405.
    const float fromTop = static_cast<float>(screenHeight) - touch.y;
    if (fromTop <= static_cast<float>(bottomBound)) return Corner::None;
    if (touch.x > static_cast<float>(rightBound)) return Corner::Right;
    if (touch.x < static_cast<float>(leftBound)) return Corner::Left;
    return Corner::None;
}

bool TouchRules::PassAllowed(bool toCarrier, bool passInFlight, eng::Vec2 receiver, eng::Vec2 ball) {
    return !toCarrier && !passInFlight && std::abs(receiver.x - ball.x) < kMaxPassAcross && !IsForward(receiver, ball);
}

bool TouchRules::ClearanceAllowed(const MatchState& match, const BallState& ball, const InputState& input) {
    return !ball.isPassCompleted && !match.isTackle && !input.isPass && ball.ballPos.y <= 0 && !match.isPractice &&
           !input.touchRight && !input.touchLeft;
}

// Draw 3 is calm; draw 6 with a rating of 0.5 gives 1.5.
float TouchRules::Wind(int draw, float teamKick) { return teamKick * static_cast<float>(draw - 3); }

// Releasing at x 2 in a wind of 3 ends at -1.
eng::Vec2 TouchRules::ConversionEnd(eng::Vec2 release, float windDir) { return {release.x - windDir, release.y}; }
