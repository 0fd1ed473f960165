// The arithmetic behind the touch controls: the steering corners, which taps make a pass or a
// clearance, the wind and where the kicks land.
#pragma once

#include "engine/Math.h"

struct BallState;
struct InputState;
struct MatchState;

class TouchRules {
public:
    enum class Corner { None, Left, Right };

    static constexpr float kSteer = 5;          // sideways push of a held corner
    static constexpr float kMaxPassAcross = 8;  // a pass must travel less than this across
    static constexpr float kPassLead = 0.6f;    // seconds of the receiver's run a pass is led by
    static constexpr float kPassLeadBias = 0.2f;

    // The corner a touch (pixels, origin bottom left) holds on a screen of whole pixels. The
    // bounds are whole numbers; the touch may fall between them.
    static Corner SteeringCorner(eng::Vec2 touch, int screenWidth, int screenHeight);

    // A tap on a team mate passes only to another runner, sideways or backwards, not too far
    // across, and not while a pass is in the air.
    static bool PassAllowed(bool toCarrier, bool passInFlight, eng::Vec2 receiver, eng::Vec2 ball);
    // A pass to a team mate standing ahead of the ball is a forward pass.
    static bool IsForward(eng::Vec2 receiver, eng::Vec2 ball) { return receiver.y > ball.y; }
    // How far a pass is led ahead of the receiver along one axis of its run.
    static float PassLead(float receiverSpeed) { return receiverSpeed * kPassLead + kPassLeadBias; }

    // Two fingers kick clear only from the own half in a match, with no pass, tackle or
    // sideways hold under way.
    static bool ClearanceAllowed(const MatchState& match, const BallState& ball, const InputState& input);

    // The wind for draw 0-6: -3 to +3 times the kick rating (a better kicker feels less of it).
    static float Wind(int draw, float teamKick);
    // Where the user's conversion ends: the release point with the wind taken off.
    static eng::Vec2 ConversionEnd(eng::Vec2 release, float windDir);

    // A kick to an opponent lands just right of and in front of it; the opponent's clearance
    // lands just right of and behind the user's spot.
    static eng::Vec2 LandingAtOpponent(eng::Vec2 runner) { return runner + eng::Vec2{0.2f, -0.2f}; }
    static eng::Vec2 LandingAtUser(eng::Vec2 spot) { return spot + eng::Vec2{0.2f, 0.2f}; }
};
