// The retained layer: scenery kept in the draw list from frame to frame, placed anew only when
// it changes, and drawn in the same order as if its sprites were placed every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/FrameStepping.h"

namespace {

using eng::ShapeRenderer;
using eng::Vec2;
using eng::WorldItem;

// A shape with its own copy of its points. In a draw list a shape only refers to a run in a shared
// point list, and that run starts elsewhere when the same scenery is placed another way, so two
// scenes can be compared only by the points themselves.
struct Drawn {
    eng::ShapeCmd shape;
    std::vector<Vec2> points;
};

// Scenery beneath and above a moving sprite, each part told apart by its red; the scenery's
// sprites retained or placed every frame.
struct Scene {
    // The flag reaches only the ground and the roof; the runner is placed every frame in both
    // kinds of scene, so it has to be sorted in among the scenery either way.
    explicit Scene(bool retained) {
        auto& ground = engine.CreateObject("ground");
        ground.localPosition = {1, 2, 0};
        this->ground = &ground.AddComponent<ShapeRenderer>();
        this->ground->sortingOrder = -10;
        this->ground->retained = retained;
        this->ground->Add({.kind = eng::ShapeKind::RoundedRect, .offset = {0, 1}, .size = {4, 2}, .color = {0.1f, 0, 0, 1}});
        // A part's order adds to its sprite's: -10 + 30 = 20 puts this line above the roof at 10,
        // although the rest of the ground lies at the bottom. One retained sprite thus has parts
        // on both sides of the runner.
        this->ground->Add({.kind = eng::ShapeKind::Line, .color = {0.2f, 0, 0, 1}, .thickness = 0.1f, .order = 30,
                           .points = {{0, 0}, {3, 1}}});
        auto& runner = engine.CreateObject("runner");
        auto& sprite = runner.AddComponent<ShapeRenderer>();
        sprite.Add({.kind = eng::ShapeKind::Circle, .color = {0.3f, 0, 0, 1}});
        // At -11 this line falls just beneath the ground's -10, so the runner too is split around
        // the scenery.
        sprite.Add({.kind = eng::ShapeKind::Line, .color = {0.4f, 0, 0, 1}, .order = -11, .points = {{1, 1}, {2, 2}}});
        auto& roof = engine.CreateObject("roof");
        this->roof = &roof.AddComponent<ShapeRenderer>();
        this->roof->sortingOrder = 10;
        this->roof->retained = retained;
        this->roof->Add({.kind = eng::ShapeKind::Ellipse, .size = {1, 2}, .color = {0.5f, 0, 0, 1}});
    }
    void Frames(int count) {
        testsupport::StepFrames(platform, engine, count);
    }
    // Every world shape in drawing order, the retained layer's in among the frame's (beneath at
    // equal orders, as a renderer draws them), with the points each refers to.
    std::vector<Drawn> AllDrawn() const {
        // Merges two lists, each of which must already be sorted by order; nothing is sorted here,
        // so a list out of order shows up as a wrong sequence.
        const eng::DrawList& list = engine.Frame();
        std::vector<Drawn> drawn;
        const auto add = [&](const WorldItem& item, const std::vector<Vec2>& points) {
            // firstPoint counts from the start of the list the item belongs to, so retained items
            // must be given retainedPoints and the frame's items worldPoints.
            const auto first = points.begin() + item.shape.firstPoint;
            drawn.push_back({item.shape, {first, first + item.shape.pointCount}});
        };
        size_t next = 0;
        for (const WorldItem& item : list.world) {
            // The <= lets a retained shape go first at equal orders. The position in the retained
            // list carries over from one world item to the next, so no shape is added twice.
            for (; next < list.retained.size() && list.retained[next].order <= item.order; ++next)
                add(list.retained[next], list.retainedPoints);
            add(item, list.worldPoints);
        }
        // What is left lies above the last world item, or is the whole layer when the frame placed
        // nothing.
        for (; next < list.retained.size(); ++next) add(list.retained[next], list.retainedPoints);
        return drawn;
    }

