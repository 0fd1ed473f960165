// Small curved world shapes as sprites of an atlas: one sprite serves every colour and turn of
// a look, a look is a sprite only once it has lasted a few frames, larger shapes stay triangles,
// a full atlas makes room only now and then, and a match frame drawn from sprites looks as it
// does from triangles.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "match/GameManager.h"
#include "platform/sdl/ShapeCache.h"
#include "scenes/Scenes.h"
#include "tests/sdl/SoftwareCanvas.h"
#include "tests/support/HeadlessRun.h"

namespace {

using eng::ShapeCmd;
using eng::ShapeKind;
using eng::Vec2;
using plat::Mesh;
using plat::ShapeCache;
using plat::ViewMapping;

constexpr Vec2 kScreen{540, 960};

const ShapeCmd kFan{.kind = ShapeKind::Ellipse, .size = {0.36f, 0.5f}, .color = {0.9f, 0.2f, 0.2f, 1}};

// A round look's sprite: an octagon about its ink, as six triangles; an outline's leaves out an
// octagon in its middle, a band of sixteen.
constexpr size_t kSpriteCorners = 8, kRoundSprite = 6 * 3, kHollowSprite = 16 * 3;

// The part of the atlas a queued sprite shows: its texture coordinates' bounds.
std::pair<Vec2, Vec2> CellOf(const Mesh& mesh, size_t firstVertex) {
    Vec2 low{1, 1}, high{0, 0};
    for (size_t v = firstVertex; v < firstVertex + kSpriteCorners; ++v) {
        const SDL_FPoint uv = mesh.vertices[v].tex_coord;
        low = {std::min(low.x, uv.x), std::min(low.y, uv.y)};
        high = {std::max(high.x, uv.x), std::max(high.y, uv.y)};
    }
    return {low, high};
}

class SpriteCache : public ::testing::Test {
protected:
    SpriteCache() : canvas(64, 64), cache(canvas.Renderer()) {}
    // The indices one shape queues; as the retained layer's, unless it is `fleeting`.
    size_t Queue(const ShapeCmd& shape, bool fleeting = false) {
        const size_t before = out.indices.size();
        cache.Add(shape, {}, view, kScreen, out, !fleeting);
        return out.indices.size() - before;
    }
    bool QueuedAsSprite(const ShapeCmd& shape) {
        const long before = cache.SpriteQuads();
        Queue(shape);
        return cache.SpriteQuads() > before;
    }

