// Cloth banners: their layout on the pole, gravity, gusts along the random acceleration, and drawing.
#include "engine/Cloth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/FrameStepping.h"

namespace {

constexpr int kOrder = 66;

class ClothTest : public testing::Test {
protected:
    ClothTest() : object(engine.CreateObject("cloth1")), cloth(object.AddComponent<eng::Cloth>()) {
        platform.showsFrames = true;  // a banner moves only where frames are shown
        cloth.sortingOrder = kOrder;
        cloth.useGravity = false;
    }

    void Seconds(float seconds) { testsupport::StepFrames(platform, engine, testsupport::FramesIn(seconds)); }
    // Where the free end points, in degrees below the cloth's +x (negative: above it).
    float DroopDegrees() const {
        const eng::Vec3 end = cloth.FreeEndCentre();
        return -std::atan2(end.y, end.x) * 180.f / 3.14159265f;
    }

    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
    eng::GameObject& object;
    eng::Cloth& cloth;
};

TEST_F(ClothTest, TheBannerStartsFlatOutFromItsPole) {
    Seconds(0.02f);
    EXPECT_EQ(cloth.Point(0, 0), eng::Vec3(0, 0.25f, 0));
    EXPECT_EQ(cloth.Point(0, 4), eng::Vec3(0, -0.25f, 0));
    EXPECT_NEAR(cloth.FreeEndCentre().x, 0.8f, 1e-5f);
    EXPECT_NEAR(cloth.FreeEndCentre().y, 0, 1e-5f);
}

TEST_F(ClothTest, WithNothingPushingItTheBannerStaysAsItIs) {
    Seconds(2);
    EXPECT_NEAR(cloth.FreeEndCentre().x, 0.8f, 1e-4f);
    EXPECT_NEAR(cloth.FreeEndCentre().y, 0, 1e-4f);
}

TEST_F(ClothTest, UnderGravityItHangsDownThePole) {
    cloth.useGravity = true;
    Seconds(4);
    EXPECT_GT(DroopDegrees(), 70);
    EXPECT_LT(cloth.FreeEndCentre().y, -0.5f);
}

TEST_F(ClothTest, ThePoleEdgeNeverMoves) {
    cloth.useGravity = true;
    cloth.randomAcceleration = {8, -8, 3};
    Seconds(1);
    for (int row = 0; row < cloth.rows; ++row) {
        EXPECT_EQ(cloth.Point(0, row).x, 0);
        EXPECT_FLOAT_EQ(cloth.Point(0, row).y, 0.25f - 0.125f * row);
    }
}

TEST_F(ClothTest, GustsBlowTheBannerTheirWayAndHarderGustsFurther) {
    struct Case {
        float windY;
        float minDegrees, maxDegrees;
    };
    // A steady breeze out from the pole meets the wind along the pitch.
    const Case cases[] = {{-10, 50, 85}, {-5, 30, 65}, {5, -65, -30}, {10, -85, -50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windY);
        eng::HeadlessPlatform ownPlatform;
    ownPlatform.showsFrames = true;
        ownPlatform.showsFrames = true;
        eng::Engine own(ownPlatform);
        auto& banner = own.CreateObject("banner").AddComponent<eng::Cloth>();
        banner.useGravity = false;
        banner.randomAcceleration = {4, c.windY, 0};
        for (int i = 0; i < 240; ++i) own.Step(eng::HeadlessPlatform::kFrameSeconds);
        const eng::Vec3 end = banner.FreeEndCentre();
        const float droop = -std::atan2(end.y, end.x) * 180.f / 3.14159265f;
        EXPECT_GT(droop, c.minDegrees);
        EXPECT_LT(droop, c.maxDegrees);
    }
}

TEST_F(ClothTest, TheSpringsKeepTheClothFromStretching) {
    cloth.randomAcceleration = {20, -20, 5};
    Seconds(2);
    const float cellLength = 0.8f / 6, cellHeight = 0.5f / 4;
    for (int row = 0; row < cloth.rows; ++row)
        for (int column = 1; column < cloth.columns; ++column) {
            EXPECT_NEAR(eng::Distance(cloth.Point(column, row), cloth.Point(column - 1, row)), cellLength, 0.1f * cellLength);
            if (row > 0) {
                EXPECT_NEAR(eng::Distance(cloth.Point(column, row), cloth.Point(column, row - 1)), cellHeight,
                            0.1f * cellHeight);
            }
        }
}

TEST_F(ClothTest, AGaleFarBeyondAnyWindTheGameBlowsStretchesTheBannerOnlySoFar) {
    // Each step's push alone stretches a cell many times over. The springs must pull it back
    // without overshooting, or the banner tangles further from step to step until it is lost.
    cloth.randomAcceleration = {3000, -3000, 1000};
    const auto farthest = [&] {
        float reach = 0;
        for (int row = 0; row < cloth.rows; ++row)
            for (int column = 0; column < cloth.columns; ++column) {
                const eng::Vec3 point = cloth.Point(column, row);
                EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
                reach = std::max(reach, point.Length());
            }
        return reach;
    };
    Seconds(1);
    const float settled = farthest();
    Seconds(3);
    EXPECT_LT(farthest(), 1.2f * settled);
}

TEST_F(ClothTest, GravityAndGustsActInTheWorldWhateverWayTheClothFaces) {
    object.localRotation = 180;  // the cloth's +x now points to the world's -x
    cloth.randomAcceleration = {0, 10, 0};
    Seconds(3);
    const eng::Vec3 end = object.TransformPoint(cloth.FreeEndCentre());
    EXPECT_GT(end.y, 0.5f);
}

TEST_F(ClothTest, ATurnedGustBlowsAlongItsTurnedAxis) {
    object.localRotation = 180;  // laid out towards the world's -x, where the gust will carry it
    cloth.gustTurn = 90;  // a gust stated up the screen blows to the left
    cloth.randomAcceleration = {0, 10, 0};
    Seconds(3);
    const eng::Vec3 end = object.TransformPoint(cloth.FreeEndCentre());
    EXPECT_LT(end.x, -0.6f);
    EXPECT_NEAR(end.y, 0, 0.2f);
}

TEST_F(ClothTest, TurningTheClothOrItsGustInPlayTurnsWhereTheGustBlows) {
    cloth.randomAcceleration = {0, 10, 0};
    Seconds(3);
    object.localRotation = 180;  // now laid out towards the world's -x; the gust still blows up
    Seconds(3);
    EXPECT_GT(object.TransformPoint(cloth.FreeEndCentre()).y, 0.5f);
    cloth.gustTurn = 90;  // the same gust, stated up the screen, now blows to the left
    Seconds(3);
    const eng::Vec3 end = object.TransformPoint(cloth.FreeEndCentre());
    EXPECT_LT(end.x, -0.6f);
    EXPECT_NEAR(end.y, 0, 0.2f);
}

TEST_F(ClothTest, EveryCellIsDrawnShadedInTheClothsColour) {
    cloth.color = {1, 0.8f, 0, 1};
    cloth.randomAcceleration = {0, 0, 12};  // pushes the cloth off the view plane, so cells turn
    Seconds(0.5f);
    int cells = 0;
    for (const auto& item : engine.Frame().world) {
        if (item.order != kOrder) continue;
        ++cells;
        EXPECT_EQ(item.shape.kind, eng::ShapeKind::Polygon);
        EXPECT_EQ(item.shape.pointCount, 4u);
        EXPECT_LE(item.shape.color.r, 1);
        EXPECT_GE(item.shape.color.r, 0.6f);
        EXPECT_NEAR(item.shape.color.g / item.shape.color.r, 0.8f, 1e-4f);
    }
    EXPECT_EQ(cells, 6 * 4);
}

}  // namespace

