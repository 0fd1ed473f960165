// Cutting the box a later opaque shape hides out of the triangles drawn before it leaves the same
// pixels outside the box, drawn the same, and none inside it.
#include <gtest/gtest.h>

#include "platform/sdl/FillMeter.h"
#include "platform/sdl/HoleCutter.h"

namespace {

double AreaOf(const plat::Mesh& mesh, eng::Vec2 picture) {
    double area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        area += plat::ClippedArea(mesh.vertices[size_t(mesh.indices[i])].position,
                                  mesh.vertices[size_t(mesh.indices[i + 1])].position,
                                  mesh.vertices[size_t(mesh.indices[i + 2])].position, picture);
    return area;
}

// A 100 px square from (0, 0), drawn as two triangles, its colour fading from left to right.
plat::Mesh Square() {
    plat::Mesh mesh;
    const int a = mesh.AddVertex({0, 0}, {0, 0, 0, 0}), b = mesh.AddVertex({100, 0}, {200, 100, 0, 200});
    const int c = mesh.AddVertex({100, 100}, {200, 100, 0, 200}), d = mesh.AddVertex({0, 100}, {0, 0, 0, 0});
    mesh.AddQuad(a, b, c, d);
    return mesh;
}

TEST(HoleCutter, TheHoleIsLeftOutAndTheRestKeepsItsAreaAndColours) {
    struct HoleCase {
        const char* what;
        plat::PixelBox hole;
        double areaLeft;
    };
    const HoleCase cases[] = {
        {"in the middle", {{20, 30}, {60, 70}}, 10000 - 40 * 40},
        {"across an edge", {{50, -10}, {150, 50}}, 10000 - 50 * 50},
        {"over it all", {{-1, -1}, {101, 101}}, 0},
        {"apart from it", {{120, 0}, {150, 50}}, 10000},
    };
    for (const HoleCase& c : cases) {
        SCOPED_TRACE(c.what);
        plat::Mesh mesh = Square();
        plat::HoleCutter().Cut(mesh, 0, c.hole);
        EXPECT_NEAR(AreaOf(mesh, {200, 200}), c.areaLeft, 1e-3);
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            // No piece reaches into the hole.
            float x = 0, y = 0;
            for (int k = 0; k < 3; ++k) {
                const SDL_Vertex& v = mesh.vertices[size_t(mesh.indices[i + size_t(k)])];
                x += v.position.x / 3, y += v.position.y / 3;
                // Every corner keeps the colour the square had there.
                EXPECT_NEAR(v.color.a, v.position.x * 2, 0.5 + 1e-3);
            }
            EXPECT_FALSE(x > c.hole.low.x && x < c.hole.high.x && y > c.hole.low.y && y < c.hole.high.y);
        }
    }
}

// Two triangles sharing an edge that crosses the hole's side are cut at one and the same point,
// so no seam opens between their pieces.
TEST(HoleCutter, NeighboursAreCutAtTheSamePoints) {
    plat::Mesh mesh = Square();  // its diagonal from (0, 0) to (100, 100) is shared
    plat::HoleCutter().Cut(mesh, 0, {{40, -10}, {150, 60}});
    int onDiagonal = 0;
    for (const SDL_Vertex& v : mesh.vertices)
        if (v.position.x == 40 && v.position.y == 40) ++onDiagonal;
    EXPECT_GE(onDiagonal, 2);  // one for each triangle, at exactly the same place
    EXPECT_NEAR(AreaOf(mesh, {200, 200}), 10000 - 60 * 60, 1e-3);
}

}  // namespace
