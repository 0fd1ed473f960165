#include "platform/sdl/ShapeReach.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/ShapeTessellator.h"

namespace plat {

WorldBox VisibleWorld(const ViewMapping& view, eng::Vec2 output) {
    // Pixels run right and down from the top left; world units right and up.
    const eng::Vec2 origin = view.ToPixels({0, 0});
    const float scale = view.Scale();
    return {{-origin.x / scale, (origin.y - output.y) / scale}, {(output.x - origin.x) / scale, origin.y / scale}};
}

WorldBox ReachOf(const eng::ShapeCmd& shape, std::span<const eng::Vec2> points, float fringe) {
    const float thickness = std::abs(shape.thickness);
    if (shape.pointCount > 0) {
        // A sharp join's mitre may stand out up to the mitre limit times the half width.
        const float margin = ShapeTessellator::kMiterLimit * (thickness * 0.5f + fringe);
        const std::span<const eng::Vec2> own = points.subspan(shape.firstPoint, shape.pointCount);
        WorldBox box{own.front(), own.front()};
        for (const eng::Vec2 p : own) {
            box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y)};
            box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y)};
        }
        return {{box.low.x - margin, box.low.y - margin}, {box.high.x + margin, box.high.y + margin}};
    }
    // Turned any way, a shape stays within half its diagonal of its centre; a ring's width may
    // straddle its circle.
    const float across = std::abs(shape.size.x), down = std::abs(shape.size.y);
    const float radius = 0.5f * std::sqrt(across * across + down * down) + thickness + fringe;
    return {{shape.center.x - radius, shape.center.y - radius}, {shape.center.x + radius, shape.center.y + radius}};
}

}  // namespace plat
