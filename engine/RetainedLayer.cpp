#include "engine/RetainedLayer.h"

#include <algorithm>

#include "engine/ShapeRenderer.h"

namespace eng {

RetainedLayer::RetainedLayer() {
    seen_.reserve(kSpritesRoom);
}

RetainedLayer::Seen RetainedLayer::SeenOf(const ShapeRenderer& renderer) {
    const GameObject::Placement placement = renderer.gameObject().WorldPlacement();
    return {&renderer,       renderer.gameObject().Id(), renderer.PartsVersion(), placement.position,
            placement.scale, placement.rotation,         renderer.Tint(),        renderer.shiftGroup};
}

bool RetainedLayer::StillAsSeen(const ShapeRenderer& renderer, const Seen& seen) {
    const GameObject& object = renderer.gameObject();
    if (seen.renderer != &renderer || seen.objectId != object.Id() || seen.partsVersion != renderer.PartsVersion() ||
        seen.shiftGroup != renderer.shiftGroup || !SameBits(seen.tint, renderer.Tint()))
        return false;
    // Scenery mostly stands at the top of the scene, where its own fields are its placement.
    if (!object.Parent())
        return SameBits(object.localPosition, seen.position) && SameBits(object.localRotation, seen.rotation) &&
               SameBits(object.localScale, seen.scale);
    const GameObject::Placement placement = object.WorldPlacement();
    return SameBits(placement.position, seen.position) && SameBits(placement.rotation, seen.rotation) &&
           SameBits(placement.scale, seen.scale);
}

bool RetainedLayer::Unchanged(const std::vector<const ShapeRenderer*>& shown) const {
    if (builds_ == 0 || shown.size() != seen_.size()) return false;
    for (size_t i = 0; i < shown.size(); ++i)
        if (!StillAsSeen(*shown[i], seen_[i])) return false;
    return true;
}

void RetainedLayer::Update(const std::vector<const ShapeRenderer*>& shown, DrawList& list) {
    if (Unchanged(shown)) return;
    seen_.clear();
    for (const ShapeRenderer* renderer : shown) seen_.push_back(SeenOf(*renderer));
    Build(list);
}

void RetainedLayer::Build(DrawList& list) {
    list.retained.clear();
    list.retainedPoints.clear();
    for (const Seen& seen : seen_) seen.renderer->Emit(list.retained, list.retainedPoints);
    // Rarely rebuilt, so sorted outright; ties keep their submission order. Sorting on the
    // submission number too spares the buffer a stable sort would take from the heap.
    std::sort(list.retained.begin(), list.retained.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    ++list.retainedVersion;
    ++builds_;
}

}  // namespace eng
