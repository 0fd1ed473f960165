// Coloured, optionally textured triangles in drawable pixels, collected for one SDL_RenderGeometry call.
#pragma once

#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/Math.h"

namespace plat {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void Clear();
    bool Empty() const { return indices.empty(); }
    // Returns the new vertex's index.
    int AddVertex(eng::Vec2 position, SDL_Color color, eng::Vec2 uv = {});
    void AddTriangle(int a, int b, int c);
    // Corners a, b, c, d in order around the quad.
    void AddQuad(int a, int b, int c, int d);
    // Moves the vertices from `first` on by `offset` pixels.
    void Shift(size_t first, eng::Vec2 offset);
};

SDL_Color ToSdlColor(eng::Color color);

}  // namespace plat
