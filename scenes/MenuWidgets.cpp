/*
 * Builds the pieces of a menu out of engine objects: images, text, cards, buttons, shirts and
 * stars. Each builder hangs new nodes under the parent it is given, and the composite ones add
 * their parts from back to front, with the shadow before the face and the face before the text.
 * The builders keep no state between calls, so the result depends on the arguments and on the
 * order in which callers add siblings. Most return a reference to the main component or object,
 * which the caller can go on adjusting or fill with children.
 */
#include "scenes/MenuWidgets.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Engine.h"
#include "frontend/BandFill.h"

namespace tryvaro::menu_ui {

namespace {

using eng::Color;
using eng::ShapeKind;
using eng::Vec2;

// Subtracted from y, since y grows upwards here. Cards use one and a half times this (12 units)
// and round buttons three quarters (6 units).
constexpr float kShadowDrop = 8;
constexpr float kRimWidth = 3;
constexpr float kLineHeight = 1.3f;  // of the font size
// Tall enough to cover the tallest phone held upright.
constexpr Vec2 kWholeScreen{800, 2400};  // the width follows the canvas

// The shirt drawn 320 units wide, clockwise from the left of the collar.
constexpr Vec2 kShirtPoints[] = {
    {-38, 112}, {0, 84},    {38, 112},   {100, 100},  {160, 48},   {128, 6},    {90, 38},
    {92, -112}, {-92, -112}, {-90, 38},  {-128, 6},   {-160, 48},  {-100, 100},
};
// Must equal the span of kShirtPoints, whose sleeves reach x = -160 and 160; every width asked for
// is divided by it to get the scale.
constexpr float kShirtBaseWidth = 320;

struct StyleColours {
    Color face;
    Color text;
    Color rim;  // clear for none
};

// The rim's alpha doubles as a switch: AddButton adds a rim image only when it is above zero, so a
// clear rim costs no component.
StyleColours ColoursOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary: return {palette::kGold, palette::kInk, Color::Clear()};
        case ButtonStyle::Light: return {palette::kChalk, palette::kInk, Color::Clear()};
        case ButtonStyle::Glass: return {palette::kGlass, palette::kChalk, palette::kChalk.WithAlpha(0.55f)};
    }
    // Reached only by a value outside the three enumerators, which then looks like Light.
    return {palette::kChalk, palette::kInk, Color::Clear()};
}

// Puts the image on an existing object instead of a new child, so one object can carry a filled
// face and a rim as two images. Callers pass a thickness of 0 for the face and a positive one for
// the rim.
eng::UiImage& AddImageTo(eng::GameObject& object, Vec2 size, Color color, float corner, ShapeKind kind,
                         float thickness) {
    auto& image = object.AddComponent<eng::UiImage>();
    image.size = size;
    image.color = color;
    image.corner = corner;
    image.kind = kind;
    image.thickness = thickness;
    return image;
}

// The node is named "label", while AddText names its node "text". A button's subtitle goes through
// AddText, so its main caption stays the only child called "label".
eng::UiText& AddLabel(eng::Engine& engine, eng::GameObject& button, Vec2 size, float fontSize, Color color,
                      std::string text) {
    auto& label = AddNode(engine, button, "label", {});
    auto& element = label.AddComponent<eng::UiText>();
    element.size = size;
    element.fontSize = fontSize;
    element.color = color;
    element.text = std::move(text);
    return element;
}

// A label for whoever looks the button up; it draws nothing.
void AddHiddenLabel(eng::Engine& engine, eng::GameObject& button, std::string label) {
    AddLabel(engine, button, {}, 1, Color::Clear(), std::move(label)).SetEnabled(false);
}

}  // namespace

// The position is relative to the parent, so children of a card or button are laid out from that
// object's own origin.
eng::GameObject& AddNode(eng::Engine& engine, eng::GameObject& parent, std::string name, Vec2 at) {
    auto& object = engine.CreateObject(std::move(name), "Untagged", &parent);
    object.localPosition = eng::Vec3(at);
    return object;
}

eng::UiImage& AddImage(eng::Engine& engine, eng::GameObject& parent, Vec2 at, Vec2 size, Color color, float corner,
                       ShapeKind kind, float thickness) {
    return AddImageTo(AddNode(engine, parent, "image", at), size, color, corner, kind, thickness);
}

