#include "platform/sdl/ShapeTessellator.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace plat {

using eng::ShapeKind;
using eng::Vec2;

namespace {

constexpr float kFringe = 0.5f;     // half of the one-pixel fade across every edge
constexpr float kSamePoint = 1e-3f; // pixels; closer points are one point
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Normalized(Vec2 v) {
    const float length = v.Length();
    return length > 0 ? v / length : Vec2();
}
Vec2 LeftNormal(Vec2 direction) { return {-direction.y, direction.x}; }

float SignedArea(const std::vector<Vec2>& path) {
    float twice = 0;
    for (size_t i = 0; i < path.size(); ++i) twice += Cross(path[i], path[(i + 1) % path.size()]);
    return twice / 2;
}

SDL_Color ScaledAlpha(SDL_Color color, float factor) {
    color.a = static_cast<Uint8>(std::lround(color.a * std::clamp(factor, 0.f, 1.f)));
    return color;
}

Vec2 PositionOf(const SDL_Vertex& vertex) { return {vertex.position.x, vertex.position.y}; }

// Inside or on the edge of triangle abc, whose winding has the sign `orientation`.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float orientation) {
    return Cross(b - a, p - a) * orientation >= 0 && Cross(c - b, p - b) * orientation >= 0 &&
           Cross(a - c, p - c) * orientation >= 0;
}

// Half the shorter side: how far a closed shape's edge is from its middle at the narrowest.
float SmallestHalfExtent(const eng::ShapeCmd& shape) {
    const float across = std::abs(shape.size.x);
    if (shape.kind == ShapeKind::Circle || shape.kind == ShapeKind::Ring) return across / 2;
    return std::min(across, std::abs(shape.size.y)) / 2;
}

}  // namespace

int ShapeTessellator::SegmentsFor(float radiusPixels) {
    if (radiusPixels <= kCurveTolerancePixels) return kMinSegments;
    // The chord angle whose gap to the arc (the sagitta) is exactly the tolerance.
    const float chordAngle = 2 * std::acos(1 - kCurveTolerancePixels / radiusPixels);
    const int segments = static_cast<int>(std::ceil(kTwoPi / chordAngle));
    return std::clamp((segments + 3) / 4 * 4, kMinSegments, kMaxSegments);
}

void ShapeTessellator::Add(const eng::ShapeCmd& shape, std::span<const Vec2> points, const ViewMapping& view,
                           Mesh& out) {
    if (shape.color.a <= 0) return;
    const SDL_Color color = ToSdlColor(shape.color);
    const float thickness = shape.thickness * view.Scale();
    if (shape.kind == ShapeKind::Line) {
        BuildPointPath(shape, points, view);
        RemoveDuplicates(false);
        Stroke(color, 0, thickness > 0 ? thickness : kHairline, false, out);
        return;
    }
    if (shape.kind == ShapeKind::Polygon) {
        BuildPointPath(shape, points, view);
        RemoveDuplicates(true);
        if (thickness > 0)
            Stroke(color, -thickness / 2, thickness, true, out);
        else
            Fill(color, kFringe, false, out);
        return;
    }
    BuildOutline(shape, view);
    RemoveDuplicates(true);
    const float smallestHalf = SmallestHalfExtent(shape) * view.Scale();
    if (shape.kind == ShapeKind::Ring || thickness > 0) {
        const float width = std::min(thickness > 0 ? thickness : kHairline, smallestHalf);
        Stroke(color, -width / 2, width, true, out);
    } else {
        // A shape thinner than a pixel covers only part of the pixels it touches.
        Fill(ScaledAlpha(color, 2 * smallestHalf), std::min(kFringe, smallestHalf), true, out);
    }
}

