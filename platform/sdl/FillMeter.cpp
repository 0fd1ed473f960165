#include "platform/sdl/FillMeter.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace plat {

namespace {

// A clipped triangle has at most one corner more per edge it is cut by.
constexpr size_t kMostCorners = 3 + 4;
using Polygon = std::array<SDL_FPoint, kMostCorners>;

// Keeps the part of the polygon where inside(p) holds; `cut` is where an edge crosses over.
template <class Inside, class Cut>
size_t ClipBy(const Polygon& from, size_t count, Polygon& to, Inside inside, Cut cut) {
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const SDL_FPoint p = from[i], q = from[(i + 1) % count];
        if (inside(p)) to[kept++] = p;
        if (inside(p) != inside(q)) to[kept++] = cut(p, q);
    }
    return kept;
}

// Where the edge pq crosses the upright line at x, or the level line at y.
SDL_FPoint CrossX(SDL_FPoint p, SDL_FPoint q, float x) {
    const float t = (x - p.x) / (q.x - p.x);
    return {x, p.y + (q.y - p.y) * t};
}
SDL_FPoint CrossY(SDL_FPoint p, SDL_FPoint q, float y) {
    const float t = (y - p.y) / (q.y - p.y);
    return {p.x + (q.x - p.x) * t, y};
}

double Area(const Polygon& polygon, size_t count) {
    double twice = 0;
    for (size_t i = 0; i < count; ++i) {
        const SDL_FPoint p = polygon[i], q = polygon[(i + 1) % count];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) * 0.5;
}

}  // namespace

double ClippedArea(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, eng::Vec2 picture) {
    Polygon one{a, b, c}, other{};
    size_t count = 3;
    const float w = picture.x, h = picture.y;
    count = ClipBy(one, count, other, [](SDL_FPoint p) { return p.x >= 0; },
                   [](SDL_FPoint p, SDL_FPoint q) { return CrossX(p, q, 0); });
    count = ClipBy(other, count, one, [w](SDL_FPoint p) { return p.x <= w; },
                   [w](SDL_FPoint p, SDL_FPoint q) { return CrossX(p, q, w); });
    count = ClipBy(one, count, other, [](SDL_FPoint p) { return p.y >= 0; },
                   [](SDL_FPoint p, SDL_FPoint q) { return CrossY(p, q, 0); });
    count = ClipBy(other, count, one, [h](SDL_FPoint p) { return p.y <= h; },
                   [h](SDL_FPoint p, SDL_FPoint q) { return CrossY(p, q, h); });
    return Area(one, count);
}

void FillMeter::Begin(eng::Vec2 picture) {
    picture_ = picture;
    area_ = 0;
}

void FillMeter::Add(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        area_ += ClippedArea(vertices[indices[i]].position, vertices[indices[i + 1]].position,
                             vertices[indices[i + 2]].position, picture_);
}

double FillMeter::Fills() const {
    return PictureArea() > 0 ? area_ / PictureArea() : 0;
}

}  // namespace plat
