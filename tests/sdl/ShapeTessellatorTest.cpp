/*
 * Checks the triangles the tessellator makes by measuring the mesh itself, with nothing drawn. A
 * shape command goes through a new tessellator into a mesh, which is then judged by its ink (area
 * times alpha), by how far its vertices reach, or by its indices. Most cases use the screen
 * mapping, where one unit is one pixel, so expected values are plain geometry in pixels. Shapes
 * without listed points share one centre, (200, 150), which the distance checks repeat as literals
 * and must follow if it moves.
 */
#include "platform/sdl/ShapeTessellator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using eng::ShapeCmd;
using eng::ShapeKind;
using eng::Vec2;
using plat::Mesh;
using plat::ShapeTessellator;
using plat::ViewMapping;

constexpr float kPi = std::numbers::pi_v<float>;

Vec2 At(const SDL_Vertex& v) { return {v.position.x, v.position.y}; }

// The ink a mesh puts down: each triangle's area times its mean alpha (alpha is interpolated
// linearly, so this is exact). Overlapping triangles count twice, as they would blend twice.
float Ink(const Mesh& mesh) {
    float ink = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const SDL_Vertex& a = mesh.vertices[size_t(mesh.indices[i])];
        const SDL_Vertex& b = mesh.vertices[size_t(mesh.indices[i + 1])];
        const SDL_Vertex& c = mesh.vertices[size_t(mesh.indices[i + 2])];
        const Vec2 ab = At(b) - At(a), ac = At(c) - At(a);
        // Half the cross product of two sides; the absolute value makes triangles of either
        // winding count as positive.
        const float area = std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
        // The sum over 3 is the mean alpha and 255 scales it to 0..1: a triangle of area 3 with
        // alphas 255, 255 and 0 adds 2.
        ink += area * (a.color.a + b.color.a + c.color.a) / (3 * 255.f);
    }
    return ink;
}

// The curve's polygon straddles the true curve, within the tolerance either way.
void ExpectFringeEdge(float measured, float trueEdge) {
    EXPECT_GE(measured, trueEdge + 0.5f);
    EXPECT_LE(measured, trueEdge + 0.5f + ShapeTessellator::kCurveTolerancePixels);
}

// Looking at vertices is enough, as the farthest point of a triangle is always one of its corners.
// An empty mesh gives 0.
float FarthestFrom(const Mesh& mesh, Vec2 centre) {
    float farthest = 0;
    for (const SDL_Vertex& v : mesh.vertices) farthest = std::max(farthest, (At(v) - centre).Length());
    return farthest;
}

// `size` is the full width and height, so a circle of {100, 100} has a radius of 50. Rotation and
// point count keep their defaults for the caller to set.
ShapeCmd Shape(ShapeKind kind, Vec2 size, float thickness = 0, float corner = 0) {
    ShapeCmd shape;
    shape.kind = kind;
    shape.center = {200, 150};
    shape.size = size;
    shape.thickness = thickness;
    shape.corner = corner;
    shape.color = eng::Color::White();
    return shape;
}

// Runs one shape through a tessellator of its own, so nothing carries over from an earlier shape.
// The constructor body must read the member `points`, because the parameter has been moved from by
// then.
struct Tessellated {
    Mesh mesh;
    std::vector<Vec2> points;

    explicit Tessellated(const ShapeCmd& shape, std::vector<Vec2> listPoints = {},
                         ViewMapping view = ViewMapping::Screen())
        : points(std::move(listPoints)) {
        ShapeTessellator tessellator;
        tessellator.Add(shape, points, view, mesh);
    }
};

// `count` must equal the length of the list handed to Tessellated. Listed points are positions in
// their own right, not offsets from the centre: the square in PolygonOutlineLiesInside is expected
// near 0 to 50, not near 200.
ShapeCmd WithPoints(ShapeKind kind, size_t count, float thickness = 0) {
    ShapeCmd shape = Shape(kind, {1, 1}, thickness);
    shape.pointCount = static_cast<uint32_t>(count);
    return shape;
}