void ShapeTessellator::BuildOutline(const eng::ShapeCmd& shape, const ViewMapping& view) {
    path_.clear();
    const Vec2 axisX = ViewMapping::AxisX(shape.rotation), axisY = ViewMapping::AxisY(shape.rotation);
    const Vec2 half{std::abs(shape.size.x) / 2, std::abs(shape.size.y) / 2};
    switch (shape.kind) {
    case ShapeKind::Circle:
    case ShapeKind::Ring: AddEllipse(shape.center, axisX * half.x, axisY * half.x, view); break;
    case ShapeKind::Ellipse: AddEllipse(shape.center, axisX * half.x, axisY * half.y, view); break;
    case ShapeKind::RoundedRect: AddRoundedRect(shape, axisX, axisY, view); break;
    case ShapeKind::Line:
    case ShapeKind::Polygon: assert(false && "point shapes have no outline of their own"); break;
    }
}

// `axisX` and `axisY` are the semi-axes in the shape's own space.
void ShapeTessellator::AddEllipse(Vec2 center, Vec2 axisX, Vec2 axisY, const ViewMapping& view) {
    const Vec2 middle = view.ToPixels(center);
    const Vec2 across = view.ToPixels(center + axisX) - middle;
    const Vec2 up = view.ToPixels(center + axisY) - middle;
    const int segments = SegmentsFor(std::max(across.Length(), up.Length()));
    const float step = kTwoPi / static_cast<float>(segments);
    // A polygon through points on the curve is smaller than the curve; pushing its corners out
    // a little gives it the curve's area, so small dots are not drawn too faint.
    const float sameArea = std::sqrt(step / std::sin(step));
    for (int i = 0; i < segments; ++i) {
        const float angle = step * static_cast<float>(i);
        path_.push_back(middle + (across * std::cos(angle) + up * std::sin(angle)) * sameArea);
    }
}

void ShapeTessellator::AddRoundedRect(const eng::ShapeCmd& shape, Vec2 axisX, Vec2 axisY, const ViewMapping& view) {
    const Vec2 half{std::abs(shape.size.x) / 2, std::abs(shape.size.y) / 2};
    const float corner = std::clamp(shape.corner, 0.f, std::min(half.x, half.y));
    const Vec2 middle = view.ToPixels(shape.center);
    const Vec2 across = view.ToPixels(shape.center + axisX) - middle;
    const Vec2 up = view.ToPixels(shape.center + axisY) - middle;
    const float cornerPixels = corner * view.Scale();
    const int quarter = cornerPixels < kCurveTolerancePixels ? 0 : SegmentsFor(cornerPixels) / 4;
    constexpr Vec2 kQuadrants[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int q = 0; q < 4; ++q) {
        const Vec2 sign = kQuadrants[q];
        if (quarter == 0) {
            path_.push_back(middle + across * (sign.x * half.x) + up * (sign.y * half.y));
            continue;
        }
        const Vec2 arcCentre{sign.x * (half.x - corner), sign.y * (half.y - corner)};
        for (int k = 0; k <= quarter; ++k) {
            const float angle = (static_cast<float>(q) + static_cast<float>(k) / static_cast<float>(quarter)) *
                                std::numbers::pi_v<float> / 2;
            const Vec2 local = arcCentre + Vec2(std::cos(angle), std::sin(angle)) * corner;
            path_.push_back(middle + across * local.x + up * local.y);
        }
    }
}

// A polygon's or line's own points; a line without points runs along its x axis through its centre.
void ShapeTessellator::BuildPointPath(const eng::ShapeCmd& shape, std::span<const Vec2> points,
                                      const ViewMapping& view) {
    path_.clear();
    if (shape.pointCount > 0) {
        const size_t end = size_t(shape.firstPoint) + shape.pointCount;
        assert(end <= points.size() && "shape points outside the draw list");
        if (end > points.size()) return;
        for (size_t i = shape.firstPoint; i < end; ++i) path_.push_back(view.ToPixels(points[i]));
        return;
    }
    if (shape.kind != ShapeKind::Line) return;
    const Vec2 half = ViewMapping::AxisX(shape.rotation) * (shape.size.x / 2);
    path_.push_back(view.ToPixels(shape.center - half));
    path_.push_back(view.ToPixels(shape.center + half));
}