    sdltest::SoftwareCanvas canvas;
    ShapeCache cache;
    ViewMapping view = ViewMapping::World({0, 0}, 17.1f, kScreen);
    Mesh out;
};

TEST_F(SpriteCache, OneSpriteServesEveryColourAndTurnOfALook) {
    ASSERT_NE(cache.WorldTexture(), nullptr);
    std::set<std::pair<float, float>> cells;
    ShapeCmd fan = kFan;
    for (const float turn : {0.f, 33.f, 90.f, 211.f}) {
        fan.rotation = turn;
        fan.color.g = turn / 360;
        fan.center = {turn / 50, -turn / 70};
        const size_t first = out.vertices.size();
        EXPECT_EQ(Queue(fan), kRoundSprite) << "turned " << turn;
        cells.insert({CellOf(out, first).first.x, CellOf(out, first).first.y});
        // The sprite is centred on the shape, whatever its turn.
        Vec2 middle;
        for (size_t v = first; v < first + kSpriteCorners; ++v)
            middle = middle + Vec2{out.vertices[v].position.x, out.vertices[v].position.y};
        const Vec2 centre = view.ToPixels(fan.center);
        EXPECT_NEAR(middle.x / kSpriteCorners, centre.x, 1e-3f);
        EXPECT_NEAR(middle.y / kSpriteCorners, centre.y, 1e-3f);
        EXPECT_EQ(out.vertices[first].color.g, plat::ToSdlColor(fan.color).g);
        // The cell's top edge runs along the shape's own x axis, turned counter-clockwise.
        const SDL_FPoint a = out.vertices[first].position, b = out.vertices[first + 1].position;
        const Vec2 axis = ViewMapping::AxisX(turn), edge = Vec2{b.x - a.x, b.y - a.y} / Vec2{b.x - a.x, b.y - a.y}.Length();
        EXPECT_NEAR(edge.x, axis.x, 1e-4f) << "turned " << turn;
        EXPECT_NEAR(edge.y, -axis.y, 1e-4f) << "turned " << turn;  // the screen's y runs down
    }
    EXPECT_EQ(cells.size(), 1u);
    EXPECT_EQ(cache.SpriteQuads(), 4);
    // A different size, outline or corner is a sprite of its own.
    ShapeCmd wider = kFan, outlined = kFan;
    wider.size.x = 0.4f;
    outlined.thickness = 0.03f;
    for (const ShapeCmd& other : {wider, outlined}) {
        const size_t first = out.vertices.size();
        EXPECT_EQ(Queue(other), other.thickness > 0 ? kHollowSprite : kRoundSprite);
        cells.insert({CellOf(out, first).first.x, CellOf(out, first).first.y});
    }
    EXPECT_EQ(cells.size(), 3u);
}

TEST_F(SpriteCache, ALookBecomesASpriteOnceMetInAFewFramesAndCommitted) {
    // It settles in the last of these frames, and is drawn into the atlas before the next.
    for (int frame = 1; frame <= ShapeCache::kFramesBeforeSprite; ++frame) {
        cache.BeginFrame();
        EXPECT_GT(Queue(kFan, true), kRoundSprite) << "frame " << frame;
        EXPECT_GT(Queue(kFan, true), kRoundSprite) << "met twice in frame " << frame;
    }
    cache.BeginFrame();
    EXPECT_GT(Queue(kFan, true), kRoundSprite) << "not in the atlas yet";
    cache.CommitSprites();
    EXPECT_EQ(Queue(kFan, true), kRoundSprite);
    // A sprite settled in play waits for the next commit due, a set number of frames after the last.
    ShapeCmd another = kFan;
    another.size.x *= 2;
    for (int frame = 1; frame < ShapeCache::kFramesBetweenCommits; ++frame) {
        cache.BeginFrame();
        cache.CommitSprites();
        EXPECT_GT(Queue(another, true), kRoundSprite) << "frame " << frame;
    }
    cache.BeginFrame();
    cache.CommitSprites();
    EXPECT_EQ(Queue(another, true), kRoundSprite);
    // A shape that grows every frame never settles into a sprite of its own.
    ShapeCmd growing = kFan;
    for (int frame = 0; frame < 30; ++frame) {
        cache.BeginFrame();
        cache.CommitSprites();
        growing.size = growing.size * 1.05f;
        EXPECT_GT(Queue(growing, true), kRoundSprite) << "frame " << frame;
    }
    EXPECT_EQ(cache.SpriteQuads(), 2);
}

TEST_F(SpriteCache, LargeShapesAndShapesDrawnFromPointsStayTriangles) {
    const ShapeCmd board{.kind = ShapeKind::RoundedRect, .size = {12, 0.8f}, .color = {1, 1, 1, 1}, .corner = 0.1f};
    EXPECT_GT(Queue(board), 6u);
    const std::vector<Vec2> points{{0, 0}, {1, 0.3f}};
    ShapeCmd line{.kind = ShapeKind::Line, .color = {1, 1, 1, 1}, .thickness = 0.1f, .pointCount = 2};
    const size_t before = out.indices.size();
    cache.Add(line, points, view, kScreen, out);
    EXPECT_GT(out.indices.size() - before, 6u);
    EXPECT_EQ(cache.SpriteQuads(), 0);
    // A clear shape queues nothing either way.
    ShapeCmd clear = kFan;
    clear.color.a = 0;
    EXPECT_EQ(Queue(clear), 0u);
}

TEST_F(SpriteCache, AFullAtlasDrawsTheRestAsTrianglesAndMakesRoomOnlyNowAndThen) {
    // Outlines of ever new widths and thicknesses, a pixel apart, until the atlas has no room for one more.
    const float pixel = 1 / view.Scale();
    ShapeCmd look = kFan;
    int looks = 0;
    const auto fill = [&] {
        for (float width = 60; width < ShapeCache::kLargestSprite - 10; width *= 1.05f)
            for (int thickness = 1; thickness <= 12; ++thickness) {
                look.size = {width * pixel, width * pixel};
                look.thickness = static_cast<float>(thickness) * pixel;
                if (!QueuedAsSprite(look)) return true;
                ++looks;
            }
        return false;
    };
    ASSERT_TRUE(fill());
    ASSERT_GT(looks, 100) << "an atlas holds a crowd's worth of looks";
    const uint32_t generation = cache.SpriteGeneration();
    for (int frame = 1; frame < ShapeCache::kFramesBetweenResets; ++frame) {
        cache.BeginFrame();
        EXPECT_FALSE(QueuedAsSprite(look)) << "frame " << frame;
    }
    EXPECT_EQ(cache.SpriteGeneration(), generation);
    cache.BeginFrame();
    EXPECT_NE(cache.SpriteGeneration(), generation);
    EXPECT_TRUE(QueuedAsSprite(look));
}

// Each RGB channel averaged over the 3 × 3 pixels round it (edges left out), so an edge drawn
// half a pixel aside barely counts while a shape in the wrong place, colour or turn still does.
std::vector<int> Softened(const std::vector<uint8_t>& rgb, int width, int height) {
    std::vector<int> out(rgb.size(), 0);
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) sum += rgb[(size_t((y + dy) * width + x + dx)) * 3 + c];
                out[size_t(y * width + x) * 3 + c] = sum / 9;
            }
    return out;
}

