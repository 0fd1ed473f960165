/*
 * Compares the sprites on show with a record of the last build and refills the draw list's
 * retained items and points only when they differ. Update is the way in: a mismatch replaces the
 * whole record first, then Build emits from it.
 */
#include "engine/RetainedLayer.h"

#include <algorithm>

#include "engine/ShapeRenderer.h"

namespace eng {

RetainedLayer::RetainedLayer() {
    seen_.reserve(kSpritesRoom);
}

RetainedLayer::Seen RetainedLayer::SeenOf(const ShapeRenderer& renderer) {
    return {&renderer, renderer.gameObject().Id(), renderer.shiftGroup, renderer.CurrentLook()};
}

// The recorded pointer is only compared, not followed, so it may outlive its renderer. The object
// id helps tell apart a new renderer that reuses an old address.
bool RetainedLayer::StillAsSeen(const ShapeRenderer& renderer, const Seen& seen) {
    return seen.renderer == &renderer && seen.objectId == renderer.gameObject().Id() &&
           seen.shiftGroup == renderer.shiftGroup && renderer.CurrentLook() == seen.look;
}

bool RetainedLayer::Unchanged(const std::vector<const ShapeRenderer*>& shown) const {
    // Without the builds_ test, a first call with nothing shown would match the empty record, 0
    // against 0, and skip the first build.
    if (builds_ == 0 || shown.size() != seen_.size()) return false;
    // Compared by position, so A, B turning into B, A also rebuilds.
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
    // Follows the recorded pointers, so seen_ must have been refilled from the current sprites
    // just before.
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