    eng::HeadlessPlatform platform;
    // Built from the platform, so it must stay declared after it: members are constructed in this
    // order and destroyed in reverse.
    eng::Engine engine{platform};
    ShapeRenderer* ground = nullptr;
    ShapeRenderer* roof = nullptr;
};

void ExpectSame(const std::vector<Drawn>& retained, const std::vector<Drawn>& immediate, const char* when) {
    // Ends this helper on a mismatch, which keeps the loop from indexing past the shorter list;
    // the calling test itself goes on.
    ASSERT_EQ(retained.size(), immediate.size()) << when;
    for (size_t i = 0; i < retained.size(); ++i) {
        // firstPoint is not compared, since the scenes may hold equal points at different places;
        // the copied points stand in for it.
        const eng::ShapeCmd &a = retained[i].shape, &b = immediate[i].shape;
        EXPECT_EQ(a.color, b.color) << when << ", shape " << i;
        EXPECT_EQ(a.kind, b.kind) << when << ", shape " << i;
        EXPECT_EQ(a.center, b.center) << when << ", shape " << i;
        EXPECT_EQ(a.size, b.size) << when << ", shape " << i;
        EXPECT_EQ(a.rotation, b.rotation) << when << ", shape " << i;
        EXPECT_EQ(a.thickness, b.thickness) << when << ", shape " << i;
        EXPECT_EQ(retained[i].points, immediate[i].points) << when << ", shape " << i;
    }
}

std::vector<float> Reds(const std::vector<Drawn>& drawn) {
    std::vector<float> reds;
    for (const Drawn& d : drawn) reds.push_back(d.shape.color.r);
    return reds;
}

TEST(RetainedLayer, DrawsWhatPlacingTheSpritesEveryFrameDraws) {
    Scene retained(true), immediate(false);
    // Gives both scenes the same change and one frame each, so they stay in step. Changes add up:
    // every later comparison also covers the earlier ones.
    const auto both = [&](auto change) {
        for (Scene* scene : {&retained, &immediate}) {
            change(*scene);
            scene->Frames(1);
        }
    };
    both([](Scene&) {});
    // Two ground parts and one roof part.
    EXPECT_EQ(retained.engine.Frame().retained.size(), 3u);
    EXPECT_EQ(retained.engine.Frame().world.size(), 2u) << "only the moving sprite is placed each frame";
    EXPECT_TRUE(immediate.engine.Frame().retained.empty());
    // By order: -11 runner line, -10 ground rectangle, 0 runner circle, 10 roof, 20 ground line.
    EXPECT_EQ(Reds(retained.AllDrawn()), (std::vector<float>{0.4f, 0.1f, 0.3f, 0.5f, 0.2f}));
    ExpectSame(retained.AllDrawn(), immediate.AllDrawn(), "as built");
    both([](Scene& s) { s.engine.Find("runner")->localPosition = {3, -1, 0}; });
    ExpectSame(retained.AllDrawn(), immediate.AllDrawn(), "the sprite among the scenery moved");
    both([](Scene& s) {
        s.engine.Find("ground")->localPosition = {-2, 0.5f, 0};
        s.engine.Find("ground")->localRotation = 30;
    });
    ExpectSame(retained.AllDrawn(), immediate.AllDrawn(), "the scenery moved and turned");
    both([](Scene& s) { s.roof->color = {1, 1, 1, 0.5f}; });
    ExpectSame(retained.AllDrawn(), immediate.AllDrawn(), "tinted");
    both([](Scene& s) {
        // Order 50 on the ground's -10 gives 40, above everything else, and its three points
        // lengthen the retained point list.
        s.ground->Add({.kind = eng::ShapeKind::Polygon, .color = {0.6f, 0, 0, 1}, .order = 50,
                       .points = {{0, 0}, {1, 0}, {0, 1}}});
        s.ground->PartsChanged();
    });
    ExpectSame(retained.AllDrawn(), immediate.AllDrawn(), "a part added");
    both([](Scene& s) { s.engine.Find("roof")->SetActive(false); });
    ExpectSame(retained.AllDrawn(), immediate.AllDrawn(), "hidden");
    both([](Scene& s) { s.engine.Destroy(*s.engine.Find("ground")); });
    // One more frame passes before the comparison, so the test does not demand that the object be
    // gone in the very frame after Destroy.
    both([](Scene&) {});
    ExpectSame(retained.AllDrawn(), immediate.AllDrawn(), "destroyed");
    // The roof is still hidden and the ground is gone, so no scenery remains.
    EXPECT_TRUE(retained.engine.Frame().retained.empty());
}

TEST(RetainedLayer, IsPlacedAnewOnlyWhenItsSpritesChange) {
    Scene scene(true);
    scene.Frames(1);
    // Asks for the list before the counter is read, so that a build done on asking is counted
    // already.
    scene.engine.Frame();
    const int built = scene.engine.RetainedBuilds();
    const uint64_t version = scene.engine.Frame().retainedVersion;
    scene.roof->shiftGroup = 1;
    scene.Frames(1);
    const auto& kept = scene.engine.Frame().retained;
    // The roof has a single part, so exactly one kept shape carries the group.
    EXPECT_EQ(std::count_if(kept.begin(), kept.end(), [](const WorldItem& item) { return item.shiftGroup == 1; }), 1)
        << "the kept shapes know their group";
    const int grouped = scene.engine.RetainedBuilds();
    EXPECT_EQ(grouped, built + 1) << "a sprite moved into a shift group";
    for (int i = 0; i < 10; ++i) {
        scene.engine.Find("runner")->localPosition = {0.1f * i, 0, 0};
        scene.engine.SetGroupShift(1, {0.02f * i, 0.01f * i});
        scene.Frames(1);
        scene.engine.Frame();
    }
    EXPECT_EQ(scene.engine.RetainedBuilds(), grouped) << "frames that change only other sprites and a group's shift";
    EXPECT_EQ(scene.engine.Frame().groupShifts[1], (Vec2{0.02f * 9, 0.01f * 9}));
    // The one step comes from joining the group; the ten frames of shifting it added none.
    EXPECT_EQ(scene.engine.Frame().retainedVersion, version + 1);
    struct Change {
        const char* what;
        void (*apply)(Scene&);
    };
    // The rows run in order on one scene and lean on each other: the parent rows need the stand
    // made by the first of them, and "shown" needs "hidden" before it.
    const Change changes[] = {
        {"moved", [](Scene& s) { s.engine.Find("ground")->localPosition = {0, 0, 0}; }},
        {"turned", [](Scene& s) { s.engine.Find("roof")->localRotation = 5; }},
        {"grown", [](Scene& s) { s.engine.Find("roof")->localScale = {2, 2, 1}; }},
        {"tinted", [](Scene& s) { s.ground->materialColor = {1, 0, 0, 1}; }},
        {"parts changed", [](Scene& s) { s.roof->PartsChanged(); }},
        {"put as it is under a parent elsewhere", [](Scene& s) {
             auto& stand = s.engine.CreateObject("stand");
             stand.localPosition = {4, 4, 0};
             // The roof keeps its local values and only its parent differs, so a check of local
             // values alone would miss this change.
             s.engine.Find("roof")->SetParent(&stand, false);
         }},
        {"its parent moved", [](Scene& s) { s.engine.Find("stand")->localPosition = {5, 4, 0}; }},
        {"taken from under its parent as it is",
         [](Scene& s) { s.engine.Find("stand")->FindChild("roof")->SetParent(nullptr, false); }},
        {"hidden", [](Scene& s) { s.roof->SetEnabled(false); }},
        {"shown", [](Scene& s) { s.roof->SetEnabled(true); }},
        {"a new retained sprite", [](Scene& s) {
             auto& sprite = s.engine.CreateObject("more").AddComponent<ShapeRenderer>();
             sprite.retained = true;
             sprite.Add({});
         }},
    };
    for (const Change& change : changes) {
        const int before = scene.engine.RetainedBuilds();
        const uint64_t versionBefore = scene.engine.Frame().retainedVersion;
        change.apply(scene);
        scene.Frames(1);
        scene.engine.Frame();
        // Exactly one build per change: none would leave stale scenery on screen, two would be
        // wasted work.
        EXPECT_EQ(scene.engine.RetainedBuilds(), before + 1) << change.what;
        EXPECT_NE(scene.engine.Frame().retainedVersion, versionBefore) << change.what;
    }
}

// A tint whose colours changed but whose product did not gives the same shapes: the layer, and
// what a renderer made of it, are kept.
TEST(RetainedLayer, IsKeptThroughAChangeOfColoursThatTintsTheSame) {
    Scene scene(true);
    scene.roof->color = {1, 0.5f, 1, 1};
    scene.Frames(1);
    scene.engine.Frame();
    const int built = scene.engine.RetainedBuilds();
    // The tint is the product of the two colours, so swapping them alters both fields but not the
    // result.
    std::swap(scene.roof->color, scene.roof->materialColor);
    for (int i = 0; i < 3; ++i) {
        scene.Frames(1);
        scene.engine.Frame();
    }
    EXPECT_EQ(scene.engine.RetainedBuilds(), built);
}

// A half's first frame places the stadium anew; with the room the list keeps, that takes nothing
// from the heap.
TEST(RetainedLayer, PlacingItAnewAllocatesNothing) {
    Scene scene(true);
    // Lets the lists grow to their working size first, so that growth is not counted below.
    for (int i = 0; i < 3; ++i) {
        scene.Frames(1);
        scene.engine.Frame();
    }
    const int built = scene.engine.RetainedBuilds();
    const long before = testsupport::AllocationCount();
    for (int i = 0; i < 10; ++i) {
        // The ground starts at (1, 2), so even the first step, to x = 0, is a real move; the steps
        // then run to 4.5, giving ten builds for ten frames.
        scene.engine.Find("ground")->localPosition = {0.5f * static_cast<float>(i), 0, 0};
        scene.Frames(1);
        scene.engine.Frame();
    }
    EXPECT_EQ(scene.engine.RetainedBuilds(), built + 10);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
}

}  // namespace