// The share of colour channels that differ by more than `tolerance`.
double ShareApart(const std::vector<int>& a, const std::vector<int>& b, int tolerance) {
    size_t apart = 0;
    for (size_t i = 0; i < a.size(); ++i) apart += std::abs(a[i] - b[i]) > tolerance;
    return double(apart) / double(a.size());
}

// A frame of the real match scene at kick-off, drawn both ways on the software renderer.
TEST(SpriteDrawing, AMatchFrameFromSpritesLooksAsItDoesFromTriangles) {
    ASSERT_NE(texttest::ShippedFont(), nullptr);
    constexpr int kWidth = 270, kHeight = 480;
    testsupport::HeadlessRun run(kWidth, kHeight);
    tryvaro::ResetRecords();
    eng::Random::Shared().Seed(3);
    tryvaro::RegisterScenes(run.engine);
    tryvaro::StartRun(run.engine, {});
    run.engine.LoadSceneNow("level");
    run.Seconds(1);
    sdltest::SoftwareCanvas sprites(kWidth, kHeight, plat::WorldShapes::Sprites), triangles(kWidth, kHeight);
    sprites.Draw(run.engine.Frame());
    EXPECT_GT(sprites.Drawer().SpriteQuads(), 300) << "the kept layer's crowd and stands are sprites at once";
    const std::vector<uint8_t> fromSprites = sprites.DrawSettled(run.engine.Frame());
    const std::vector<uint8_t> fromTriangles = triangles.Draw(run.engine.Frame());
    const long lastFrameQuads = sprites.Drawer().SpriteQuads();
    sprites.Draw(run.engine.Frame());
    EXPECT_GT(sprites.Drawer().SpriteQuads() - lastFrameQuads, 150) << "the runners are sprites in every frame";
    EXPECT_EQ(triangles.Drawer().SpriteQuads(), 0);
    // This renderer samples the atlas unfiltered, so edges may move by up to half a pixel.
    const std::vector<int> a = Softened(fromSprites, kWidth, kHeight), b = Softened(fromTriangles, kWidth, kHeight);
    // Drawn right, about 0.5% and 3% of channels are this far apart; sprites in white, or read
    // from cells 5% off, give 4-12% and 10-18%.
    EXPECT_LT(ShareApart(a, b, 48), 0.012);
    EXPECT_LT(ShareApart(a, b, 24), 0.06);
    tryvaro::ResetRecords();
}

}  // namespace

// A ring's sprite (or an outline's) leaves out its clear middle as well as its cell's corners:
// it fills less than the disc it rings, and looks as the ring drawn from triangles does.
struct HollowCase {
    const char* name;
    ShapeCmd shape;
};
void PrintTo(const HollowCase& c, std::ostream* out) { *out << c.name; }

class HollowSprite : public ::testing::TestWithParam<HollowCase> {};

