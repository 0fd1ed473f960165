// A batch's triangles are drawn in runs, in their order: opaque solids unblended and untextured,
// translucent solids blended, sampled triangles with the texture; runs too small for a draw call of
// their own go with the run before them when it draws them the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/BlendRuns.h"

namespace {

using plat::BlendRuns;
using Kind = BlendRuns::Kind;

constexpr float kPicture = 100;  // a square picture this many pixels a side

// One square of the batch: its side in pixels, its alpha and whether it samples the texture.
struct Square {
    float side;
    uint8_t alpha;
    bool sampled;
};

plat::Mesh MeshOf(const std::vector<Square>& squares) {
    plat::Mesh mesh;
    for (const Square& s : squares) {
        const SDL_Color color{200, 100, 50, s.alpha};
        const eng::Vec2 uv = s.sampled ? eng::Vec2{0.5f, 0.5f} : eng::Vec2{};
        const int a = mesh.AddVertex({0, 0}, color, uv), b = mesh.AddVertex({s.side, 0}, color, uv);
        const int c = mesh.AddVertex({s.side, s.side}, color, uv), d = mesh.AddVertex({0, s.side}, color, uv);
        mesh.AddQuad(a, b, c, d);
    }
    return mesh;
}

struct RunCase {
    const char* what;
    bool textured;
    std::vector<Square> squares;
    std::vector<Kind> runs;  // each run's kind, in order; every run follows on from the one before
};

TEST(BlendRuns, EachRunIsDrawnAsCheaplyAsItsTrianglesAllow) {
    const float large = kPicture * 0.5f, small = kPicture * 0.05f;
    const RunCase cases[] = {
        {"an untextured opaque square", false, {{large, 255, false}}, {Kind::Opaque}},
        {"an untextured translucent square", false, {{large, 128, false}}, {Kind::Blended}},
        {"a small opaque square after a translucent one goes with it", false,
         {{large, 128, false}, {small, 255, false}},
         {Kind::Blended}},
        {"a large opaque square between translucent ones", false,
         {{small, 128, false}, {large, 255, false}, {small, 128, false}},
         {Kind::Blended, Kind::Opaque, Kind::Blended}},
        {"a small translucent square after an opaque one is blended", false,
         {{large, 255, false}, {small, 128, false}},
         {Kind::Opaque, Kind::Blended}},
        {"sprites", true, {{large, 255, true}}, {Kind::Sampled}},
        {"a solid taking the texture's corner, opaque and large, between sprites", true,
         {{small, 255, true}, {large, 255, false}, {small, 255, true}},
         {Kind::Sampled, Kind::Opaque, Kind::Sampled}},
        {"a translucent solid among sprites stays with them", true,
         {{small, 255, true}, {large, 128, false}},
         {Kind::Sampled}},
        {"an opaque solid among sprites too small for a call of its own", true,
         {{small, 255, true}, {small, 255, false}, {small, 255, true}},
         {Kind::Sampled}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        const plat::Mesh mesh = MeshOf(c.squares);
        BlendRuns splitter;
        const auto runs = splitter.Split(mesh, c.textured, double(kPicture) * kPicture);
        ASSERT_EQ(runs.size(), c.runs.size());
        size_t next = 0;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].kind, c.runs[i]) << "run " << i;
            EXPECT_EQ(runs[i].firstIndex, next);
            next += runs[i].indexCount;
        }
        EXPECT_EQ(next, mesh.indices.size());
    }
}

}  // namespace
