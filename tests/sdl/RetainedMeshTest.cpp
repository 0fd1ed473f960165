// The window's drawing of the retained layer: the stadium drawn from triangles kept across
// frames is the stadium drawn afresh, pixel for pixel, wherever the camera pans, and the kept
// triangles are made again only when the layer, the camera's size or the screen's size changes.
// A shift group's sprites, kept or not, are drawn where moving them outright would put them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/DrawListRenderer.h"
#include "scenes/PitchArt.h"
#include "tests/sdl/SoftwareCanvas.h"
#include "tests/support/FrameStepping.h"
#include "tests/text/ShippedFont.h"

namespace {

constexpr int kWidth = 180, kHeight = 320;

// The match's stadium under a camera, with a runner-sized sprite on the grass; its scenery
// retained or, as every other sprite, placed each frame.
struct Stadium {
    explicit Stadium(bool retained) {
        platform.SetScreen(kWidth, kHeight);
        auto& view = engine.CreateObject("Main Camera", "MainCamera");
        view.localPosition = {0, 0, -20};
        camera = &view.AddComponent<eng::Camera>();
        camera->orthographicSize = 17;
        tryvaro::BuildPitch(engine);
        auto& runner = engine.CreateObject("runner");
        runner.localPosition = {1.5f, 9, 0};
        runner.AddComponent<eng::ShapeRenderer>().Add({.kind = eng::ShapeKind::Circle, .color = {0.9f, 0.2f, 0.2f, 1}});
        if (!retained)
            for (eng::GameObject* object : {engine.Find("Pitch"), engine.Find("Stands")})
                object->GetComponent<eng::ShapeRenderer>()->retained = false;
        Frame();
    }
    const eng::DrawList& Frame() {
        testsupport::StepFrame(platform, engine);
        return engine.Frame();
    }
    void Pan(eng::Vec2 to) { camera->gameObject().localPosition = {to.x, to.y, -20}; }

    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
    eng::Camera* camera = nullptr;
};

// Kept and fresh pictures are compared with either way of drawing small curved shapes.
class Canvas : public sdltest::SoftwareCanvas {
public:
    explicit Canvas(plat::WorldShapes shapes) : SoftwareCanvas(kWidth, kHeight, shapes) {}
    int Builds() { return Drawer().RetainedBuilds(); }
};

int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int differing = 0;
    for (size_t i = 0; i + 2 < a.size(); i += 3) differing += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return differing;
}

class RetainedMesh : public ::testing::TestWithParam<plat::WorldShapes> {};

TEST_P(RetainedMesh, PansDrawTheStadiumAsDrawingItAfreshDoes) {
    ASSERT_NE(texttest::ShippedFont(), nullptr);
    Stadium retained(true), immediate(false);
    Canvas kept(GetParam());
    kept.DrawSettled(retained.Frame());
    immediate.Frame();  // the crowd sways alike in both
    ASSERT_EQ(kept.Builds(), 1);
    // Fractions of a pixel and whole screens, to either end of the ground.
    for (const eng::Vec2 to : {eng::Vec2{0.013f, 0.37f}, {-0.5f, -6.61f}, {0, 12.3f}, {0.2f, -19.87f}}) {
        retained.Pan(to);
        immediate.Pan(to);
        const std::vector<uint8_t> fromKept = kept.Draw(retained.Frame());
        Canvas fresh(GetParam());
        const std::vector<uint8_t> afresh = fresh.DrawSettled(immediate.Frame());
        EXPECT_EQ(Differing(fromKept, afresh), 0) << "camera at " << to.x << ", " << to.y;
    }
    EXPECT_EQ(kept.Builds(), 1) << "panning moves the kept triangles";
}

