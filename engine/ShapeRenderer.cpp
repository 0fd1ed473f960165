/*
 * Turns a sprite's parts into world shape commands, one item per part, with polygon points
 * appended to a shared list that the command refers to by start and count.
 */
#include "engine/ShapeRenderer.h"

#include <cmath>

#include "engine/Object.h"

namespace eng {

void ShapeRenderer::Emit(std::vector<WorldItem>& items, std::vector<Vec2>& points) const {
    // Placed once for the sprite, not once per point.
    const GameObject::Placement placement = gameObject().WorldPlacement();
    const Vec3 scale = placement.scale;
    const float rotation = placement.rotation;
    // Thickness and corner are single numbers, so they follow the larger axis: at scale (-2, 1) a
    // 3 by 3 part becomes 6 by 3 and thickness 0.1 becomes 0.2.
    const float lengthScale = std::max(std::abs(scale.x), std::abs(scale.y));
    const Color tint = Tint();
    for (const ShapePart& part : parts) {
        ShapeCmd& cmd = NewWorldShape(items, sortingOrder + part.order);
        items.back().shiftGroup = shiftGroup;
        cmd.kind = part.kind;
        cmd.center = placement.Apply(Vec3(part.offset)).xy();
        cmd.size = {part.size.x * std::abs(scale.x), part.size.y * std::abs(scale.y)};
        cmd.rotation = rotation + part.rotation;
        cmd.color = part.tinted ? part.color * tint : part.color;
        cmd.thickness = part.thickness * lengthScale;
        cmd.corner = part.corner * lengthScale;
        if (!part.points.empty()) {
            // Taken before the pushes, so it marks where this part's points begin.
            cmd.firstPoint = static_cast<uint32_t>(points.size());
            for (const Vec2& p : part.points) points.push_back(placement.Apply(Vec3(p)).xy());
            cmd.pointCount = static_cast<uint32_t>(part.points.size());
        }
    }
}

}  // namespace eng
