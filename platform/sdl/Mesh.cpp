#include "platform/sdl/Mesh.h"

#include <cmath>

namespace plat {

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

int Mesh::AddVertex(eng::Vec2 position, SDL_Color color, eng::Vec2 uv) {
    vertices.push_back({{position.x, position.y}, color, {uv.x, uv.y}});
    return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

// Splits the quad along the diagonal from a to c, so four vertices serve both triangles.
void Mesh::AddQuad(int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }

void Mesh::Shift(size_t first, eng::Vec2 offset) {
    for (size_t v = first; v < vertices.size(); ++v) {
        vertices[v].position.x += offset.x;
        vertices[v].position.y += offset.y;
    }
}

SDL_Color ToSdlColor(eng::Color color) {
    const eng::Color32 c = eng::Color32::FromColor(color);
    return {c.r, c.g, c.b, c.a};
}

void Mesh::SnapToGrid(int steps) {
    const float perPixel = static_cast<float>(steps);
    // A quarter step away from zero, as truncation goes towards it; quarter steps keep every
    // coordinate a few binary digits long, so differences of them are exact and truncate to the
    // steps they mean.
    const auto snap = [perPixel](float pixels) {
        const float step = std::round(pixels * perPixel);
        return (step + std::copysign(0.25f, step)) / perPixel;
    };
    for (SDL_Vertex& vertex : vertices) {
        vertex.position.x = snap(vertex.position.x);
        vertex.position.y = snap(vertex.position.y);
    }
}

}  // namespace plat
