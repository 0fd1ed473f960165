// The sprites that move: kept in the draw list from frame to frame, placed again only where they
// changed, and drawn exactly as if every sprite were placed and sorted anew each frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/FrameStepping.h"

namespace {

using eng::ShapeKind;
using eng::ShapeRenderer;
using eng::Vec2;
using eng::WorldItem;

// One drawn shape with its points copied out of the shared pool, so shapes from two lists with
// differently laid out pools can be compared by value.
struct PlacedShape {
    eng::ShapeCmd cmd;
    int order = 0;
    std::vector<Vec2> points;
    bool operator==(const PlacedShape& other) const {
        const eng::ShapeCmd &a = cmd, &b = other.cmd;
        // firstPoint is left out on purpose: it only says where the points lie in a pool, which
        // may differ between two lists that draw the same picture. The points themselves are
        // compared instead.
        return order == other.order && a.kind == b.kind && a.center == b.center && a.size == b.size &&
               a.rotation == b.rotation && a.color == b.color && a.thickness == b.thickness &&
               a.corner == b.corner && points == other.points;
    }
};

// Sprites at several drawing orders, one a runner with a child, one with polygon points.
struct PlacedPitch {
    // The tests reach sprites by index, so the order made here matters: 0 line, 1 runner, 2
    // marker, 3 ball. Each part has its own red value, which tells the parts apart when a
    // comparison fails.
    PlacedPitch() {
        Sprite("line", 5).Add({.kind = ShapeKind::Line, .color = {0.1f, 0, 0, 1}, .thickness = 0.1f,
                               .points = {{0, 0}, {2, 1}}});
        auto& runner = Sprite("runner", 10);
        runner.Add({.kind = ShapeKind::Ellipse, .size = {1, 0.5f}, .color = {0.2f, 0, 0, 1}});
        runner.Add({.kind = ShapeKind::Circle, .color = {0.3f, 0, 0, 1}, .order = -20});
        auto& marker = engine.CreateObject("marker", "Untagged", engine.Find("runner"));
        marker.localPosition = {0, 1, 0};
        Add(marker.AddComponent<ShapeRenderer>(), 12)
            .Add({.kind = ShapeKind::Polygon, .color = {0.4f, 0, 0, 1}, .points = {{0, 0}, {1, 0}, {0, 1}}});
        // The ball shares sorting order 10 with the runner, so the tie between them has to be
        // settled by which was made first.
        Sprite("ball", 10).Add({.kind = ShapeKind::Circle, .size = {0.3f, 0.3f}, .color = {0.5f, 0, 0, 1}});
        Frames(1);
    }
    // Call this in the order the sprites are made, since PlacedAnew settles ties by position in
    // this list. The pointers are not owned; one must be taken out before its object is gone.
    ShapeRenderer& Add(ShapeRenderer& sprite, int order) {
        sprite.sortingOrder = order;
        sprites.push_back(&sprite);
        return sprite;
    }
    ShapeRenderer& Sprite(const char* name, int order) {
        return Add(engine.CreateObject(name).AddComponent<ShapeRenderer>(), order);
    }
    void Frames(int count) { testsupport::StepFrames(platform, engine, count); }

    // Copies the shapes out of the engine's own list, so the result stays usable after later
    // frames.
    std::vector<PlacedShape> Drawn() const {
        const eng::DrawList& list = engine.Frame();
        std::vector<PlacedShape> shapes;
        for (const WorldItem& item : list.world) shapes.push_back(ShapeOf(item, list.worldPoints));
        return shapes;
    }
    // Every sprite on show placed now, sorted by drawing order, ties in the order they were made.
    std::vector<PlacedShape> PlacedAnew() const {
        // The expected picture is built from nothing kept: both vectors start empty on each call,
        // and all the sprites emit into the same point pool.
        std::vector<WorldItem> items;
        std::vector<Vec2> points;
        for (const ShapeRenderer* sprite : sprites)
            if (sprite->Enabled() && sprite->gameObject().ActiveInHierarchy()) sprite->Emit(items, points);
        // The sort must be stable. The runner and the ball tie at 10, and a plain sort could swap
        // them and report a difference that is not there.
        std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
        std::vector<PlacedShape> shapes;
        for (const WorldItem& item : items) shapes.push_back(ShapeOf(item, points));
        return shapes;
    }
    // The points must be the pool the item was emitted into, as firstPoint is an index into it.
    // With firstPoint 2 and pointCount 3 this copies elements 2, 3 and 4; a pointCount of 0 gives
    // an empty list.
    static PlacedShape ShapeOf(const WorldItem& item, const std::vector<Vec2>& points) {
        const auto first = points.begin() + item.shape.firstPoint;
        return {item.shape, item.order, {first, first + item.shape.pointCount}};
    }

