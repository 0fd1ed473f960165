/*
 * Builds a vertex list and an index list together: each run of three indices names one triangle,
 * so triangles can share vertices.
 */
#include "platform/sdl/Mesh.h"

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

}  // namespace plat
