#include "platform/sdl/ShapeCache.h"

#include <cstring>

namespace plat {

namespace {

// Room for the curved shapes of a few busy frames; when it runs out the cache starts afresh.
constexpr size_t kKeptVertices = 1 << 16, kKeptIndices = 1 << 18;

bool IsCurved(eng::ShapeKind kind) { return kind != eng::ShapeKind::Line && kind != eng::ShapeKind::Polygon; }

}  // namespace

ShapeCache::ShapeCache() {
    kept_.vertices.reserve(kKeptVertices);
    kept_.indices.reserve(kKeptIndices);
}

size_t ShapeCache::SlotOf(const Look& look) {
    const float fields[] = {look.size.x,  look.size.y,  look.rotation, look.thickness, look.corner,
                            look.color.r, look.color.g, look.color.b,  look.color.a};
    uint64_t hash = static_cast<uint64_t>(look.kind) + 1;
    for (const float field : fields) {
        uint32_t bits = 0;  // the browser's library has no std::bit_cast
        std::memcpy(&bits, &field, sizeof bits);
        hash = (hash ^ bits) * 0x100000001B3ULL;
    }
    return static_cast<size_t>((hash ^ (hash >> 29)) % kSlots);
}

void ShapeCache::Forget() {
    ++generation_;
    kept_.Clear();
}

void ShapeCache::Add(const eng::ShapeCmd& shape, std::span<const eng::Vec2> points, const ViewMapping& view,
                     eng::Vec2 screenSize, Mesh& out) {
    if (!IsCurved(shape.kind)) {
        tessellator_.Add(shape, points, view, out);
        return;
    }
    if (view.Scale() != scale_ || !(screenSize == screenSize_)) {
        scale_ = view.Scale();
        screenSize_ = screenSize;
        Forget();
    }
    const Look look{shape.kind, shape.size, shape.rotation, shape.thickness, shape.corner, shape.color};
    const eng::Vec2 offset = view.ToPixels(shape.center) - view.ToPixels({0, 0});
    const size_t firstVertex = out.vertices.size(), firstIndex = out.indices.size();
    Kept& slot = slots_[SlotOf(look)];
    if (slot.generation == generation_ && slot.look == look) {
        ++hits_;
        const auto from = kept_.vertices.begin() + slot.firstVertex;
        out.vertices.insert(out.vertices.end(), from, from + slot.vertexCount);
        const int base = static_cast<int>(firstVertex);
        for (uint32_t i = slot.firstIndex; i < slot.firstIndex + slot.indexCount; ++i)
            out.indices.push_back(kept_.indices[i] + base);
    } else {
        eng::ShapeCmd atOrigin = shape;
        atOrigin.center = {0, 0};
        tessellator_.Add(atOrigin, points, view, out);
        Keep(slot, look, out, firstVertex, firstIndex);
    }
    out.Shift(firstVertex, offset);
}

void ShapeCache::Keep(Kept& slot, const Look& look, const Mesh& out, size_t firstVertex, size_t firstIndex) {
    const size_t vertices = out.vertices.size() - firstVertex, indices = out.indices.size() - firstIndex;
    if (vertices > kKeptVertices || indices > kKeptIndices) return;
    if (kept_.vertices.size() + vertices > kKeptVertices || kept_.indices.size() + indices > kKeptIndices) Forget();
    slot = {look, generation_, static_cast<uint32_t>(kept_.vertices.size()), static_cast<uint32_t>(vertices),
            static_cast<uint32_t>(kept_.indices.size()), static_cast<uint32_t>(indices)};
    kept_.vertices.insert(kept_.vertices.end(), out.vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex),
                          out.vertices.end());
    const int base = static_cast<int>(firstVertex);
    for (size_t i = firstIndex; i < out.indices.size(); ++i) kept_.indices.push_back(out.indices[i] - base);
}

}  // namespace plat