    // Declared before the engine because the engine is constructed from it. Members are destroyed
    // in reverse, so the platform also outlives the engine.
    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
    std::vector<ShapeRenderer*> sprites;
};

// One step of the first test. The lambdas capture nothing, so they convert to plain function
// pointers and reach everything through the pitch.
struct PlacedChange {
    const char* what;
    void (*apply)(PlacedPitch&);
    bool reorders;  // the sprites on show or their parts' number or orders change
    int frames = 1;  // a destroyed object goes at the end of its frame, which still shows it
};
// The steps run in turn on one pitch and build on each other: the marker must be hidden before it
// can be shown, and the runner is still turned and doubled when it moves on. Moving or inserting a
// row changes what later rows start from.
const PlacedChange kChanges[] = {
    {"nothing", [](PlacedPitch&) {}, false},
    {"the runner moved", [](PlacedPitch& p) { p.engine.Find("runner")->localPosition = {3, -1, 0}; }, false},
    {"the runner turned and grew", [](PlacedPitch& p) {
         p.engine.Find("runner")->localRotation = 30;
         p.engine.Find("runner")->localScale = {2, 2, 1};
     }, false},
    {"the turned runner moved on", [](PlacedPitch& p) { p.engine.Find("runner")->localPosition = {-1.3f, 2.7f, 0}; }, false},
    {"the ball was tinted", [](PlacedPitch& p) { p.sprites[3]->materialColor = {1, 0.5f, 0, 1}; }, false},
    {"the line's points moved", [](PlacedPitch& p) {
         // The point is replaced in place and the line still has two, so no reordering is
         // expected. Edits to parts are followed by PartsChanged, while positions, tints and
         // sorting orders are simply assigned.
         p.sprites[0]->parts[0].points[1] = {4, 4};
         p.sprites[0]->PartsChanged();
     }, false},
    {"a part changed its order", [](PlacedPitch& p) {
         // Takes the runner's circle from -20 to 20, from one end of its sprite's parts to the
         // other.
         p.sprites[1]->parts[1].order = 20;
         p.sprites[1]->PartsChanged();
     }, true},
    {"a part was added", [](PlacedPitch& p) {
         p.sprites[3]->Add({.kind = ShapeKind::Ring, .size = {1, 1}, .color = {0.6f, 0, 0, 1}, .thickness = 0.1f});
         p.sprites[3]->PartsChanged();
     }, true},
    {"the marker was hidden", [](PlacedPitch& p) { p.engine.Find("runner")->FindChild("marker")->SetActive(false); }, true},
    {"the marker was shown", [](PlacedPitch& p) { p.engine.Find("runner")->FindChild("marker")->SetActive(true); }, true},
    {"a sorting order changed", [](PlacedPitch& p) { p.sprites[3]->sortingOrder = 1; }, true},
    {"the line was switched off", [](PlacedPitch& p) { p.sprites[0]->SetEnabled(false); }, true},
    {"the ball was destroyed", [](PlacedPitch& p) {
         // The ball is the last entry at this point, so pop_back drops the right pointer. It goes
         // before the frames run, because PlacedAnew would otherwise follow a pointer to a
         // destroyed object.
         p.engine.Destroy(p.sprites[3]->gameObject());
         p.sprites.pop_back();
     }, true, 2},
    {"a new sprite came", [](PlacedPitch& p) {
         // Made last but given order 7, below the runner's 10, so adding it at the end of the draw
         // list would not be enough.
         p.Sprite("new", 7).Add({.kind = ShapeKind::Circle, .color = {0.7f, 0, 0, 1}});
     }, true},
};

TEST(PlacedLayer, DrawsWhatPlacingEverySpriteAnewDrawsAndPutsItInOrderOnlyWhenTheOrderChanges) {
    PlacedPitch pitch;
    ASSERT_EQ(pitch.Drawn(), pitch.PlacedAnew());
    for (const PlacedChange& change : kChanges) {
        // Read before the change, so that each row is judged on its own builds and not on the
        // total.
        const int builds = pitch.engine.PlacedBuilds();
        change.apply(pitch);
        pitch.Frames(change.frames);
        EXPECT_EQ(pitch.Drawn(), pitch.PlacedAnew()) << change.what;
        // Checked after Drawn has asked for the frame, so a build made at that moment counts too.
        // The destroyed ball gets two frames but still only one build.
        EXPECT_EQ(pitch.engine.PlacedBuilds(), builds + (change.reorders ? 1 : 0)) << change.what;
    }
}

// Sprites under parents, each placed under the placement its parent's sprite was given that
// frame: two children of a bare object, a grandchild under one of them, and the runner's marker.
// Each move of a parent, and each change of parent, made between frames, reaches every sprite
// under it.
TEST(PlacedLayer, SpritesUnderParentsFollowEveryMoveAndChangeOfTheirParents) {
    PlacedPitch pitch;
    // The squad has no sprite of its own, so its movement must reach the children through an
    // object that draws nothing.
    auto& squad = pitch.engine.CreateObject("squad");
    auto& left = pitch.engine.CreateObject("left", "Untagged", &squad);
    auto& glove = pitch.engine.CreateObject("glove", "Untagged", &left);
    auto& right = pitch.engine.CreateObject("right", "Untagged", &squad);
    left.localPosition = {-1, 0, 0};
    glove.localPosition = {0, 0.5f, 0};
    right.localPosition = {1, 0, 0};
    // All three share order 3, shape and colour, so only their placement tells them apart.
    // Components are added in the same order as the entries in sprites, which keeps the ties equal
    // on both sides.
    for (eng::GameObject* limb : {&left, &glove, &right})
        pitch.Add(limb->AddComponent<ShapeRenderer>(), 3)
            .Add({.kind = ShapeKind::Polygon, .color = {0.8f, 0, 0, 1}, .points = {{0, 0}, {0.5f, 0}, {0, 0.5f}}});
    eng::GameObject& runner = *pitch.engine.Find("runner");
    // Looked up once, while it is still under the runner. The reference is kept because later
    // steps move the marker to another parent.
    eng::GameObject& marker = *runner.FindChild("marker");
    struct Change {
        const char* what;
        void (*apply)(eng::GameObject& squad, eng::GameObject& left, eng::GameObject& runner, eng::GameObject& marker);
    };
    using eng::GameObject;
    // These steps also add up. The runner has already moved to (-2, 1) when the marker returns to
    // it, so a placement left over from the start would show.
    const Change changes[] = {
        {"the bare parent moved", [](GameObject& s, GameObject&, GameObject&, GameObject&) { s.localPosition = {2, 3, 0}; }},
        {"the bare parent turned", [](GameObject& s, GameObject&, GameObject&, GameObject&) { s.localRotation = 40; }},
        {"the middle child moved", [](GameObject&, GameObject& l, GameObject&, GameObject&) { l.localPosition = {-1.5f, 0.2f, 0}; }},
        {"the middle child turned", [](GameObject&, GameObject& l, GameObject&, GameObject&) { l.localRotation = -25; }},
        {"the runner moved", [](GameObject&, GameObject&, GameObject& r, GameObject&) { r.localPosition = {-2, 1, 0}; }},
        {"the marker was put under the middle child", [](GameObject&, GameObject& l, GameObject&, GameObject& m) {
             m.SetParent(&l, false);
         }},
        {"the middle child moved with the marker", [](GameObject&, GameObject& l, GameObject&, GameObject&) {
             // Moves the new parent after the marker has joined it, which shows that the marker
             // follows later moves and not just the change of parent.
             l.localPosition = {0.5f, -2, 0};
         }},
        {"the marker was put back under the runner", [](GameObject&, GameObject&, GameObject& r, GameObject& m) {
             m.SetParent(&r, false);
         }},
        {"the grandchild was put under the runner", [](GameObject&, GameObject& l, GameObject& r, GameObject&) {
             // The glove is found through the left child, so this works only while it is still
             // there.
             l.FindChild("glove")->SetParent(&r, false);
         }},
    };
    pitch.Frames(1);
    // The starting picture must match first, or every later mismatch would be blamed on the wrong
    // step.
    ASSERT_EQ(pitch.Drawn(), pitch.PlacedAnew());
    for (const Change& change : changes) {
        change.apply(squad, left, runner, marker);
        pitch.Frames(1);
        EXPECT_EQ(pitch.Drawn(), pitch.PlacedAnew()) << change.what;
    }
}

// A frame in which the runner and its marker move places those two again and nothing else, and
// takes nothing from the heap.
TEST(PlacedLayer, AFrameOfPlayPlacesOnlyTheSpritesThatMovedWithoutAllocating) {
    PlacedPitch pitch;
    // Asks for the frame once before counting, so that any work done on first use falls outside
    // the measured part.
    pitch.engine.Frame();
    const int builds = pitch.engine.PlacedBuilds();
    const long before = testsupport::AllocationCount();
    for (int i = 1; i <= 10; ++i) {
        // The position differs on each pass, from 0.1 to 1.0, so no frame is one in which nothing
        // moved. The lookup by name is inside the measured part and must not allocate either.
        pitch.engine.Find("runner")->localPosition = {0.1f * static_cast<float>(i), 0, 0};
        pitch.Frames(1);
        pitch.engine.Frame();
    }
    // This check comes before the picture is compared, because Drawn and PlacedAnew fill vectors
    // and would add allocations of their own.
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
    EXPECT_EQ(pitch.engine.PlacedBuilds(), builds);
    EXPECT_EQ(pitch.Drawn(), pitch.PlacedAnew());
}

}  // namespace