void ShapeTessellator::RemoveDuplicates(bool closed) {
    const auto same = [](Vec2 a, Vec2 b) { return (a - b).Length() < kSamePoint; };
    path_.erase(std::unique(path_.begin(), path_.end(), same), path_.end());
    if (closed && path_.size() > 1 && same(path_.front(), path_.back())) path_.pop_back();
}

// For each point, the direction and length that move it one pixel off each of its edges
// (a mitred corner), pointing outwards on a closed path and to the left on an open one.
void ShapeTessellator::ComputeMiters(bool closed) {
    const size_t n = path_.size();
    const float outward = closed && SignedArea(path_) > 0 ? -1.f : 1.f;
    miters_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrevious = closed || i > 0, hasNext = closed || i + 1 < n;
        Vec2 before, after;
        if (hasPrevious) before = LeftNormal(Normalized(path_[i] - path_[(i + n - 1) % n]));
        if (hasNext) after = LeftNormal(Normalized(path_[(i + 1) % n] - path_[i]));
        if (!hasPrevious) before = after;
        if (!hasNext) after = before;
        const Vec2 sum = before + after;
        const float length = sum.Length();
        const Vec2 direction = length > 1e-4f ? sum / length : after;
        const float stretch = 1.f / std::max(Dot(direction, after), 1.f / kMiterLimit);
        miters_[i] = direction * (stretch * outward);
    }
}

void ShapeTessellator::Fill(SDL_Color color, float inset, bool convex, Mesh& out) {
    const int n = static_cast<int>(path_.size());
    if (n < 3) return;
    ComputeMiters(true);
    const SDL_Color clear{color.r, color.g, color.b, 0};
    const int first = static_cast<int>(out.vertices.size());
    // Vertex first + 2i is point i's solid inner copy, first + 2i + 1 its clear outer copy.
    for (int i = 0; i < n; ++i) {
        out.AddVertex(path_[i] - miters_[i] * inset, color);
        out.AddVertex(path_[i] + miters_[i] * kFringe, clear);
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        out.AddQuad(first + 2 * i, first + 2 * j, first + 2 * j + 1, first + 2 * i + 1);
    }
    if (!convex) {
        Triangulate(first, n, out);
        return;
    }
    // Zig-zag across the shape rather than fanning from one corner: software rasterisers (a
    // virtual display has no GPU) are far slower on many slivers meeting in one place.
    for (int left = 0, right = n - 1, turn = 0; right - left >= 2; ++turn) {
        if (turn % 2 == 0) {
            out.AddTriangle(first + 2 * left, first + 2 * (left + 1), first + 2 * right);
            ++left;
        } else {
            out.AddTriangle(first + 2 * left, first + 2 * (right - 1), first + 2 * right);
            --right;
        }
    }
}

void ShapeTessellator::Stroke(SDL_Color color, float centre, float width, bool closed, Mesh& out) {
    if (!closed) ShortenEnds();
    const int n = static_cast<int>(path_.size());
    if (n < (closed ? 3 : 2)) return;
    ComputeMiters(closed);
    const float half = width / 2;
    // Below a pixel the solid middle vanishes and the band fades in and out instead, with as
    // much ink as a band of the true width.
    const bool thin = half < kFringe;
    const float distances[4] = {centre + half + kFringe, thin ? centre : centre + half - kFringe,
                                thin ? centre : centre - half + kFringe, centre - half - kFringe};
    const SDL_Color solid = thin ? ScaledAlpha(color, 2 * half / (half + kFringe)) : color;
    const SDL_Color clear{color.r, color.g, color.b, 0};
    const SDL_Color shades[4] = {clear, solid, solid, clear};
    firstRow_ = static_cast<int>(out.vertices.size());
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 4; ++k) out.AddVertex(path_[i] + miters_[i] * distances[k], shades[k]);
    const auto row = [this](int point, int k) { return firstRow_ + point * 4 + k; };
    const int segments = closed ? n : n - 1;
    for (int s = 0; s < segments; ++s) {
        const int j = (s + 1) % n;
        for (int k = 0; k < 3; ++k) out.AddQuad(row(s, k), row(j, k), row(j, k + 1), row(s, k + 1));
    }
    if (closed) return;
    AddCap(0, Normalized(path_[0] - path_[1]), clear, out);
    AddCap(n - 1, Normalized(path_[n - 1] - path_[n - 2]), clear, out);
}

