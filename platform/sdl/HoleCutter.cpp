#include "platform/sdl/HoleCutter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace plat {

namespace {

constexpr size_t kMostIndices = 1 << 16;
constexpr int kSides = 4;  // left of the hole, right of it, above it and below it, between its sides

// One half-plane: x (or y) <= limit, or >= it.
struct Edge {
    bool vertical;  // bounds x
    bool below;     // keeps coordinates <= limit
    float limit;
};

float CoordinateOf(const SDL_Vertex& v, bool vertical) { return vertical ? v.position.x : v.position.y; }
bool Inside(const SDL_Vertex& v, const Edge& e) {
    const float c = CoordinateOf(v, e.vertical);
    return e.below ? c <= e.limit : c >= e.limit;
}

uint8_t Mix(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

// Where segment ab meets the edge's line, found from the same end whichever way round it is
// asked, so that two triangles sharing the segment get the very same point.
SDL_Vertex Crossing(const SDL_Vertex& a, const SDL_Vertex& b, const Edge& e) {
    const bool swap = std::tie(b.position.x, b.position.y) < std::tie(a.position.x, a.position.y);
    const SDL_Vertex& p = swap ? b : a;
    const SDL_Vertex& q = swap ? a : b;
    const float t = (e.limit - CoordinateOf(p, e.vertical)) / (CoordinateOf(q, e.vertical) - CoordinateOf(p, e.vertical));
    SDL_Vertex v;
    v.position = {p.position.x + (q.position.x - p.position.x) * t, p.position.y + (q.position.y - p.position.y) * t};
    if (e.vertical) v.position.x = e.limit;
    else v.position.y = e.limit;
    v.color = {Mix(p.color.r, q.color.r, t), Mix(p.color.g, q.color.g, t), Mix(p.color.b, q.color.b, t),
               Mix(p.color.a, q.color.a, t)};
    v.tex_coord = {p.tex_coord.x + (q.tex_coord.x - p.tex_coord.x) * t, p.tex_coord.y + (q.tex_coord.y - p.tex_coord.y) * t};
    return v;
}

// A convex polygon of at most a triangle cut by three edges.
struct Polygon {
    std::array<SDL_Vertex, 8> corners{};
    size_t count = 0;
};

Polygon ClipTo(const Polygon& in, const Edge& e) {
    Polygon out;
    for (size_t i = 0; i < in.count; ++i) {
        const SDL_Vertex& a = in.corners[i];
        const SDL_Vertex& b = in.corners[(i + 1) % in.count];
        if (Inside(a, e)) out.corners[out.count++] = a;
        if (Inside(a, e) != Inside(b, e)) out.corners[out.count++] = Crossing(a, b, e);
    }
    return out;
}

// The region outside the hole that `side` names; left and right take the corners.
std::array<Edge, 3> Region(const PixelBox& hole, int side) {
    switch (side) {
    case 0: return {{{true, true, hole.low.x}, {true, true, hole.low.x}, {true, true, hole.low.x}}};
    case 1: return {{{true, false, hole.high.x}, {true, false, hole.high.x}, {true, false, hole.high.x}}};
    case 2: return {{{true, false, hole.low.x}, {true, true, hole.high.x}, {false, true, hole.low.y}}};
    default: return {{{true, false, hole.low.x}, {true, true, hole.high.x}, {false, false, hole.high.y}}};
    }
}

}  // namespace

HoleCutter::HoleCutter() { cut_.reserve(kMostIndices); }

void HoleCutter::Cut(Mesh& mesh, size_t firstIndex, const PixelBox& hole) {
    if (mesh.indices.size() - firstIndex > kMostIndices) return;  // drawn whole: the same picture
    cut_.assign(mesh.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), mesh.indices.end());
    mesh.indices.resize(firstIndex);
    for (size_t i = 0; i < cut_.size(); i += 3) {
        const SDL_Vertex corners[3] = {mesh.vertices[size_t(cut_[i])], mesh.vertices[size_t(cut_[i + 1])],
                                       mesh.vertices[size_t(cut_[i + 2])]};
        PixelBox box{{corners[0].position.x, corners[0].position.y}, {corners[0].position.x, corners[0].position.y}};
        for (const SDL_Vertex& c : corners) {
            box.low = {std::min(box.low.x, c.position.x), std::min(box.low.y, c.position.y)};
            box.high = {std::max(box.high.x, c.position.x), std::max(box.high.y, c.position.y)};
        }
        if (hole.Holds(box)) continue;
        const bool apart = box.high.x <= hole.low.x || box.low.x >= hole.high.x || box.high.y <= hole.low.y ||
                           box.low.y >= hole.high.y;
        if (apart) {
            mesh.AddTriangle(cut_[i], cut_[i + 1], cut_[i + 2]);
            continue;
        }
        for (int side = 0; side < kSides; ++side) AppendPiece(mesh, corners, hole, side);
    }
}

void HoleCutter::AppendPiece(Mesh& mesh, const SDL_Vertex (&corners)[3], const PixelBox& hole, int side) {
    Polygon piece;
    for (const SDL_Vertex& c : corners) piece.corners[piece.count++] = c;
    for (const Edge& e : Region(hole, side)) {
        piece = ClipTo(piece, e);
        if (piece.count < 3) return;
    }
    const int first = static_cast<int>(mesh.vertices.size());
    for (size_t i = 0; i < piece.count; ++i) mesh.vertices.push_back(piece.corners[i]);
    for (size_t i = 1; i + 1 < piece.count; ++i) mesh.AddTriangle(first, first + int(i), first + int(i) + 1);
}

}  // namespace plat
