/*
 * Turns a sprite's parts into world shapes, applying its object's placement, scale and tint. What
 * the parts have in common is gathered once in a Placing, and Place then works out one part from
 * it, leaving everything but the points to PlaceShape. Emit appends new shapes and points to lists
 * that grow, while PlaceParts writes over shapes already in a list and leaves their order and
 * point ranges alone. Comparing the result of CurrentLook with an earlier one tells whether
 * placing again is needed.
 */
#include "engine/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"

namespace eng {

ShapeRenderer::Look ShapeRenderer::CurrentLook() const {
    const GameObject& object = gameObject();
    // Scenery mostly stands at the top of the scene, where its own fields are its placement.
    if (!object.Parent()) return {object.localPosition, object.localScale, object.localRotation, Tint(), partsVersion_};
    return LookAt(object.WorldPlacement());
}

// Thickness and corner are single lengths, so they follow the larger axis: a scale of (-2, 1)
// gives a length scale of 2, and a 4 by 4 part of thickness 3 becomes 8 by 4 with thickness 6.
// Absolute values keep a mirrored sprite's lengths from turning negative.
ShapeRenderer::Placing ShapeRenderer::PlacingAt(const GameObject::Placement& placement) const {
    return {placement, std::max(std::abs(placement.scale.x), std::abs(placement.scale.y)), Tint()};
}

Vec2 ShapeRenderer::PlaceShape(const ShapePart& part, const Placing& placing, ShapeCmd& cmd) {
    const GameObject::Placement& placement = placing.placement;
    const Vec2 centreReach = placement.Reach(part.offset);
    cmd.kind = part.kind;
    cmd.center = placement.position.xy() + centreReach;
    cmd.size = {part.size.x * std::abs(placement.scale.x), part.size.y * std::abs(placement.scale.y)};
    cmd.rotation = placement.rotation + part.rotation;
    cmd.color = part.tinted ? part.color * placing.tint : part.color;
    cmd.thickness = part.thickness * placing.lengthScale;
    cmd.corner = part.corner * placing.lengthScale;
    return centreReach;
}

void ShapeRenderer::Place(const ShapePart& part, const Placing& placing, ShapeCmd& cmd, Vec2* points,
                          PartReaches reaches) {
    const Vec2 centreReach = PlaceShape(part, placing, cmd);
    if (reaches.centre) *reaches.centre = centreReach;
    // A copy: the stores below could, for all the compiler knows, change the placement it would
    // otherwise load again for every point.
    const GameObject::Placement placement = placing.placement;
    const Vec2 at = placement.position.xy();
    const Vec2* local = part.points.data();
    const size_t count = part.points.size();
    if (!reaches.points) {
        for (size_t i = 0; i < count; ++i) points[i] = at + placement.Reach(local[i]);
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        const Vec2 reach = placement.Reach(local[i]);
        reaches.points[i] = reach;
        points[i] = at + reach;
    }
}

void ShapeRenderer::PlaceParts(const Placing& placing, const PlacedParts& into) const {
    if (placer) {
        placer->PlaceParts(*this, placing, into);
        return;
    }
    size_t firstPoint = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        Place(parts[i], placing, into.Shape(i), into.points + firstPoint,
              {into.centreReaches + i, into.pointReaches + firstPoint});
        // Points lie end to end: parts with 3, 0 and 4 points start at 0, 3 and 3.
        firstPoint += parts[i].points.size();
    }
}

void ShapeRenderer::Emit(std::vector<WorldItem>& items, std::vector<Vec2>& points,
                         const GameObject::Placement& placement, Reaches* reaches) const {
    // Placed once for the sprite, not once per part or point.
    const Placing placing = PlacingAt(placement);
    for (const ShapePart& part : parts) {
        ShapeCmd& cmd = NewWorldShape(items, sortingOrder + part.order);
        items.back().shiftGroup = shiftGroup;
        cmd.firstPoint = static_cast<uint32_t>(points.size());
        cmd.pointCount = static_cast<uint32_t>(part.points.size());
        // The first index is read before this and the pointer taken after it, since growing may
        // move the points.
        points.resize(points.size() + part.points.size());
        PartReaches partReaches;
        if (reaches) {
            partReaches.centre = &reaches->centres.emplace_back();
            // Sized to the whole point list, so a part's reaches start at its firstPoint even when
            // other points came before this sprite's.
            reaches->points.resize(points.size());
            partReaches.points = reaches->points.data() + cmd.firstPoint;
        }
        Place(part, placing, cmd, points.data() + cmd.firstPoint, partReaches);
    }
}

}  // namespace eng
