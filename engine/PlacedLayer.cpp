/*
 * Brings a draw list's world items up to date in the cheapest way that fits: a sprite's shapes are
 * left alone, rewritten where they lie, or everything is rebuilt. Update first checks that the
 * same sprites come in the same sequence, then compares each one's look with the stored one. Build
 * fills placed_, slotOf_ and reaches_, and the in-place paths index the list through them. Update
 * therefore needs the same DrawList each time, with its world arrays unchanged since the last
 * call.
 */
#include "engine/PlacedLayer.h"

#include <algorithm>

#include "engine/ShapeRenderer.h"

namespace eng {

PlacedLayer::PlacedLayer() {
    placed_.reserve(kSpritesRoom);
    scratch_.reserve(kShapesRoom);
    reaches_.centres.reserve(kShapesRoom);
    reaches_.points.reserve(kShapesRoom);
    order_.keys.reserve(kShapesRoom);
    order_.order.reserve(kShapesRoom);
    order_.slots.reserve(kCountedOrderSpan);
    slotOf_.reserve(kShapesRoom);
}

bool PlacedLayer::SameSprites(const std::vector<const ShapeRenderer*>& shown) const {
    // The builds_ test matters when the first call shows nothing: both sizes are 0, yet a build
    // has still to clear the list.
    if (shown.size() != placed_.size() || builds_ == 0) return false;
    for (size_t i = 0; i < shown.size(); ++i) {
        const ShapeRenderer& renderer = *shown[i];
        const Placed& placed = placed_[i];
        // The stored address is compared without being read through. The object id catches a new
        // renderer that happens to sit at a gone one's address.
        if (placed.renderer != &renderer || placed.objectId != renderer.gameObject().Id() ||
            placed.sortingOrder != renderer.sortingOrder || placed.shiftGroup != renderer.shiftGroup ||
            placed.partCount != renderer.parts.size())
            return false;
    }
    return true;
}

void PlacedLayer::Update(const std::vector<const ShapeRenderer*>& shown, DrawList& list) {
    if (!SameSprites(shown)) {
        Build(shown, list);
        return;
    }
    for (Placed& placed : placed_) {
        const GameObject::Placement placement = placed.renderer->gameObject().WorldPlacement();
        const ShapeRenderer::Look look = placed.renderer->LookAt(placement);
        if (look == placed.look) continue;
        if (look.OnlyMovedFrom(placed.look)) {
            Shift(placed, placement.position.xy(), list);
            placed.look = look;
            continue;
        }
        if (!Replace(placed, placement, list)) {
            // Build clears placed_, which this loop is walking, so the method must return at once.
            // Sprites already handled are simply placed again.
            Build(shown, list);
            return;
        }
    }
}

bool PlacedLayer::Replace(Placed& placed, const GameObject::Placement& placement, DrawList& list) {
    const ShapeRenderer& renderer = *placed.renderer;
    // Every item is checked before anything is written, so a false return leaves the list as it
    // was.
    for (uint32_t i = 0; i < placed.itemCount; ++i) {
        const ShapePart& part = renderer.parts[i];
        const WorldItem& item = list.world[slotOf_[placed.firstItem + i]];
        // Parts that changed their order or their number of points no longer fit where they lie.
        if (item.order != renderer.sortingOrder + part.order || item.shape.pointCount != part.points.size()) return false;
    }
    renderer.PlaceParts(renderer.PlacingAt(placement),
                        {.items = list.world.data(), .slots = slotOf_.data() + placed.firstItem,
                         .points = list.worldPoints.data() + placed.firstPoint,
                         .centreReaches = reaches_.centres.data() + placed.firstItem,
                         .pointReaches = reaches_.points.data() + placed.firstPoint});
    placed.look = renderer.LookAt(placement);
    ++replacements_;
    return true;
}

void PlacedLayer::Shift(const Placed& placed, Vec2 position, DrawList& list) const {
    // Adds the stored reach to the new position rather than a step to the old centre, so rounding
    // does not build up over frames: reach (1, 0) at position (5, 2) gives (6, 2).
    for (uint32_t i = 0; i < placed.itemCount; ++i)
        list.world[slotOf_[placed.firstItem + i]].shape.center = position + reaches_.centres[placed.firstItem + i];
    for (uint32_t i = placed.firstPoint; i < placed.firstPoint + placed.pointCount; ++i)
        list.worldPoints[i] = position + reaches_.points[i];
}

void PlacedLayer::Build(const std::vector<const ShapeRenderer*>& shown, DrawList& list) {
    // Emitted in submission order into the scratch list, then laid into the world list in order.
    scratch_.clear();
    list.worldPoints.clear();
    reaches_.centres.clear();
    reaches_.points.clear();
    placed_.clear();
    for (const ShapeRenderer* renderer : shown) {
        Placed placed{.renderer = renderer, .objectId = renderer->gameObject().Id(),
                      .sortingOrder = renderer->sortingOrder, .shiftGroup = renderer->shiftGroup,
                      .partCount = renderer->parts.size(),
                      .firstItem = static_cast<uint32_t>(scratch_.size()),
                      .firstPoint = static_cast<uint32_t>(list.worldPoints.size())};
        const GameObject::Placement placement = renderer->gameObject().WorldPlacement();
        placed.look = renderer->LookAt(placement);
        renderer->Emit(scratch_, list.worldPoints, placement, &reaches_);
        placed.itemCount = static_cast<uint32_t>(scratch_.size()) - placed.firstItem;
        placed.pointCount = static_cast<uint32_t>(list.worldPoints.size()) - placed.firstPoint;
        placed_.push_back(placed);
    }
    order_.keys.clear();
    for (const WorldItem& item : scratch_) order_.keys.push_back(item.order);
    OrderByKeys(order_);
    list.world.clear();
    slotOf_.resize(scratch_.size());
    // Inverts the order so that a submission index finds its slot: an order of 1, 2, 0 makes
    // slotOf_ 2, 0, 1, and the item submitted first is drawn last.
    for (const uint32_t index : order_.order) {
        slotOf_[index] = static_cast<uint32_t>(list.world.size());
        list.world.push_back(scratch_[index]);
    }
    ++builds_;
}

}  // namespace eng