TEST_P(RetainedMesh, IsMadeAgainWhenTheLayerTheCameraSizeOrTheScreenChanges) {
    ASSERT_NE(texttest::ShippedFont(), nullptr);
    Stadium retained(true), immediate(false);
    Canvas kept(GetParam());
    kept.DrawSettled(retained.Frame());
    immediate.Frame();
    struct Change {
        const char* what;
        void (*apply)(Stadium&);
    };
    const Change changes[] = {
        {"zoomed", [](Stadium& s) { s.camera->orthographicSize = 12; }},
        {"screen resized", [](Stadium& s) { s.platform.SetScreen(kWidth - 40, kHeight); }},
        {"the stands moved", [](Stadium& s) { s.engine.Find("Stands")->localPosition = {0, -1.25f, 0}; }},
    };
    int builds = kept.Builds();
    for (const Change& change : changes) {
        change.apply(retained);
        change.apply(immediate);
        const std::vector<uint8_t> fromKept = kept.DrawSettled(retained.Frame());
        Canvas fresh(GetParam());
        EXPECT_EQ(kept.Builds(), ++builds) << change.what;
        EXPECT_EQ(Differing(fromKept, fresh.DrawSettled(immediate.Frame())), 0) << change.what;
    }
}

// Two sprites, one kept and one placed every frame, swaying in a shift group, or standing still
// under a camera that sways the other way.
struct Swaying {
    explicit Swaying(bool grouped) : grouped(grouped) {
        platform.SetScreen(kWidth, kHeight);
        camera = &engine.CreateObject("Main Camera", "MainCamera");
        camera->AddComponent<eng::Camera>().orthographicSize = 4;
        for (const bool retained : {true, false}) {
            auto& fan = engine.CreateObject(retained ? "kept" : "placed");
            fan.localPosition = retained ? eng::Vec3{-1.2f, 0.7f, 0} : eng::Vec3{1.1f, -0.9f, 0};
            auto& art = fan.AddComponent<eng::ShapeRenderer>();
            art.retained = retained;
            art.shiftGroup = grouped ? 3 : 0;
            art.Add({.kind = eng::ShapeKind::Ellipse, .size = {0.9f, 0.6f}, .color = {0.2f, 0.4f, 0.9f, 1}});
            art.Add({.kind = eng::ShapeKind::Circle, .offset = {0.2f, 0}, .size = {0.3f, 0.3f}, .color = {1, 0.8f, 0.1f, 1},
                     .order = 1});
        }
    }
    const eng::DrawList& Sway(eng::Vec2 by) {
        const eng::Vec2 look = kLook - (grouped ? eng::Vec2{} : by);
        camera->localPosition = {look.x, look.y, -20};
        if (grouped) engine.SetGroupShift(3, by);
        testsupport::StepFrame(platform, engine);
        return engine.Frame();
    }

    static constexpr eng::Vec2 kLook{0.3f, -0.2f};
    bool grouped;
    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
    eng::GameObject* camera = nullptr;
};

TEST_P(RetainedMesh, AGroupsShiftDrawsItsSpritesKeptOrNotAsTheCameraMovedTheOtherWayWould) {
    ASSERT_NE(texttest::ShippedFont(), nullptr);
    Swaying grouped(true), still(false);
    Canvas byGroup(GetParam()), byCamera(GetParam());
    // Fractions of a pixel and more, either way.
    for (const eng::Vec2 by : {eng::Vec2{0.05f, 0.1f}, {-0.013f, 0.031f}, {0.4f, -0.25f}}) {
        const std::vector<uint8_t> swayed = byGroup.DrawSettled(grouped.Sway(by));
        EXPECT_EQ(Differing(swayed, byCamera.DrawSettled(still.Sway(by))), 0) << "moved by " << by.x << ", " << by.y;
    }
    EXPECT_EQ(byGroup.Builds(), 1) << "a group's shift leaves the kept triangles as made";
}

INSTANTIATE_TEST_SUITE_P(EitherWayOfDrawingSmallShapes, RetainedMesh,
                         ::testing::Values(plat::WorldShapes::Triangles, plat::WorldShapes::Sprites),
                         [](const auto& info) { return info.param == plat::WorldShapes::Sprites ? "Sprites" : "Triangles"; });

}  // namespace
