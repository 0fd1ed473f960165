/*
 * Provides the pieces of a title screen: a camera whose clear colour is the pitch, a canvas with
 * lighter bands over it, and emblem, panel and text helpers that hang their objects under a given
 * parent. BuildTitleCanvas returns the content object, which carries the TitleFit, and a scene
 * should parent its pieces to that. The bands stay directly under the canvas, outside the content.
 */
#include "scenes/TitleArt.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "frontend/TitleFit.h"

namespace tryvaro {

namespace {

using eng::Color;
using eng::ShapeKind;
using eng::Vec2;

const Color kPitchGreen{0.07f, 0.25f, 0.13f, 1};
const Color kStripe{1, 1, 1, 0.035f};
const Color kLeather{0.6f, 0.33f, 0.14f, 1};
const Color kLeatherDark{0.32f, 0.16f, 0.06f, 1};
const Color kShine{1, 0.9f, 0.75f, 0.18f};
const Color kLace{0.97f, 0.95f, 0.9f, 1};
const Color kShadow{0, 0, 0, 0.3f};

// Stripes 100 units deep cover the tallest phone held upright (about 1800 units of canvas).
constexpr float kStripeDepth = 100;
// Counts bands on each side of the centre, light and dark together, so ten light ones are drawn in
// all.
constexpr int kStripeCount = 10;

// A thickness of 0 gives a filled shape and a positive one an outline. No draw order is set here,
// so callers add images from back to front.
void AddImage(eng::Engine& engine, eng::GameObject& parent, Vec2 centre, Vec2 size, ShapeKind kind, Color color,
              float thickness = 0, float corner = 0) {
    auto& object = engine.CreateObject("image", "Untagged", &parent);
    object.localPosition = eng::Vec3(centre);
    auto& image = object.AddComponent<eng::UiImage>();
    image.size = size;
    image.kind = kind;
    image.color = color;
    image.thickness = thickness;
    image.corner = corner;
}

}  // namespace

void BuildTitleCamera(eng::Engine& engine) {
    auto& camera = engine.CreateObject("Main Camera", "MainCamera");
    camera.localPosition = {0, 0, -20};
    camera.AddComponent<eng::Camera>().background = kPitchGreen;
}

eng::GameObject& BuildTitleCanvas(eng::Engine& engine) {
    auto& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<eng::UiCanvas>();
    // Every other band is lighter, as a mown pitch is.
    for (int band = -kStripeCount; band < kStripeCount; band += 2) {
        // Band -10 is centred at -950 and band 8 at 850. The odd bands are not drawn: the camera's
        // background shows there.
        const float y = (static_cast<float>(band) + 0.5f) * kStripeDepth;
        AddImage(engine, canvas, {0, y}, {eng::UiCanvas::kReferenceWidth, kStripeDepth}, ShapeKind::RoundedRect,
                 kStripe);
    }
    auto& content = engine.CreateObject("content", "Untagged", &canvas);
    content.AddComponent<TitleFit>();
    return content;
}

// Every measure is a fraction of the width, so the emblem scales as a whole. A width of 230 gives
// a height of 133.4.
void AddBallEmblem(eng::Engine& engine, eng::GameObject& parent, Vec2 centre, float width) {
    auto& ball = engine.CreateObject("ballEmblem", "Untagged", &parent);
    ball.localPosition = eng::Vec3(centre);
    const float height = width * 0.58f;
    AddImage(engine, ball, {width * 0.03f, -height * 0.1f}, {width, height}, ShapeKind::Ellipse, kShadow);
    AddImage(engine, ball, {}, {width, height}, ShapeKind::Ellipse, kLeather);
    AddImage(engine, ball, {-width * 0.08f, height * 0.18f}, {width * 0.55f, height * 0.28f}, ShapeKind::Ellipse,
             kShine);
    // Seams run tip to tip; the outline closes the shape.
    AddImage(engine, ball, {}, {width * 0.98f, height * 0.42f}, ShapeKind::Ellipse, kLeatherDark, width * 0.012f);
    AddImage(engine, ball, {}, {width, height}, ShapeKind::Ellipse, kLeatherDark, width * 0.025f);
    // The corner is half the lace's height, which rounds its ends fully.
    AddImage(engine, ball, {}, {width * 0.42f, height * 0.07f}, ShapeKind::RoundedRect, kLace, 0, height * 0.035f);
    // Five stitches spaced evenly about the centre. At a width of 230 they stand at -34.5 to 34.5,
    // within a lace that reaches 48.3 each way.
    for (int stitch = -2; stitch <= 2; ++stitch)
        AddImage(engine, ball, {width * 0.075f * static_cast<float>(stitch), 0}, {width * 0.03f, height * 0.26f},
                 ShapeKind::RoundedRect, kLace, 0, width * 0.012f);
}

// A corner of half the height turns a panel wider than it is tall into a pill.
void AddPanel(eng::Engine& engine, eng::GameObject& parent, Vec2 centre, Vec2 size, Color color) {
    AddImage(engine, parent, centre, size, ShapeKind::RoundedRect, color, 0, size.y * 0.5f);
}

eng::UiText& AddTextLine(eng::Engine& engine, eng::GameObject& parent, Vec2 centre, float fontSize, Color color,
                         std::string text) {
    auto& object = engine.CreateObject("text", "Untagged", &parent);
    object.localPosition = eng::Vec3(centre);
    auto& line = object.AddComponent<eng::UiText>();
    // The box spans the whole reference width, and its height follows the font: size 118 gives
    // 283.2. With wrapping off, a long text stays on one line.
    line.size = {eng::UiCanvas::kReferenceWidth, fontSize * 2.4f};
    line.fontSize = fontSize;
    line.color = color;
    line.wordWrap = false;
    line.text = std::move(text);
    return line;
}

}  // namespace tryvaro
