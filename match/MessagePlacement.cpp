/*
 * Chooses where a message goes on screen by pricing rectangles against what must stay visible.
 * KeepClear gathers weighted areas and at most one kick line, which last until Clear, and Cost
 * sums the weights of those a rectangle meets. MessageSpot::Place keeps its previous rectangle
 * while that costs nothing, and otherwise prices a grid of positions for each size in turn.
 */
#include "match/MessagePlacement.h"

#include <climits>
#include <cmath>

namespace {

// Places tried across and down the room: fine enough to find a gap a runner wide.
constexpr int kStepsAcross = 16;
constexpr int kStepsDown = 24;
constexpr float kSizeTolerance = 0.5f;  // pixels

// Whether the segment from `a` to `b` passes through `r` (Liang-Barsky clipping).
bool SegmentMeets(eng::Vec2 a, eng::Vec2 b, const eng::Rect& r) {
    // Each clip call narrows the stretch [enter, leave] of the segment that lies inside one edge.
    // From (0, 5) to (10, 5) against x 4 to 6, y 0 to 10, the left edge gives enter 0.4 and the
    // right edge leave 0.6, so they meet.
    const eng::Vec2 d = b - a;
    float enter = 0, leave = 1;
    const auto clip = [&](float denominator, float numerator) {
        // Parallel to this edge: only the side it lies on matters. A segment of no length thus
        // becomes a point-in-rectangle test.
        if (denominator == 0) return numerator >= 0;
        const float t = numerator / denominator;
        if (denominator < 0) {
            if (t > leave) return false;
            enter = std::max(enter, t);
        } else {
            if (t < enter) return false;
            leave = std::min(leave, t);
        }
        return true;
    };
    return clip(-d.x, a.x - r.x) && clip(d.x, r.x + r.width - a.x) && clip(-d.y, a.y - r.y) &&
           clip(d.y, r.y + r.height - a.y);
}

// A rectangle of `size` with its corner at `corner`, kept inside `room` where it fits.
eng::Rect InRoom(eng::Vec2 corner, eng::Vec2 size, const eng::Rect& room) {
    // A message wider than the room is centred, since the clamp's upper bound would fall below its
    // lower one.
    const float x = size.x >= room.width ? room.x + (room.width - size.x) * 0.5f
                                         : eng::Clamp(corner.x, room.x, room.x + room.width - size.x);
    const float y = size.y >= room.height ? room.y + (room.height - size.y) * 0.5f
                                          : eng::Clamp(corner.y, room.y, room.y + room.height - size.y);
    return {x, y, size.x, size.y};
}

bool SameSize(const eng::Rect& r, eng::Vec2 size) {
    return std::abs(r.width - size.x) < kSizeTolerance && std::abs(r.height - size.y) < kSizeTolerance;
}

}  // namespace

// --- what to keep clear -------------------------------------------------------------------------

void KeepClear::Clear() {
    count_ = 0;
    hasKickLine_ = false;
}

void KeepClear::Add(const eng::Rect& area, int weight) {
    // Once the array is full, further areas are ignored, so those added first count.
    if (count_ == kMaxAreas) return;
    areas_[static_cast<size_t>(count_++)] = {area, weight};
}

void KeepClear::Add(eng::Vec2 centre, float reach, int weight) {
    Add({centre.x - reach, centre.y - reach, 2 * reach, 2 * reach}, weight);
}

void KeepClear::SetKickLine(eng::Vec2 from, eng::Vec2 to, float reach, int weight) {
    hasKickLine_ = true;
    kickFrom_ = from;
    kickTo_ = to;
    kickReach_ = reach;
    kickWeight_ = weight;
}

int KeepClear::Cost(const eng::Rect& rect) const {
    int cost = 0;
    for (int i = 0; i < count_; ++i)
        if (rect.Overlaps(areas_[static_cast<size_t>(i)].rect)) cost += areas_[static_cast<size_t>(i)].weight;
    // Growing the rectangle by the reach lets a thin segment stand for a band.
    if (hasKickLine_ && SegmentMeets(kickFrom_, kickTo_, rect.Grown(kickReach_))) cost += kickWeight_;
    return cost;
}

// --- a message's place --------------------------------------------------------------------------

const eng::Rect& MessageSpot::Place(std::span<const eng::Vec2> sizes, eng::Vec2 preferredCentre,
                                    const eng::Rect& room, const KeepClear& play, long frame) {
    // The same frame counts too, so a second call within a frame can keep the place.
    const bool shownJustBefore = frame_ == frame || frame_ == frame - 1;
    frame_ = frame;
    if (shownJustBefore && StillFits(sizes, room, play)) return rect_;
    // The clear place nearest the preferred one, trying the sizes in turn; failing that, the
    // place that covers least of the play, nearest first.
    int leastCost = INT_MAX;
    // The fallback's cost and distance carry over between sizes, while `nearest` starts afresh for
    // each.
    float leastCostDistance = 0;
    for (const eng::Vec2 size : sizes) {
        float nearest = -1;
        const eng::Vec2 preferred = preferredCentre - size * 0.5f;
        const auto consider = [&](eng::Vec2 corner) {
            const eng::Rect candidate = InRoom(corner, size, room);
            const float distance = Distance(candidate.Center(), preferredCentre);
            const int cost = play.Cost(candidate);
            if (cost == 0 && (nearest < 0 || distance < nearest)) {
                nearest = distance;
                rect_ = candidate;
            } else if (nearest < 0 && (cost < leastCost || (cost == leastCost && distance < leastCostDistance))) {
                leastCost = cost;
                leastCostDistance = distance;
                rect_ = candidate;
            }
        };
        consider(preferred);
        // 17 by 25 corners spread over the slack: a 160 wide message in a 320 wide room moves in
        // steps of 10.
        for (int i = 0; i <= kStepsAcross; ++i)
            for (int j = 0; j <= kStepsDown; ++j)
                consider({room.x + (room.width - size.x) * static_cast<float>(i) / kStepsAcross,
                          room.y + (room.height - size.y) * static_cast<float>(j) / kStepsDown});
        // An earlier size with a clear place wins, even if a later one could stand nearer.
        if (nearest >= 0) return rect_;
    }
    return rect_;
}

bool MessageSpot::StillFits(std::span<const eng::Vec2> sizes, const eng::Rect& room, const KeepClear& play) const {
    bool sized = false;
    for (const eng::Vec2 size : sizes) sized = sized || SameSize(rect_, size);
    // Any cost at all gives up the old place, so a fallback that covers something is searched for
    // again on the next call.
    return sized && room.Grown(kSizeTolerance).Encloses(rect_) && play.Cost(rect_) == 0;
}