// The image box is centred on the origin, so it takes the largest distance from zero on each axis
// and doubles it. The shirt at width 320 reaches 160 and 112, giving a box of 320 by 224. The
// points must be measured before they are moved into the image.
eng::UiImage& AddPolygon(eng::Engine& engine, eng::GameObject& parent, Vec2 at, std::vector<Vec2> points, Color color,
                         float thickness) {
    Vec2 extent;
    for (const Vec2& p : points) extent = {std::max(extent.x, std::abs(p.x)), std::max(extent.y, std::abs(p.y))};
    auto& image = AddImage(engine, parent, at, extent * 2, color, 0, ShapeKind::Polygon, thickness);
    image.points = std::move(points);
    return image;
}

// The height comes from the line count the caller passes, not from the text itself. Font size 40
// with 2 lines gives 40 * 1.3 * 2 + 40 * 0.6 = 128.
eng::UiText& AddText(eng::Engine& engine, eng::GameObject& parent, Vec2 at, float width, float fontSize, Color color,
                     std::string text, int lines, eng::TextAnchor alignment) {
    auto& object = AddNode(engine, parent, "text", at);
    auto& element = object.AddComponent<eng::UiText>();
    element.size = {width, fontSize * kLineHeight * static_cast<float>(lines) + fontSize * 0.6f};
    element.fontSize = fontSize;
    element.color = color;
    element.alignment = alignment;
    element.text = std::move(text);
    return element;
}

// The shadow is a sibling of the returned card, not a child, so moving or hiding the card later
// leaves the shadow where it was.
eng::GameObject& AddCard(eng::Engine& engine, eng::GameObject& parent, Vec2 at, Vec2 size, Color color) {
    const float corner = 36;
    AddImage(engine, parent, at + Vec2{0, -kShadowDrop * 1.5f}, size, palette::kShadow, corner);
    auto& card = AddNode(engine, parent, "card", at);
    AddImageTo(card, size, color, corner, ShapeKind::RoundedRect, 0);
    return card;
}

// The corner follows the shorter side, so a tall button is rounded by its width. As with a card,
// the shadow belongs to the parent and doesn't follow the returned button.
eng::UiButton& AddButton(eng::Engine& engine, eng::GameObject& parent, const ButtonSpec& spec,
                         std::function<void()> onClick) {
    const StyleColours colours = ColoursOf(spec.style);
    const float corner = PillCorner(std::min(spec.size.x, spec.size.y));
    AddImage(engine, parent, spec.at + Vec2{0, -kShadowDrop}, spec.size, palette::kShadow, corner);
    auto& object = AddNode(engine, parent, spec.name, spec.at);
    AddImageTo(object, spec.size, colours.face, corner, ShapeKind::RoundedRect, 0);
    if (colours.rim.a > 0) AddImageTo(object, spec.size, colours.rim, corner, ShapeKind::RoundedRect, kRimWidth);
    // A lighter band across the top half gives the face some depth.
    AddImage(engine, object, {0, spec.size.y * 0.2f}, {spec.size.x - corner, spec.size.y * 0.34f},
             Color::White().WithAlpha(spec.style == ButtonStyle::Glass ? 0.05f : 0.22f), PillCorner(spec.size.y * 0.34f));
    if (spec.subtitle.empty()) {
        AddLabel(engine, object, spec.size, spec.fontSize, colours.text, spec.label);
    } else {
        // With a subtitle the caption moves up to make room. On a button 100 high it sits 14 above
        // the centre and the subtitle 24 below it.
        AddLabel(engine, object, spec.size, spec.fontSize, colours.text, spec.label).gameObject().localPosition.y =
            spec.size.y * 0.14f;
        AddText(engine, object, {0, -spec.size.y * 0.24f}, spec.size.x, spec.fontSize * 0.55f,
                colours.text.WithAlpha(0.7f), spec.subtitle);
    }
    auto& button = object.AddComponent<eng::UiButton>();
    button.size = spec.size;
    button.onClick = std::move(onClick);
    return button;
}

// The face shows no text; the label is kept in a disabled child, and any icon is for the caller to
// add.
eng::UiButton& AddRoundButton(eng::Engine& engine, eng::GameObject& parent, std::string name, std::string label,
                              Vec2 at, float diameter, std::function<void()> onClick) {
    AddImage(engine, parent, at + Vec2{0, -kShadowDrop * 0.75f}, {diameter, diameter}, palette::kShadow, 0,
             ShapeKind::Circle);
    auto& object = AddNode(engine, parent, std::move(name), at);
    AddImageTo(object, {diameter, diameter}, palette::kGlass, 0, ShapeKind::Circle, 0);
    AddImageTo(object, {diameter, diameter}, palette::kChalk.WithAlpha(0.55f), 0, ShapeKind::Circle, kRimWidth);
    AddHiddenLabel(engine, object, std::move(label));
    auto& button = object.AddComponent<eng::UiButton>();
    button.size = {diameter, diameter};
    button.onClick = std::move(onClick);
    return button;
}

