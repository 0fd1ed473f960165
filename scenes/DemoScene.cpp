/*
 * Builds a scene that shows the renderer's shapes in a grid, with a camera and a GUI object.
 * BuildDemoScene calls one helper for each row, and these place their sprites through AddSprite by
 * column and row. AddShape serves sprites of a single part that need nothing more; the others keep
 * the renderer to add parts, spin the object or move it.
 */
#include "scenes/DemoScene.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "demo/DemoFade.h"
#include "demo/DemoPanel.h"
#include "demo/Spinner.h"
#include "effects/SoundSynth.h"
#include "engine/Engine.h"

namespace tryvaro {

namespace {

using eng::ShapeKind;
using eng::ShapePart;
using eng::Vec2;

constexpr float kColumns[4] = {-3.3f, -1.1f, 1.1f, 3.3f};
constexpr float kRows[4] = {6.3f, 4.0f, 1.8f, -0.2f};

const eng::Color kCoral{1, 0.45f, 0.4f, 1};
const eng::Color kSky{0.3f, 0.75f, 1, 1};
const eng::Color kLime{0.6f, 0.9f, 0.3f, 1};
const eng::Color kGold{1, 0.82f, 0.25f, 1};
const eng::Color kWhite = eng::Color::White();

// The indices go straight into the tables, so column and row must both be 0 to 3.
eng::ShapeRenderer& AddSprite(eng::Engine& engine, int column, int row) {
    auto& object = engine.CreateObject("shape", "demo");
    object.localPosition = {kColumns[column], kRows[row], 0};
    return object.AddComponent<eng::ShapeRenderer>();
}

void AddShape(eng::Engine& engine, int column, int row, ShapePart part) { AddSprite(engine, column, row).Add(part); }

// Walks once around the centre from straight up, taking the outer radius at even steps and the
// inner at odd ones. Five tips give ten points 36 degrees apart: the first at (0, outer), the next
// at 126 degrees on the inner radius.
std::vector<Vec2> Star(int tips, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = std::numbers::pi_v<float> * (0.5f + float(i) / float(tips));
        const float radius = i % 2 ? inner : outer;
        points.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return points;
}

void AddCurves(eng::Engine& engine) {
    AddShape(engine, 0, 0, {.kind = ShapeKind::Circle, .size = {1.6f, 1.6f}, .color = kCoral});
    // Same size as the circle before it but with a thickness, so the outline can be compared with
    // the filled form; the two ellipses pair up the same way.
    AddShape(engine, 1, 0, {.kind = ShapeKind::Circle, .size = {1.6f, 1.6f}, .color = kSky, .thickness = 0.12f});
    AddShape(engine, 2, 0, {.kind = ShapeKind::Ellipse, .size = {1.9f, 1.1f}, .color = kLime});
    AddShape(engine, 3, 0,
             {.kind = ShapeKind::Ellipse, .size = {1.9f, 1.1f}, .rotation = 30, .color = kGold, .thickness = 0.08f});
}

void AddBoxesAndRings(eng::Engine& engine) {
    AddShape(engine, 0, 1, {.kind = ShapeKind::RoundedRect, .size = {1.8f, 1.2f}, .color = kSky, .corner = 0.3f});
    auto& turning = AddSprite(engine, 1, 1);
    turning.Add({.kind = ShapeKind::RoundedRect, .size = {1.6f, 1.1f}, .color = kCoral, .thickness = 0.1f,
                 .corner = 0.25f});
    // The spinner sits on the sprite's own object, so this shape turns alone; the star's negative
    // speed turns it the other way.
    turning.gameObject().AddComponent<Spinner>().degreesPerSecond = 30;
    AddShape(engine, 2, 1, {.kind = ShapeKind::Ring, .size = {1.6f, 1.6f}, .color = kGold, .thickness = 0.25f});
    auto& star = AddSprite(engine, 3, 1);
    star.Add({.kind = ShapeKind::Polygon, .color = kLime, .points = Star(5, 0.9f, 0.38f)});
    star.gameObject().AddComponent<Spinner>().degreesPerSecond = -20;
}

void AddLinesAndPolygons(eng::Engine& engine) {
    AddShape(engine, 0, 2,
             {.kind = ShapeKind::Polygon, .color = kWhite, .thickness = 0.07f,
              .points = {{-0.8f, -0.6f}, {0.8f, -0.6f}, {0, 0.8f}}});
    AddShape(engine, 1, 2,
             {.kind = ShapeKind::Line, .color = kSky, .thickness = 0.15f,
              .points = {{-0.8f, -0.5f}, {-0.3f, 0.5f}, {0.2f, -0.5f}, {0.7f, 0.5f}}});
    auto& fan = AddSprite(engine, 2, 2);
    // Nine lines at 0 to 160 degrees fill the whole circle, because each runs through the centre
    // and shows two spokes; a tenth at 180 would cover the first.
    for (int i = 0; i < 9; ++i)
        fan.Add({.kind = ShapeKind::Line, .size = {1.8f, 0}, .rotation = float(i) * 20, .color = kWhite});
    AddShape(engine, 3, 2, {.kind = ShapeKind::Line, .size = {1.8f, 0}, .rotation = 15, .color = kCoral,
                            .thickness = 0.3f});
}

// Three see-through discs: each is drawn over the one before, and the sprite's tint darkens all.
void AddOverlaps(eng::Engine& engine) {
    auto& discs = AddSprite(engine, 1, 3);
    // Column 1 lies at x -1.1; this centres the discs, which have the row to themselves, and keeps
    // the row's y.
    discs.gameObject().localPosition.x = 0;
    discs.color = {0.9f, 0.9f, 0.9f, 1};
    const eng::Color colours[3] = {kCoral, kLime, kSky};
    // Centres 0.8 apart with a diameter of 1.3 make neighbours overlap by 0.5, while the outer
    // two, 1.6 apart, do not meet.
    for (int i = 0; i < 3; ++i)
        discs.Add({.kind = ShapeKind::Circle, .offset = {float(i - 1) * 0.8f, 0}, .size = {1.3f, 1.3f},
                   .color = colours[i].WithAlpha(0.75f), .order = i});
}

}  // namespace

void BuildDemoScene(eng::Engine& engine) {
    // Clips are read in place while they play, so this one lives for the whole run.
    static const eng::AudioClip click = SoundSynth::Click();

    auto& cameraObject = engine.CreateObject("Main Camera", "MainCamera");
    // The shapes lie at depth 0, so the camera stands 20 units off them.
    cameraObject.localPosition = {0, 0, -20};
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.orthographicSize = 8;
    camera.background = {0.1f, 0.16f, 0.2f, 1};

    AddCurves(engine);
    AddBoxesAndRings(engine);
    AddLinesAndPolygons(engine);
    AddOverlaps(engine);

    auto& gui = engine.CreateObject("Demo GUI");
    // The panel is handed the clip's address, so the clip must outlive it.
    gui.AddComponent<DemoPanel>().click = &click;
    gui.AddComponent<DemoFade>();
}

}  // namespace tryvaro
