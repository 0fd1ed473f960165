// Where the match's messages over the pitch stand so that the play stays in sight: clear of the
// ball, of the runners near it and of a conversion's kick line, inside the room the HUD leaves
// free. Pure geometry in GUI pixels (origin top left); it needs no scene.
#pragma once

#include <array>
#include <span>

#include "engine/Math.h"

// The parts of the screen a message must not cover this frame.
class KeepClear {
public:
    static constexpr int kMaxAreas = 16;  // three HUD corners, the ball and ten runners, with room to spare

    void Clear();
    // `area`, or a square of half-side `reach` around `centre`; `weight` is how bad covering it is.
    void Add(const eng::Rect& area, int weight);
    void Add(eng::Vec2 centre, float reach, int weight);
    // The path of a kick at goal: no message may lie across it.
    void SetKickLine(eng::Vec2 from, eng::Vec2 to, float reach, int weight);
    // How badly `rect` covers the play: 0 when it covers none of it.
    int Cost(const eng::Rect& rect) const;

private:
    struct Area {
        eng::Rect rect;
        int weight;
    };
    std::array<Area, kMaxAreas> areas_{};
    int count_ = 0;
    bool hasKickLine_ = false;
    eng::Vec2 kickFrom_, kickTo_;
    float kickReach_ = 0;
    int kickWeight_ = 0;
};

// A message's place, kept from frame to frame while it stays clear, so that it does not wander.
class MessageSpot {
public:
    // The rectangle for this frame. Where the message stood the frame before, at one of `sizes`,
    // while that still covers nothing; otherwise the clear place nearest `preferredCentre` inside
    // `room`, trying `sizes` in turn; where nowhere is clear, the place that covers least.
    const eng::Rect& Place(std::span<const eng::Vec2> sizes, eng::Vec2 preferredCentre, const eng::Rect& room,
                           const KeepClear& play, long frame);
    const eng::Rect& Rect() const { return rect_; }

private:
    bool StillFits(std::span<const eng::Vec2> sizes, const eng::Rect& room, const KeepClear& play) const;

    eng::Rect rect_;
    long frame_ = -2;  // the frame it was last placed in
};
