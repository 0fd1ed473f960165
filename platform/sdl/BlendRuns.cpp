#include "platform/sdl/BlendRuns.h"

#include <cmath>

namespace plat {

namespace {

constexpr size_t kMostRuns = 1024;  // past this the rest of a batch is drawn blended

// Untextured triangles drawn in a textured batch take the texture's solid corner at (0, 0).
bool Opaque(const SDL_Vertex& vertex, bool textured) {
    return vertex.color.a == 255 && (!textured || (vertex.tex_coord.x == 0 && vertex.tex_coord.y == 0));
}

double Area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const double abx = b.position.x - a.position.x, aby = b.position.y - a.position.y;
    const double acx = c.position.x - a.position.x, acy = c.position.y - a.position.y;
    return std::abs(abx * acy - aby * acx) * 0.5;
}

}  // namespace

BlendRuns::BlendRuns() { runs_.reserve(kMostRuns); }

std::span<const BlendRuns::Run> BlendRuns::Split(const Mesh& mesh, bool textured) {
    runs_.clear();
    const std::vector<int>& indices = mesh.indices;
    const auto corner = [&](size_t index) -> const SDL_Vertex& { return mesh.vertices[size_t(indices[index])]; };
    const auto opaque = [&](size_t first) {
        return Opaque(corner(first), textured) && Opaque(corner(first + 1), textured) &&
               Opaque(corner(first + 2), textured);
    };
    for (size_t first = 0; first < indices.size();) {
        if (runs_.size() + 2 >= kMostRuns) {
            Append({first, indices.size() - first, false});
            break;
        }
        const bool solid = opaque(first);
        size_t end = first;
        double area = 0;
        for (; end < indices.size() && opaque(end) == solid; end += 3)
            if (solid) area += Area(corner(end), corner(end + 1), corner(end + 2));
        Append({first, end - first, solid && area >= kLeastOwnArea});
        first = end;
    }
    return runs_;
}

void BlendRuns::Append(Run run) {
    if (!run.opaque && !runs_.empty() && !runs_.back().opaque)
        runs_.back().indexCount += run.indexCount;
    else
        runs_.push_back(run);
}

}  // namespace plat