TEST_P(HollowSprite, FillsLessThanItsDiscAndLooksAsItDoesFromTriangles) {
    constexpr int kSide = 160;
    eng::DrawList list;
    list.screenSize = {kSide, kSide};
    list.cameraSize = 1;  // 80 pixels a world unit
    list.clearColor = {0.2f, 0.5f, 0.2f, 1};
    eng::NewWorldShape(list.world, 0) = GetParam().shape;
    sdltest::SoftwareCanvas sprites(kSide, kSide, plat::WorldShapes::Sprites), triangles(kSide, kSide);
    sprites.Drawer().CountFills(true);
    const std::vector<uint8_t> fromSprites = sprites.DrawSettled(list);
    ASSERT_GT(sprites.Drawer().SpriteQuads(), 0) << "drawn as a sprite";
    const Vec2 size = GetParam().shape.size * 80.f;
    const double disc = 3.14159265 / 4 * size.x * size.y / (kSide * kSide);
    EXPECT_LT(sprites.Drawer().LastFills(), disc);
    const std::vector<int> a = Softened(fromSprites, kSide, kSide), b = Softened(triangles.Draw(list), kSide, kSide);
    // Unfiltered sampling moves edges by up to half a pixel; a hole cut into the band gives far more.
    EXPECT_LT(ShareApart(a, b, 48), 0.025);
}

INSTANTIATE_TEST_SUITE_P(
    RingsAndOutlines, HollowSprite,
    ::testing::Values(HollowCase{"Ring", {.kind = ShapeKind::Ring, .size = {1.5f, 1.5f}, .color = {1, 0.85f, 0.25f, 0.95f},
                                          .thickness = 0.08f}},
                      HollowCase{"HairlineRing", {.kind = ShapeKind::Ring, .size = {1.2f, 1.2f}, .color = {1, 1, 1, 1}}},
                      HollowCase{"OutlinedEllipse", {.kind = ShapeKind::Ellipse, .size = {1.36f, 0.78f},
                                                     .color = {0.03f, 0.04f, 0.06f, 0.55f}, .thickness = 0.1f}}),
    [](const auto& info) { return std::string(info.param.name); });

// A rounded rectangle's sprite covers its ink, the fade past its sides and the texel filtering
// reads beyond that: its corners' arcs never reach past its sides.
TEST(SpriteDrawing, ARoundedRectanglesSpriteFillsItsInkAndTheFadeRoundIt) {
    constexpr int kSide = 160;
    eng::DrawList list;
    list.screenSize = {kSide, kSide};
    list.cameraSize = 1;  // 80 pixels a world unit
    const Vec2 size{1.2f, 0.8f};
    eng::NewWorldShape(list.world, 0) = {.kind = ShapeKind::RoundedRect, .size = size, .color = {1, 1, 1, 0.04f}, .corner = 0.1f};
    sdltest::SoftwareCanvas sprites(kSide, kSide, plat::WorldShapes::Sprites);
    sprites.Drawer().CountFills(true);
    sprites.DrawSettled(list);
    ASSERT_GT(sprites.Drawer().SpriteQuads(), 0) << "drawn as a sprite";
    constexpr float kFadeAndFilter = 2 * (0.5f + 1);
    const Vec2 covered = size * 80.f + Vec2{kFadeAndFilter, kFadeAndFilter};
    EXPECT_LE(sprites.Drawer().LastFills(), covered.x * covered.y / (kSide * kSide) + 1e-4);
}

// A large disc's polygon has many segments, whose corners are pushed out to the curve's area by
// far less than a coarse one's: its sprite's octagon hugs it as closely.
TEST(SpriteDrawing, ALargeDiscsSpriteFillsLittleMoreThanTheOctagonRoundItsInk) {
    constexpr int kSide = 160;
    eng::DrawList list;
    list.screenSize = {kSide, kSide};
    list.cameraSize = 1;  // 80 pixels a world unit
    eng::NewWorldShape(list.world, 0) = {.kind = ShapeKind::Circle, .size = {1.25f, 1.25f}, .color = {0, 0, 0, 0.2f}};
    sdltest::SoftwareCanvas sprites(kSide, kSide, plat::WorldShapes::Sprites);
    sprites.Drawer().CountFills(true);
    sprites.DrawSettled(list);
    ASSERT_GT(sprites.Drawer().SpriteQuads(), 0) << "drawn as a sprite";
    // Its 50 pixel radius pushed out by 2%, with the fade and the texel filtering reads round it.
    constexpr double kReach = 50 * 1.02 + 0.6 + 1, kOctagonPerSquareReach = 8 * 0.41421356;
    EXPECT_LE(sprites.Drawer().LastFills(), kOctagonPerSquareReach * kReach * kReach / (kSide * kSide));
}
