// The window's drawing of the retained layer: the stadium drawn from triangles kept across
// frames is the stadium drawn afresh, pixel for pixel, wherever the camera pans, and the kept
// triangles are made again only when the layer, the camera's size or the screen's size changes.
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
        platform.PumpEvents(engine);
        engine.Step(eng::HeadlessPlatform::kFrameSeconds);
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

INSTANTIATE_TEST_SUITE_P(EitherWayOfDrawingSmallShapes, RetainedMesh,
                         ::testing::Values(plat::WorldShapes::Triangles, plat::WorldShapes::Sprites),
                         [](const auto& info) { return info.param == plat::WorldShapes::Sprites ? "Sprites" : "Triangles"; });

}  // namespace