// Pulls an open path's ends in by half the fringe, so that the fade of the cap is centred on
// the true end as it is on the sides.
void ShapeTessellator::ShortenEnds() {
    const size_t n = path_.size();
    if (n < 2) return;
    const auto pull = [](Vec2& end, Vec2 towards) {
        const Vec2 along = towards - end;
        end += Normalized(along) * std::min(kFringe, along.Length() / 2);
    };
    pull(path_[0], path_[1]);
    pull(path_[n - 1], path_[n - 2]);
}

// Fades the end of a stroke out over one pixel beyond its last point.
void ShapeTessellator::AddCap(int point, Vec2 direction, SDL_Color clear, Mesh& out) const {
    int beyond[4];
    for (int k = 0; k < 4; ++k) {
        const Vec2 at = PositionOf(out.vertices[size_t(firstRow_ + point * 4 + k)]);
        beyond[k] = out.AddVertex(at + direction * (2 * kFringe), clear);
    }
    for (int k = 0; k < 3; ++k) {
        const int a = firstRow_ + point * 4 + k;
        out.AddQuad(a, a + 1, beyond[k + 1], beyond[k]);
    }
}

// Ear clipping over the solid inner copies (vertex first + 2i), for polygons that may be concave.
void ShapeTessellator::Triangulate(int first, int count, Mesh& out) {
    const auto at = [&](int point) { return PositionOf(out.vertices[size_t(first + 2 * point)]); };
    const auto index = [first](int point) { return first + 2 * point; };
    remaining_.resize(size_t(count));
    for (int i = 0; i < count; ++i) remaining_[size_t(i)] = i;
    float twiceArea = 0;
    for (int i = 0; i < count; ++i) twiceArea += Cross(at(i), at((i + 1) % count));
    const float orientation = twiceArea >= 0 ? 1.f : -1.f;
    while (remaining_.size() > 3) {
        const size_t m = remaining_.size();
        bool clipped = false;
        for (size_t r = 0; r < m && !clipped; ++r) {
            const int a = remaining_[(r + m - 1) % m], b = remaining_[r], c = remaining_[(r + 1) % m];
            const float turn = Cross(at(b) - at(a), at(c) - at(b));
            if (std::abs(turn) < 1e-6f) {  // a point on a straight run adds no triangle
                remaining_.erase(remaining_.begin() + std::ptrdiff_t(r));
                clipped = true;
                break;
            }
            if (turn * orientation < 0) continue;
            const bool empty = std::none_of(remaining_.begin(), remaining_.end(), [&](int q) {
                return q != a && q != b && q != c && InTriangle(at(q), at(a), at(b), at(c), orientation);
            });
            if (!empty) continue;
            out.AddTriangle(index(a), index(b), index(c));
            remaining_.erase(remaining_.begin() + std::ptrdiff_t(r));
            clipped = true;
        }
        if (!clipped) break;  // self-crossing outline: what is left is drawn as a fan
    }
    for (size_t i = 1; i + 1 < remaining_.size(); ++i)
        out.AddTriangle(index(remaining_[0]), index(remaining_[i]), index(remaining_[i + 1]));
}

}  // namespace plat
