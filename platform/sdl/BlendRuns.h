// Splits one batch's triangles, in their drawing order, into runs each drawn as cheaply as it
// can be for the same picture. Solid triangles of a textured batch (those taking the texture's
// solid corner) need no texture: sampling one costs the rasteriser a filtered read of every
// pixel. Opaque solid ones (every corner's alpha full) need no blending either, which costs a
// read of every pixel beneath: written straight over them they look the same. A run too small
// to pay for a draw call of its own, such as a shape's fringe, goes with the run before it when
// that one draws it the same (a textured run draws solids too, a blended one opaque triangles).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/sdl/Mesh.h"

namespace plat {

class BlendRuns {
public:
    // The least area, as a share of the picture's, of triangles running on that is drawn by itself.
    static constexpr double kLeastOwnShare = 0.04;
    static constexpr double kLeastOwnSampledShare = 0.1;

    // From the cheapest to draw to the dearest; each draws every kind before it the same.
    enum class Kind { Opaque, Blended, Sampled };
    struct Run {
        size_t firstIndex = 0, indexCount = 0;
        Kind kind = Kind::Sampled;
    };

    BlendRuns();
    // The runs of `mesh`, drawn with a texture or not into a picture of `pictureArea` square pixels.
    std::span<const Run> Split(const Mesh& mesh, bool textured, double pictureArea);

private:
    void Append(Run run, bool small);

    std::vector<Run> runs_;
};

}  // namespace plat