struct InkCase {
    std::string name;
    ShapeCmd shape;
    float expected;  // the true area, in square pixels
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of InkCase;
// failures then show the case's name.
void PrintTo(const InkCase& c, std::ostream* out) { *out << c.name; }

class ShapeInk : public testing::TestWithParam<InkCase> {};

// The fade across each edge is centred on it, so a shape puts down as much ink as its true area:
// a fringe on the wrong side, a doubled core or a wrong miter all show up here.
TEST_P(ShapeInk, MatchesTrueArea) {
    const InkCase& c = GetParam();
    const Tessellated t(c.shape);
    EXPECT_NEAR(Ink(t.mesh), c.expected, c.expected * 0.01f + 1.f);
}

// A rounded corner of radius r cuts (4 - π)r² from the rectangle over all four corners. The pill
// asks for a radius of 30 but gets 20, half its height. An outline lies inside the edge, so a
// 4-pixel one leaves a hole of 92 × 32. Thickness 0 on a ring or line means one pixel wide, yet
// 0.25 keeps a quarter of that ink. The names become test names, so they must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeInk,
    testing::Values(InkCase{"FilledCircle", Shape(ShapeKind::Circle, {100, 100}), kPi * 50 * 50},
                    InkCase{"SmallCircle", Shape(ShapeKind::Circle, {6, 6}), kPi * 3 * 3},
                    InkCase{"Ellipse", Shape(ShapeKind::Ellipse, {120, 40}), kPi * 60 * 20},
                    InkCase{"Rectangle", Shape(ShapeKind::RoundedRect, {100, 40}), 100 * 40},
                    InkCase{"RoundedRect", Shape(ShapeKind::RoundedRect, {100, 40}, 0, 10),
                            100 * 40 - (4 - kPi) * 10 * 10},
                    InkCase{"Pill", Shape(ShapeKind::RoundedRect, {100, 40}, 0, 30),
                            100 * 40 - (4 - kPi) * 20 * 20},
                    InkCase{"CircleOutline", Shape(ShapeKind::Circle, {100, 100}, 6),
                            kPi * (50 * 50 - 44 * 44)},
                    InkCase{"Ring", Shape(ShapeKind::Ring, {80, 80}, 10), kPi * (40 * 40 - 30 * 30)},
                    InkCase{"HairlineRing", Shape(ShapeKind::Ring, {80, 80}), kPi * (40 * 40 - 39 * 39)},
                    InkCase{"RectOutline", Shape(ShapeKind::RoundedRect, {100, 40}, 4), 100 * 40 - 92 * 32},
                    InkCase{"ThinRectOutline", Shape(ShapeKind::RoundedRect, {100, 40}, 0.4f),
                            100 * 40 - 99.2f * 39.2f},
                    InkCase{"Line", Shape(ShapeKind::Line, {100, 0}, 8), 100 * 8},
                    InkCase{"HairLine", Shape(ShapeKind::Line, {100, 0}), 100 * 1},
                    InkCase{"SubPixelLine", Shape(ShapeKind::Line, {100, 0}, 0.25f), 100 * 0.25f}),
    [](const testing::TestParamInfo<InkCase>& info) { return info.param.name; });

TEST(ShapeTessellator, FringeReachesHalfAPixelBeyondTheEdgeAndNoFurther) {
    const Tessellated t(Shape(ShapeKind::Circle, {100, 100}));
    ExpectFringeEdge(FarthestFrom(t.mesh, {200, 150}), 50);
}

TEST(ShapeTessellator, EveryIndexNamesAVertex) {
    for (ShapeKind kind : {ShapeKind::Circle, ShapeKind::Ellipse, ShapeKind::RoundedRect, ShapeKind::Ring,
                           ShapeKind::Line}) {
        for (float thickness : {0.f, 3.f}) {
            const Tessellated t(Shape(kind, {60, 30}, thickness, 5));
            ASSERT_FALSE(t.mesh.indices.empty()) << int(kind);
            EXPECT_EQ(t.mesh.indices.size() % 3, 0u);
            // The cast turns a negative index into a huge number, so this one comparison catches
            // both ends of the range.
            for (int index : t.mesh.indices) ASSERT_LT(size_t(index), t.mesh.vertices.size());
        }
    }
}

TEST(ShapeTessellator, ClearShapesAddNothing) {
    ShapeCmd shape = Shape(ShapeKind::Circle, {50, 50});
    shape.color.a = 0;
    EXPECT_TRUE(Tessellated(shape).mesh.Empty());
}

TEST(ShapeTessellator, RotationTurnsTheShapeButKeepsItsArea) {
    ShapeCmd shape = Shape(ShapeKind::Ellipse, {120, 40});
    shape.rotation = 90;
    const Tessellated t(shape);
    EXPECT_NEAR(Ink(t.mesh), kPi * 60 * 20, 30);
    // The two axes are measured apart because the farthest distance from the centre would be the
    // same at any angle. After a quarter turn the half width of 60 stands upright and the 20 lies
    // across.
    float tallest = 0, widest = 0;
    for (const SDL_Vertex& v : t.mesh.vertices) {
        tallest = std::max(tallest, std::abs(v.position.y - 150));
        widest = std::max(widest, std::abs(v.position.x - 200));
    }
    ExpectFringeEdge(tallest, 60);
    ExpectFringeEdge(widest, 20);
}

