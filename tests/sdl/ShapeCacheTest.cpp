// The shape cache: a curved shape seen before is copied into place, to the bit what tessellating
// it afresh gives, and nothing kept outlives the camera size or screen it was made for.
#include "platform/sdl/ShapeCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using eng::ShapeCmd;
using eng::ShapeKind;
using eng::Vec2;
using plat::Mesh;
using plat::ShapeCache;
using plat::ViewMapping;

constexpr Vec2 kCacheScreen{540, 960};

bool SameBits(const Mesh& a, const Mesh& b) {
    return a.indices == b.indices && a.vertices.size() == b.vertices.size() &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(SDL_Vertex)) == 0;
}

// A fan, a ring, a board with rounded corners and a turned ellipse: every curved kind.
std::vector<ShapeCmd> Looks() {
    return {{.kind = ShapeKind::Ellipse, .size = {0.36f, 0.5f}, .color = {0.9f, 0.2f, 0.2f, 1}},
            {.kind = ShapeKind::Ring, .size = {0.24f, 0.24f}, .color = {0.2f, 0.2f, 0.22f, 1}, .thickness = 0.05f},
            {.kind = ShapeKind::RoundedRect, .size = {2.3f, 0.26f}, .color = {1, 0.8f, 0.2f, 1}, .corner = 0.08f},
            {.kind = ShapeKind::Ellipse, .size = {1.2f, 0.4f}, .rotation = 33, .color = {0, 0, 0, 0.3f}},
            {.kind = ShapeKind::Circle, .size = {0.1f, 0.1f}, .color = {0.85f, 0.66f, 0.5f, 1}}};
}

// Each look drawn at several places through one cache, against a new cache for every shape.
TEST(ShapeCache, CopiesInPlaceWhatTessellatingAfreshGives) {
    const ViewMapping view = ViewMapping::World({0, 0}, 17.1f, kCacheScreen);
    const Vec2 places[] = {{0, 0}, {9.15f, -12.3f}, {-9.37f, 13.01f}, {0.001f, 4.5f}};
    ShapeCache cache;
    Mesh cached, fresh;
    for (const Vec2 at : places)
        for (ShapeCmd shape : Looks()) {
            shape.center = at;
            cache.Add(shape, {}, view, kCacheScreen, cached);
            ShapeCache once;
            once.Add(shape, {}, view, kCacheScreen, fresh);
        }
    EXPECT_TRUE(SameBits(cached, fresh));
    EXPECT_EQ(cache.Hits(), static_cast<long>(Looks().size() * (std::size(places) - 1)));
}

TEST(ShapeCache, ADifferentLookIsNotTakenForAKeptOne) {
    const ViewMapping view = ViewMapping::World({0, 0}, 17.1f, kCacheScreen);
    const ShapeCmd base = Looks()[0];
    ShapeCmd recoloured = base, resized = base, turned = base, outlined = base;
    recoloured.color.g = 0.21f;
    resized.size.y = 0.51f;
    turned.rotation = 1;
    outlined.thickness = 0.02f;
    for (const ShapeCmd& other : {recoloured, resized, turned, outlined}) {
        ShapeCache cache;
        Mesh first, cached, fresh;
        cache.Add(base, {}, view, kCacheScreen, first);
        cache.Add(other, {}, view, kCacheScreen, cached);
        ShapeCache().Add(other, {}, view, kCacheScreen, fresh);
        EXPECT_EQ(cache.Hits(), 0);
        EXPECT_TRUE(SameBits(cached, fresh));
    }
}

TEST(ShapeCache, ForgetsWhatItKeptWhenTheCameraSizeOrTheScreenChanges) {
    const ShapeCmd fan = Looks()[0];
    struct View {
        float cameraSize;
        Vec2 screen;
    };
    for (const View& next : {View{12, kCacheScreen}, View{17.1f, {1080, 1920}}}) {
        ShapeCache cache;
        Mesh before, cached, fresh;
        cache.Add(fan, {}, ViewMapping::World({0, 0}, 17.1f, kCacheScreen), kCacheScreen, before);
        const ViewMapping changed = ViewMapping::World({0, 0}, next.cameraSize, next.screen);
        cache.Add(fan, {}, changed, next.screen, cached);
        ShapeCache().Add(fan, {}, changed, next.screen, fresh);
        EXPECT_EQ(cache.Hits(), 0);
        EXPECT_TRUE(SameBits(cached, fresh));
    }
}

}  // namespace
