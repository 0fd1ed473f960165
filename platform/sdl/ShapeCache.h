// World shapes tessellated where the camera's centre would put the world's origin and then moved
// to their own centre, so that triangles depend on a shape's look and not on where it stands:
// the curved shapes of a frame (a crowd of fans in a few shirt colours, the same runner art frame
// after frame) are tessellated once and copied into place while the camera's size and the
// screen stay the same. Shapes drawn from points are tessellated where they lie.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/DrawList.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/ShapeTessellator.h"
#include "platform/sdl/ViewMapping.h"

namespace plat {

class ShapeCache {
public:
    ShapeCache();
    // Appends the shape's triangles for `view`, a camera at the origin, to `out`.
    void Add(const eng::ShapeCmd& shape, std::span<const eng::Vec2> points, const ViewMapping& view,
             eng::Vec2 screenSize, Mesh& out);
    // Shapes whose triangles were copied rather than tessellated.
    long Hits() const { return hits_; }

private:
    // Everything the triangles of a shape standing at the origin depend on.
    struct Look {
        eng::ShapeKind kind = eng::ShapeKind::Circle;
        eng::Vec2 size;
        float rotation = 0, thickness = 0, corner = 0;
        eng::Color color;
        bool operator==(const Look&) const = default;
    };
    struct Kept {
        Look look;
        uint32_t generation = 0;
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    static constexpr size_t kSlots = 1024;
    static size_t SlotOf(const Look& look);
    void Forget();
    void Keep(Kept& slot, const Look& look, const Mesh& out, size_t firstVertex, size_t firstIndex);

    ShapeTessellator tessellator_;
    std::array<Kept, kSlots> slots_{};
    Mesh kept_;  // the kept triangles, each shape's indices counted from its first vertex
    uint32_t generation_ = 1;
    float scale_ = 0;
    eng::Vec2 screenSize_;
    long hits_ = 0;
};

}  // namespace plat
