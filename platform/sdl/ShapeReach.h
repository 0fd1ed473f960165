// How far a world shape's ink can reach, so that a frame queues no triangles for a shape the
// camera cannot see. Generous by design: a shape kept that shows nothing costs a little, one
// dropped that showed a pixel is a fault.
#pragma once

#include <span>

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "platform/sdl/ViewMapping.h"

namespace plat {

// A box in world units, low corner to high.
struct WorldBox {
    eng::Vec2 low, high;
    bool Overlaps(const WorldBox& other) const {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
    }
    WorldBox Moved(eng::Vec2 by) const { return {low + by, high + by}; }
};

// The world that `view` puts on a picture `output` pixels in size.
WorldBox VisibleWorld(const ViewMapping& view, eng::Vec2 output);

// A box round every pixel the shape may touch, its edge's fade `fringe` world units wide included.
WorldBox ReachOf(const eng::ShapeCmd& shape, std::span<const eng::Vec2> points, float fringe);

}  // namespace plat
