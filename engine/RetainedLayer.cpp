#include "engine/RetainedLayer.h"

#include <algorithm>

#include "engine/ShapeRenderer.h"

namespace eng {

RetainedLayer::RetainedLayer() {
    seen_.reserve(kSpritesRoom);
}

RetainedLayer::Seen RetainedLayer::SeenOf(const ShapeRenderer& renderer) {
    const GameObject& object = renderer.gameObject();
    const Fields fields{.topLevel = !object.Parent(), .position = object.localPosition, .scale = object.localScale,
                        .rotation = object.localRotation, .color = renderer.color,
                        .materialColor = renderer.materialColor, .partsVersion = renderer.PartsVersion()};
    return {&renderer, object.Id(), renderer.shiftGroup, renderer.CurrentLook(), fields};
}

bool RetainedLayer::SameFields(const ShapeRenderer& renderer, const Fields& fields) {
    const GameObject& object = renderer.gameObject();
    return fields.topLevel && !object.Parent() && SameBits(object.localPosition, fields.position) &&
           SameBits(object.localScale, fields.scale) && SameBits(object.localRotation, fields.rotation) &&
           SameBits(renderer.color, fields.color) && SameBits(renderer.materialColor, fields.materialColor) &&
           renderer.PartsVersion() == fields.partsVersion;
}

// Identity and the fields first; the look is worked out only for a sprite whose fields changed
// or that stands under a parent.
bool RetainedLayer::StillAsSeen(const ShapeRenderer& renderer, const Seen& seen) {
    return seen.renderer == &renderer && seen.objectId == renderer.gameObject().Id() &&
           seen.shiftGroup == renderer.shiftGroup && (SameFields(renderer, seen.fields) || renderer.LooksAs(seen.look));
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
