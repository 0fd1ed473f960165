/*
 * Keeps one run of vertices and indices per retained shape, with its bounds, and copies runs into
 * a frame's mesh on request. Prepare comes first and rebuilds only if something the triangles
 * depend on has changed; Append then culls, copies and shifts a single item. Items stand in the
 * order of the list's retained shapes, so one index serves both.
 */
#include "platform/sdl/RetainedMesh.h"

#include <algorithm>

#include "platform/sdl/ViewMapping.h"

namespace plat {

void RetainedMesh::Prepare(const eng::DrawList& list, eng::Vec2 output, ShapeCache& shapes) {
    // The output size is used only for culling in Append, so a change of it alone rebuilds
    // nothing.
    output_ = output;
    const bool sameView = list.cameraSize == cameraSize_ && list.screenSize == screenSize_;
    const bool sameSprites = shapes.SpriteGeneration() == spriteGeneration_;
    // The build count covers the first call, when a list at version 0 would otherwise match the
    // initial version_.
    if (builds_ == 0 || list.retainedVersion != version_ || !sameView || !sameSprites) Build(list, shapes);
}

void RetainedMesh::Build(const eng::DrawList& list, ShapeCache& shapes) {
    version_ = list.retainedVersion;
    // Read before the shapes are added: if adding them moves the generation on, the next Prepare
    // builds again.
    spriteGeneration_ = shapes.SpriteGeneration();
    cameraSize_ = list.cameraSize;
    screenSize_ = list.screenSize;
    // Made for a camera at the origin and shifted by the pan, as the frame's own shapes are.
    const ViewMapping view = ViewMapping::World({0, 0}, cameraSize_, screenSize_);
    mesh_.Clear();
    items_.clear();
    for (const eng::WorldItem& item : list.retained) {
        Item kept{.firstVertex = static_cast<uint32_t>(mesh_.vertices.size()),
                  .firstIndex = static_cast<uint32_t>(mesh_.indices.size()),
                  .sprite = shapes.IsSprite(item.shape, view.Scale()),
                  .group = item.shiftGroup};
        shapes.Add(item.shape, list.retainedPoints, view, screenSize_, mesh_, /*lasting=*/true);
        kept.vertexCount = static_cast<uint32_t>(mesh_.vertices.size()) - kept.firstVertex;
        kept.indexCount = static_cast<uint32_t>(mesh_.indices.size()) - kept.firstIndex;
        if (kept.vertexCount > 0) {
            const SDL_FPoint first = mesh_.vertices[kept.firstVertex].position;
            // Bounds start at the first vertex, since starting from zero would stretch them to the
            // origin.
            kept.low = kept.high = {first.x, first.y};
        }
        for (uint32_t v = kept.firstVertex; v < kept.firstVertex + kept.vertexCount; ++v) {
            const SDL_FPoint p = mesh_.vertices[v].position;
            kept.low = {std::min(kept.low.x, p.x), std::min(kept.low.y, p.y)};
            kept.high = {std::max(kept.high.x, p.x), std::max(kept.high.y, p.y)};
        }
        // A shape that gave no triangles is still kept, or later indices would slip.
        items_.push_back(kept);
    }
    ++builds_;
}

void RetainedMesh::Append(size_t index, std::span<const eng::Vec2> pans, Mesh& out) const {
    const Item& item = items_[index];
    if (item.indexCount == 0) return;
    // The pans need an entry for every group in use.
    const eng::Vec2 shift = pans[item.group];
    // A triangle whose corners all lie beyond one edge of the screen covers none of it.
    const eng::Vec2 low = item.low + shift, high = item.high + shift;
    if (high.x < 0 || high.y < 0 || low.x > output_.x || low.y > output_.y) return;
    const size_t first = out.vertices.size();
    // Kept indices count from the start of mesh_. If the item begins at vertex 100 and out already
    // holds 30, base is -70 and index 102 becomes 32.
    const int base = static_cast<int>(first) - static_cast<int>(item.firstVertex);
    const auto from = mesh_.vertices.begin() + item.firstVertex;
    out.vertices.insert(out.vertices.end(), from, from + item.vertexCount);
    out.Shift(first, shift);
    for (uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i)
        out.indices.push_back(mesh_.indices[i] + base);
}

}  // namespace plat
