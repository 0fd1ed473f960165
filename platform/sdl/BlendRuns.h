// Splits one batch's triangles, in their drawing order, into runs drawn blended and runs drawn
// without blending. A blended triangle costs the rasteriser a read of every pixel beneath it; an
// opaque one (every corner's alpha full and, in a textured batch, only the texture's solid corner
// sampled) looks the same written straight over them. Small opaque runs, such as a shape's
// interior between its fringes, stay with the blended triangles round them: a draw call of their
// own would cost more than the reads it saves.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/sdl/Mesh.h"

namespace plat {

class BlendRuns {
public:
    // The least area, in square pixels, of opaque triangles running on that is drawn by itself.
    static constexpr double kLeastOwnArea = 128 * 128;

    struct Run {
        size_t firstIndex = 0, indexCount = 0;
        bool opaque = false;
    };

    BlendRuns();
    // The runs of `mesh`, drawn with a texture or not.
    std::span<const Run> Split(const Mesh& mesh, bool textured);

private:
    void Append(Run run);

    std::vector<Run> runs_;
};

}  // namespace plat
