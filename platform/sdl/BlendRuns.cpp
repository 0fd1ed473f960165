#include "platform/sdl/BlendRuns.h"

#include <cmath>

namespace plat {

namespace {

constexpr size_t kMostRuns = 1024;  // past this the rest of a batch is drawn as it comes

// Untextured triangles drawn in a textured batch take the texture's solid corner at (0, 0). There
// only opaque ones are told apart: translucent solids draw hardly cheaper untextured.
BlendRuns::Kind KindOf(const SDL_Vertex& vertex, bool textured) {
    const bool solid = !textured || (vertex.tex_coord.x == 0 && vertex.tex_coord.y == 0);
    if (solid && vertex.color.a == 255) return BlendRuns::Kind::Opaque;
    return textured ? BlendRuns::Kind::Sampled : BlendRuns::Kind::Blended;
}

double Area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const double abx = b.position.x - a.position.x, aby = b.position.y - a.position.y;
    const double acx = c.position.x - a.position.x, acy = c.position.y - a.position.y;
    return std::abs(abx * acy - aby * acx) * 0.5;
}

}  // namespace

BlendRuns::BlendRuns() { runs_.reserve(kMostRuns); }

std::span<const BlendRuns::Run> BlendRuns::Split(const Mesh& mesh, bool textured, double pictureArea) {
    runs_.clear();
    const std::vector<int>& indices = mesh.indices;
    const Kind whole = textured ? Kind::Sampled : Kind::Blended;
    const auto corner = [&](size_t index) -> const SDL_Vertex& { return mesh.vertices[size_t(indices[index])]; };
    // The dearest of its corners.
    const auto kind = [&](size_t first) {
        return std::max({KindOf(corner(first), textured), KindOf(corner(first + 1), textured),
                         KindOf(corner(first + 2), textured)});
    };
    for (size_t first = 0; first < indices.size();) {
        if (runs_.size() + 1 >= kMostRuns) {
            Append({first, indices.size() - first, whole}, false);
            break;
        }
        const Kind own = kind(first);
        size_t end = first;
        double area = 0;
        for (; end < indices.size() && kind(end) == own; end += 3) area += Area(corner(end), corner(end + 1), corner(end + 2));
        Append({first, end - first, own}, area < (textured ? kLeastOwnSampledShare : kLeastOwnShare) * pictureArea);
        first = end;
    }
    return runs_;
}

void BlendRuns::Append(Run run, bool small) {
    if (!runs_.empty()) {
        Run& last = runs_.back();
        const bool drawnAlike = last.kind == run.kind || (small && last.kind > run.kind);
        if (drawnAlike) {
            last.indexCount += run.indexCount;
            return;
        }
    }
    runs_.push_back(run);
}

}  // namespace plat