// Adds no label, not even a hidden one; content goes on the returned button's object.
eng::UiButton& AddTile(eng::Engine& engine, eng::GameObject& parent, std::string name, Vec2 at, Vec2 size,
                       std::function<void()> onClick, Color face) {
    constexpr float kCorner = 24;
    AddImage(engine, parent, at + Vec2{0, -kShadowDrop}, size, palette::kShadow, kCorner);
    auto& tile = AddNode(engine, parent, std::move(name), at);
    AddImageTo(tile, size, face, kCorner, ShapeKind::RoundedRect, 0);
    auto& button = tile.AddComponent<eng::UiButton>();
    button.size = size;
    button.onClick = std::move(onClick);
    return button;
}

// Has no image, so the area that can be pressed comes from the button's own size alone.
eng::UiButton& AddHotspot(eng::Engine& engine, eng::GameObject& parent, std::string name, std::string label,
                          Vec2 at, Vec2 size, std::function<void()> onClick) {
    auto& object = AddNode(engine, parent, std::move(name), at);
    AddHiddenLabel(engine, object, std::move(label));
    auto& button = object.AddComponent<eng::UiButton>();
    button.size = size;
    button.onClick = std::move(onClick);
    return button;
}

// Scales about the origin: a width of 80 gives a scale of 0.25, with the sleeves ending at x = -40
// and 40.
std::vector<Vec2> ShirtOutline(float width) {
    const float scale = width / kShirtBaseWidth;
    std::vector<Vec2> points;
    for (const Vec2& p : kShirtPoints) points.push_back(p * scale);
    return points;
}

// All parts hang under one "shirt" node and scale together. The returned image is the body alone,
// so changing its colour leaves the shadow, collar and outline as they are.
eng::UiImage& AddShirt(eng::Engine& engine, eng::GameObject& parent, Vec2 at, float width, Color color) {
    const float scale = width / kShirtBaseWidth;
    auto& shirt = AddNode(engine, parent, "shirt", at);
    AddPolygon(engine, shirt, {6 * scale, -10 * scale}, ShirtOutline(width), palette::kShadow);
    auto& body = AddPolygon(engine, shirt, {}, ShirtOutline(width), color);
    // A hoop across the chest and the collar, in see-through dark so they suit every colour.
    AddImage(engine, shirt, {0, -18 * scale}, {182 * scale, 26 * scale}, Color::White().WithAlpha(0.18f));
    AddPolygon(engine, shirt, {0, 100 * scale}, {{-38 * scale, 12 * scale}, {0, -16 * scale}, {38 * scale, 12 * scale},
                                                  {26 * scale, 14 * scale}, {0, -4 * scale}, {-26 * scale, 14 * scale}},
               palette::kShirtEdge);
    // Added last so that the outline lies over the other parts. Its thickness stops shrinking at
    // 2, which takes effect below a width of 128.
    AddPolygon(engine, shirt, {}, ShirtOutline(width), palette::kShirtEdge, std::max(2.f, 5 * scale));
    return body;
}

// The blocker is a button with no handler, as large as the dimming image. Both get a BandFill
// holding the address of the canvas, so the canvas must outlive them.
void AddDimmer(eng::Engine& engine, eng::GameObject& parent, eng::UiCanvas& canvas) {
    auto& dim = AddImage(engine, parent, {}, kWholeScreen, palette::kDim).gameObject();
    auto& blocker = AddNode(engine, parent, "tapBlocker", {});
    blocker.AddComponent<eng::UiButton>().size = kWholeScreen;
    for (eng::GameObject* cover : {&dim, &blocker}) cover->AddComponent<BandFill>().canvas = &canvas;
}

// Ten points, starting straight up and going anticlockwise in steps of 36 degrees, with even ones
// on the outer radius and odd ones on the inner. Star(50, 20) begins at (0, 50), then about
// (-11.8, 16.2). The first point isn't repeated at the end.
std::vector<Vec2> Star(float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / 5.f);
        const float radius = i % 2 ? inner : outer;
        points.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return points;
}

}  // namespace tryvaro::menu_ui
