#include "engine/ShapeRenderer.h"

#include <cmath>

#include "engine/Object.h"

namespace eng {

void ShapeRenderer::Emit(DrawList& list) const {
    const GameObject& object = gameObject();
    const Vec3 scale = object.LossyScale();
    const float rotation = object.Rotation();
    const Color tint = color * materialColor;
    for (const ShapePart& part : parts) {
        ShapeCmd cmd;
        cmd.kind = part.kind;
        cmd.center = object.TransformPoint(Vec3(part.offset)).xy();
        cmd.size = {part.size.x * std::abs(scale.x), part.size.y * std::abs(scale.y)};
        cmd.rotation = rotation + part.rotation;
        cmd.color = part.tinted ? part.color * tint : part.color;
        const float lengthScale = std::max(std::abs(scale.x), std::abs(scale.y));
        cmd.thickness = part.thickness * lengthScale;
        cmd.corner = part.corner * lengthScale;
        if (!part.points.empty()) {
            cmd.firstPoint = static_cast<uint32_t>(list.points.size());
            for (const Vec2& p : part.points) list.points.push_back(object.TransformPoint(Vec3(p)).xy());
            cmd.pointCount = static_cast<uint32_t>(part.points.size());
        }
        list.AddWorld(sortingOrder + part.order, cmd);
    }
}

}  // namespace eng
