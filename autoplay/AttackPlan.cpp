#include "autoplay/AttackPlan.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kFarAway = 100;
// Opponents this far behind the runner are beaten and no longer count against its room.
constexpr float kBeatenBehind = 1.0f;
// Look-ahead of a steering choice: where the carrier would be after these seconds, at about the
// speeds its pushes give.
constexpr std::array<float, 2> kLookAheadSeconds{0.35f, 0.8f};
constexpr float kForwardSpeed = 4.5f;
constexpr float kSidewaysSpeed = 4.0f;
constexpr float kTouchlineMargin = 0.9f;
// A way of steering must beat the present one by this much room to be taken up.
constexpr float kSteerHysteresis = 0.6f;
// Room a receiver must have, and must have more of than the carrier.
constexpr float kOpenRoom = 2.2f;
constexpr float kRoomGain = 0.8f;
// Room counts for more than ground lost in a backward pass, but not without limit.
constexpr float kRoomCap = 6;
constexpr float kGroundWeight = 0.35f;

}  // namespace

float AttackPlan::Room(const Situation& s, eng::Vec2 at) {
    float room = kFarAway;
    for (const eng::Vec2 opponent : s.opponents)
        if (opponent.y > at.y - kBeatenBehind) room = std::min(room, eng::Distance(opponent, at));
    return room;
}

// A team mate level with or behind the ball, within a pass's reach across the pitch.
bool AttackPlan::CanReceive(const Situation& s, size_t mate) {
    const eng::Vec2 at = s.mates[mate];
    return static_cast<int>(mate) != s.carrier && at.y <= s.ball.y && std::abs(at.x - s.ball.x) < kMaxPassAcross;
}

int AttackPlan::NearestReceiver(const Situation& s) {
    const eng::Vec2 carrier = s.mates[static_cast<size_t>(s.carrier)];
    int nearest = -1;
    for (size_t i = 0; i < s.mates.size(); ++i) {
        if (!CanReceive(s, i)) continue;
        if (nearest < 0 ||
            eng::Distance(s.mates[i], carrier) < eng::Distance(s.mates[static_cast<size_t>(nearest)], carrier))
            nearest = static_cast<int>(i);
    }
    return nearest;
}

int AttackPlan::BestReceiver(const Situation& s) {
    const float carrierRoom = Room(s, s.mates[static_cast<size_t>(s.carrier)]);
    int best = -1;
    float bestScore = -kFarAway;
    for (size_t i = 0; i < s.mates.size(); ++i) {
        if (!CanReceive(s, i)) continue;
        const eng::Vec2 mate = s.mates[i];
        const float room = Room(s, mate);
        if (room < kOpenRoom || (!s.held && room < carrierRoom + kRoomGain)) continue;
        const float score = std::min(room, kRoomCap) - kGroundWeight * (s.ball.y - mate.y);
        if (score > bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int AttackPlan::BestSteer(const Situation& s, int steering) {
    const eng::Vec2 from = s.mates[static_cast<size_t>(s.carrier)];
    int best = steering;
    float bestRoom = -kFarAway;
    for (const int way : {0, -1, 1}) {
        float room = kFarAway;
        for (const float t : kLookAheadSeconds) {
            const eng::Vec2 ahead = from + eng::Vec2{way * kSidewaysSpeed * t, kForwardSpeed * t};
            const bool offPitch = ahead.x < s.leftTouchline + kTouchlineMargin ||
                                  ahead.x > s.rightTouchline - kTouchlineMargin;
            room = std::min(room, offPitch ? 0.f : Room(s, ahead));
        }
        if (way != steering) room -= kSteerHysteresis;
        if (room > bestRoom) {
            bestRoom = room;
            best = way;
        }
    }
    return best;
}

AttackPlan::Move AttackPlan::Choose(const Situation& s, const Style& style, int steering) {
    if (s.carrier < 0 || static_cast<size_t>(s.carrier) >= s.mates.size()) return {};
    const eng::Vec2 carrier = s.mates[static_cast<size_t>(s.carrier)];
    const float room = Room(s, carrier);
    const bool runIn = carrier.y > s.tryLineY - kRunInY && !s.held;
    // Nobody to beat: the passes are the point, each once the carrier has run clear of its catch.
    const bool drillPass = s.opponents.empty() && s.drillPasses > 0 && s.runSinceCatch >= kDrillRun;
    if (s.passOpen && !runIn && drillPass) {
        if (const int mate = NearestReceiver(s); mate >= 0) return {Move::Kind::Pass, 0, mate};
    }
    if (s.passOpen && !runIn && (s.held || room < style.passReach)) {
        if (const int mate = BestReceiver(s); mate >= 0) return {Move::Kind::Pass, 0, mate};
    }
    const bool pinned = s.ball.y < kPinnedY && static_cast<float>(s.tackleCount + 1) >= s.safeContacts;
    if (s.clearanceOpen && pinned && room < style.clearReach) return {Move::Kind::Clear, 0, -1};
    return {Move::Kind::Run, BestSteer(s, steering), -1};
}