namespace {

// A banner out of the camera's view is not simulated, and takes up where it was once seen again.
TEST(ClothOutOfView, OnlyABannerInViewMoves) {
    eng::HeadlessPlatform platform(540, 960);
    platform.showsFrames = true;
    eng::Engine engine(platform);
    auto& camera = engine.CreateObject("Main Camera");
    camera.AddComponent<eng::Camera>().orthographicSize = 5;  // 5.6 wide by 10 high at 540x960
    auto& banner = engine.CreateObject("cloth1").AddComponent<eng::Cloth>();
    banner.gameObject().localPosition = {0, 20, 0};
    const auto seconds = [&](float s) { testsupport::StepFrames(platform, engine, testsupport::FramesIn(s)); };
    seconds(2);
    EXPECT_NEAR(banner.FreeEndCentre().y, 0, 1e-6f) << "out of view, it stays as it was laid out";
    platform.showsFrames = false;
    camera.localPosition = {0, 20, 0};
    seconds(2);
    EXPECT_NEAR(banner.FreeEndCentre().y, 0, 1e-6f) << "where no frames are shown, nothing is in view";
    platform.showsFrames = true;
    camera.localPosition = {0, 16, 0};  // the banner's pole now lies just above the view
    seconds(3);
    EXPECT_LT(banner.FreeEndCentre().y, -0.5f) << "once in view it hangs under gravity";
}

TEST(CameraView, SeesADiscThatReachesIntoTheView) {
    eng::HeadlessPlatform platform(540, 960);
    eng::Engine engine(platform);
    auto& object = engine.CreateObject("Main Camera");
    object.localPosition = {1, 2, -10};
    auto& camera = object.AddComponent<eng::Camera>();
    camera.orthographicSize = 5;
    platform.PumpEvents(engine);
    struct Case {
        eng::Vec2 centre;
        float radius;
        bool seen;
    };
    // The view spans x from 1 - 2.8125 to 1 + 2.8125 and y from -3 to 7.
    const Case cases[] = {{{1, 2}, 0, true},      {{3.8f, 2}, 0, true},  {{3.9f, 2}, 0, false},
                          {{3.9f, 2}, 0.2f, true}, {{1, 7.5f}, 0.4f, false}, {{1, 7.5f}, 0.6f, true},
                          {{1, -3.5f}, 0.6f, true}, {{-2, 2}, 0.1f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(camera.Sees(c.centre, c.radius), c.seen) << c.centre.x << "," << c.centre.y << " r " << c.radius;
}

}  // namespace

namespace {

using eng::ShapeRenderer;

// Where one way of placing a sprite's parts puts them; part i's shape lies in the slot a list in
// drawing order gives it, here the reverse of the parts' order.
struct PlacedCells {
    explicit PlacedCells(const ShapeRenderer& sprite) : items(sprite.parts.size()), slots(sprite.parts.size()) {
        for (uint32_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<uint32_t>(slots.size()) - 1 - i;
        for (const eng::ShapePart& part : sprite.parts) points.resize(points.size() + part.points.size());
        centreReaches.resize(items.size());
        pointReaches.resize(points.size());
    }
    ShapeRenderer::PlacedParts Into() {
        return {items.data(), slots.data(), points.data(), centreReaches.data(), pointReaches.data()};
    }
    std::vector<eng::WorldItem> items;
    std::vector<uint32_t> slots;
    std::vector<eng::Vec2> points, centreReaches, pointReaches;
};

void ExpectSameBits(const PlacedCells& a, const PlacedCells& b) {
    ASSERT_EQ(a.items.size(), b.items.size());
    for (size_t i = 0; i < a.items.size(); ++i) {
        const eng::ShapeCmd &x = a.items[i].shape, &y = b.items[i].shape;
        EXPECT_EQ(x.kind, y.kind) << "shape " << i;
        EXPECT_TRUE(eng::SameBits(x.center, y.center) && eng::SameBits(x.size, y.size) &&
                    eng::SameBits(x.rotation, y.rotation) && eng::SameBits(x.color, y.color) &&
                    eng::SameBits(x.thickness, y.thickness) && eng::SameBits(x.corner, y.corner))
            << "shape " << i;
    }
    for (size_t i = 0; i < a.points.size(); ++i) {
        EXPECT_TRUE(eng::SameBits(a.points[i], b.points[i])) << "point " << i;
        EXPECT_TRUE(eng::SameBits(a.pointReaches[i], b.pointReaches[i])) << "point reach " << i;
    }
    for (size_t i = 0; i < a.centreReaches.size(); ++i)
        EXPECT_TRUE(eng::SameBits(a.centreReaches[i], b.centreReaches[i])) << "centre reach " << i;
}

// The banner places its own cells in the draw list, sharing their corners: what it places must
// be what placing its cells one by one places, to the bit, however its pole stands.
TEST(ClothPlacing, PlacesItsCellsAsPlacingThemOneByOneDoes) {
    struct Case {
        const char* pole;
        float poleRotation, bannerRotation;
        eng::Vec3 poleScale;
    };
    const Case cases[] = {
        {"upright", 0, 0, {1, 1, 1}},
        {"turned", 30, -45, {1, 1, 1}},
        {"turned about and stretched", 0, 180, {1.5f, 0.7f, 1}},
        {"mirrored", 10, 0, {-1, 1.2f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pole);
        eng::HeadlessPlatform platform;
        platform.showsFrames = true;
        eng::Engine engine(platform);
        auto& pole = engine.CreateObject("pole");
        pole.localPosition = {3.3f, -7.1f, 0};
        pole.localRotation = c.poleRotation;
        pole.localScale = c.poleScale;
        auto& banner = engine.CreateObject("cloth1", "Untagged", &pole);
        banner.localPosition = {0.1f, 0.9f, 0};
        banner.localRotation = c.bannerRotation;
        auto& cloth = banner.AddComponent<eng::Cloth>();
        cloth.columns = 6;
        cloth.rows = 6;  // more rows than one vector holds
        cloth.randomAcceleration = {3, 9, 14};
        cloth.ripple = 0.45f;
        testsupport::StepFrames(platform, engine, testsupport::FramesIn(1.5));
        ShapeRenderer& sprite = *banner.GetComponent<ShapeRenderer>();
        ASSERT_EQ(sprite.placer, &cloth);
        const ShapeRenderer::Placing placing = sprite.PlacingAt(banner.WorldPlacement());
        PlacedCells byCloth(sprite), oneByOne(sprite);
        sprite.PlaceParts(placing, byCloth.Into());
        sprite.placer = nullptr;
        sprite.PlaceParts(placing, oneByOne.Into());
        ExpectSameBits(byCloth, oneByOne);
    }
}

}  // namespace
