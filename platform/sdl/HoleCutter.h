// Cuts a box that an opaque shape drawn later hides wholly out of triangles drawn before it, so
// the rasteriser does not fill those pixels twice: a card's shadow, the dimming beneath it and the
// world under it. A triangle wholly in the box is dropped, one across its edge is cut into the
// pieces outside it, colours and texture coordinates carried along; pieces of neighbouring
// triangles meet at the same points, so no seam opens between them.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/sdl/Mesh.h"
#include "platform/sdl/RetainedMesh.h"

namespace plat {

class HoleCutter {
public:
    HoleCutter();
    // Cuts `hole` out of the triangles of `mesh` from index `firstIndex` on.
    void Cut(Mesh& mesh, size_t firstIndex, const PixelBox& hole);

private:
    // The piece of triangle `corners` within the region of the plane outside the hole that
    // `side` names (left, right, above or below it), appended as a fan.
    void AppendPiece(Mesh& mesh, const SDL_Vertex (&corners)[3], const PixelBox& hole, int side);

    std::vector<int> cut_;  // the indices being cut
};

}  // namespace plat