// An L shape in both windings: the concave corner must not be filled over.
TEST(ShapeTessellator, ConcavePolygonsFillOnlyTheirInside) {
    std::vector<Vec2> shapeL{{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}};
    for (bool reversed : {false, true}) {
        // Reversing changes the list in place, so the plain winding has to run first.
        if (reversed) std::reverse(shapeL.begin(), shapeL.end());
        const Tessellated t(WithPoints(ShapeKind::Polygon, shapeL.size()), shapeL);
        // The area is 2000. Filling straight across the notch from (60, 20) to (20, 60) would add
        // 800, far beyond the margin of 12.
        EXPECT_NEAR(Ink(t.mesh), 60 * 20 + 20 * 40, 12) << reversed;
    }
}

TEST(ShapeTessellator, PolygonOutlineLiesInside) {
    const std::vector<Vec2> square{{0, 0}, {50, 0}, {50, 50}, {0, 50}};
    const Tessellated t(WithPoints(ShapeKind::Polygon, square.size(), 5), square);
    EXPECT_NEAR(Ink(t.mesh), 50 * 50 - 40 * 40, 10);
    for (const SDL_Vertex& v : t.mesh.vertices) {
        // Half a pixel of fringe and a little slack. An outline centred on the edge would reach
        // about 3 pixels out.
        EXPECT_GE(v.position.x, -0.6f);
        EXPECT_LE(v.position.x, 50.6f);
    }
}

TEST(ShapeTessellator, PolylineCoversEachSegment) {
    const std::vector<Vec2> zigzag{{0, 0}, {100, 0}, {100, 100}};
    // Along the outer side one leg is 102 long and the other then adds 98, which comes to 200 × 4.
    const Tessellated t(WithPoints(ShapeKind::Line, zigzag.size(), 4), zigzag);
    // Two 100-pixel legs of width 4 sharing a mitred corner.
    EXPECT_NEAR(Ink(t.mesh), 200 * 4, 12);
}

TEST(ShapeTessellator, RepeatedPointsAreHarmless) {
    // Repeats at the start, in the middle and from last to first make edges of no length, which
    // have no direction to take a normal from. What is left is a right triangle with sides of 40.
    const std::vector<Vec2> points{{0, 0}, {0, 0}, {40, 0}, {40, 0}, {40, 40}, {0, 0}};
    const Tessellated filled(WithPoints(ShapeKind::Polygon, points.size()), points);
    EXPECT_NEAR(Ink(filled.mesh), 40 * 40 / 2, 8);
    for (const SDL_Vertex& v : filled.mesh.vertices)
        ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
}

TEST(ShapeTessellator, WorldShapesAreMeasuredInPixels) {
    // Camera: 5 units up from the middle over 1000 pixels, so 100 pixels per unit.
    const ViewMapping world = ViewMapping::World({0, 0}, 5, {500, 1000});
    ShapeCmd shape = Shape(ShapeKind::Circle, {1, 1}, 0.1f);
    shape.center = {1, 2};
    const Tessellated t(shape, {}, world);
    // (1, 2) lands at 250 + 100 across and 500 - 200 down. The radius is 50 pixels and the outline
    // 10, while the fringe stays half a pixel, not half a unit.
    ExpectFringeEdge(FarthestFrom(t.mesh, {350, 300}), 50);
    EXPECT_NEAR(Ink(t.mesh), kPi * (50 * 50 - 40 * 40), 30);
}

TEST(ShapeTessellator, SegmentCountsFollowTheDrawnSize) {
    int previous = 0;
    // Kept in rising order, since each count is compared with the one before.
    for (float radius : {0.1f, 2.f, 10.f, 50.f, 200.f, 1000.f, 1e6f}) {
        const int segments = ShapeTessellator::SegmentsFor(radius);
        EXPECT_EQ(segments % 4, 0) << radius;
        EXPECT_GE(segments, previous) << radius;
        EXPECT_GE(segments, ShapeTessellator::kMinSegments);
        EXPECT_LE(segments, ShapeTessellator::kMaxSegments);
        previous = segments;
        // At the cap the count can no longer grow with the radius, so the tolerance is not
        // promised there.
        if (segments == ShapeTessellator::kMaxSegments) continue;
        // The gap between each chord and the arc stays within the tolerance.
        const float sagitta = radius * (1 - std::cos(kPi / float(segments)));
        EXPECT_LE(sagitta, ShapeTessellator::kCurveTolerancePixels + 1e-4f) << radius;
    }
}

}  // namespace
