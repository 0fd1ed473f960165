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
    // Moves every vertex to the nearest of `steps` steps a pixel, a quarter step out. SDL's
    // software renderer truncates each vertex to a whole sample, and draws a quad of one colour
    // as a rectangle whose corner and size it truncates apart, which leaves a seam of samples
    // between it and the triangles beside it; on such a grid every edge lands on the same samples
    // however it is drawn, the nearest to where a GPU puts it.
    void SnapToGrid(int steps);
};

SDL_Color ToSdlColor(eng::Color color);

}  // namespace plat
