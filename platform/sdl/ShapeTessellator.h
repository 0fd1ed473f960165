// Turns the draw list's shapes into anti-aliased triangles in drawable pixels.
#pragma once

#include <span>
#include <vector>

#include "engine/DrawList.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/ViewMapping.h"

namespace plat {

// Every edge gets a one-pixel fringe that fades to transparent, centred on the true edge, so
// shapes look smooth without multisampling. Outlines lie inside their shape (a button's border
// never grows the button); lines are centred on their points. Curves get as many segments as
// keep them within half a pixel of the true curve at the size they are drawn: the edge's one-pixel
// fade hides a smaller error, and every segment more is queued again each frame.
class ShapeTessellator {
public:
    static constexpr float kCurveTolerancePixels = 0.5f;
    static constexpr int kMinSegments = 8;
    static constexpr int kMaxSegments = 256;
    // Sharper corners than this (as a multiple of the half width) are cut flat.
    static constexpr float kMiterLimit = 4.f;
    static constexpr float kHairline = 1.f;  // width of a line or ring given no thickness, in pixels

    // `points` are the list's shared polygon and line points.
    void Add(const eng::ShapeCmd& shape, std::span<const eng::Vec2> points, const ViewMapping& view, Mesh& out);

    // Segments of a full circle of this pixel radius (a multiple of four).
    static int SegmentsFor(float radiusPixels);

private:
    void BuildOutline(const eng::ShapeCmd& shape, const ViewMapping& view);
    void AddEllipse(eng::Vec2 center, eng::Vec2 axisX, eng::Vec2 axisY, const ViewMapping& view);
    void AddRoundedRect(const eng::ShapeCmd& shape, eng::Vec2 axisX, eng::Vec2 axisY, const ViewMapping& view);
    void BuildPointPath(const eng::ShapeCmd& shape, std::span<const eng::Vec2> points, const ViewMapping& view);
    void RemoveDuplicates(bool closed);

    void Fill(SDL_Color color, float inset, bool convex, Mesh& out);
    // A band of `width` pixels whose middle runs `centre` pixels outside the path.
    void Stroke(SDL_Color color, float centre, float width, bool closed, Mesh& out);
    void ComputeMiters(bool closed);
    void ShortenEnds();
    void AddCap(int point, eng::Vec2 direction, SDL_Color clear, Mesh& out) const;
    void Triangulate(int first, int count, Mesh& out);

    std::vector<eng::Vec2> path_;     // in pixels
    std::vector<eng::Vec2> miters_;   // per path point: offset per pixel of distance outwards
    std::vector<int> remaining_;      // scratch for ear clipping
    int firstRow_ = 0;                // first vertex of the stroke being built
};

}  // namespace plat
