// The menu's building blocks on the retained-UI canvas: screen panels, cards, text, pill buttons
// with a drop shadow, round icon buttons, shirts in team colours, page dots and pop-up dimmers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/UiButton.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"

namespace eng {
class Engine;
class GameObject;
class UiCanvas;
}  // namespace eng

namespace tryvaro::menu_ui {

namespace palette {
inline constexpr eng::Color kPitchNight{0.06f, 0.22f, 0.12f, 1};
inline constexpr eng::Color kGold{1.0f, 0.8f, 0.22f, 1};
inline constexpr eng::Color kChalk{0.95f, 0.97f, 0.94f, 1};
inline constexpr eng::Color kFaint{0.93f, 0.96f, 0.92f, 0.65f};
inline constexpr eng::Color kInk{0.06f, 0.2f, 0.11f, 1};        // dark green on light grounds
inline constexpr eng::Color kInkFaint{0.06f, 0.2f, 0.11f, 0.6f};
inline constexpr eng::Color kCard{0.96f, 0.97f, 0.94f, 0.97f};
// Pop-ups are solid, so nothing of the screen beneath shows through their text.
inline constexpr eng::Color kPopUpCard = kCard.WithAlpha(1);
inline constexpr eng::Color kGlass{0.02f, 0.09f, 0.05f, 0.6f};  // dark see-through bars and tiles
inline constexpr eng::Color kShadow{0, 0, 0, 0.3f};
inline constexpr eng::Color kDim{0, 0, 0, 0.62f};
inline constexpr eng::Color kRed{0.9f, 0.16f, 0.16f, 1};
inline constexpr eng::Color kShirtEdge{0.05f, 0.1f, 0.07f, 0.85f};
}  // namespace palette

enum class ButtonStyle {
    Primary,    // gold: the way forward
    Light,      // chalk: a choice among several
    Glass,      // dark see-through with a chalk rim: back, close, secondary
};

struct ButtonSpec {
    std::string name;   // the object's name: the handler it calls, e.g. "TeamClick3(10)"
    std::string label;
    eng::Vec2 at;
    eng::Vec2 size{560, 104};
    ButtonStyle style = ButtonStyle::Light;
    float fontSize = 40;
    std::string subtitle;  // a smaller second line under the label
};

// The corner radius that rounds a box `height` tall into a pill: just short of a half circle at
// each end, as the window backend draws a seam where two corner arcs meet in one point.
constexpr float PillCorner(float height) { return height * 0.47f; }

eng::GameObject& AddNode(eng::Engine& engine, eng::GameObject& parent, std::string name, eng::Vec2 at);
eng::UiImage& AddImage(eng::Engine& engine, eng::GameObject& parent, eng::Vec2 at, eng::Vec2 size, eng::Color color,
                       float corner = 0, eng::ShapeKind kind = eng::ShapeKind::RoundedRect, float thickness = 0);
eng::UiImage& AddPolygon(eng::Engine& engine, eng::GameObject& parent, eng::Vec2 at, std::vector<eng::Vec2> points,
                         eng::Color color, float thickness = 0);
// A text box `width` wide, tall enough for `lines` lines of `fontSize`.
eng::UiText& AddText(eng::Engine& engine, eng::GameObject& parent, eng::Vec2 at, float width, float fontSize,
                     eng::Color color, std::string text, int lines = 1,
                     eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
// A rounded light card with a soft shadow.
eng::GameObject& AddCard(eng::Engine& engine, eng::GameObject& parent, eng::Vec2 at, eng::Vec2 size,
                         eng::Color color = palette::kCard);
// A pill button with its label as a child named "label".
eng::UiButton& AddButton(eng::Engine& engine, eng::GameObject& parent, const ButtonSpec& spec,
                         std::function<void()> onClick);
// A round button; its icon is drawn by the caller as children of the returned button's object.
// `label` names it for look-ups without being drawn.
eng::UiButton& AddRoundButton(eng::Engine& engine, eng::GameObject& parent, std::string name, std::string label,
                              eng::Vec2 at, float diameter, std::function<void()> onClick);
// A rounded tile that is a button; the caller adds its art as children.
eng::UiButton& AddTile(eng::Engine& engine, eng::GameObject& parent, std::string name, eng::Vec2 at, eng::Vec2 size,
                       std::function<void()> onClick, eng::Color face = palette::kCard);
// A button without a face: a tappable area over art drawn by the caller beneath it; `label`
// names it for look-ups without being drawn.
eng::UiButton& AddHotspot(eng::Engine& engine, eng::GameObject& parent, std::string name, std::string label,
                          eng::Vec2 at, eng::Vec2 size, std::function<void()> onClick);

// Outline of a rugby shirt `width` wide (about as tall), centred on the origin.
std::vector<eng::Vec2> ShirtOutline(float width);
// A shirt with a dark edge, a collar and a band; returns its body, whose colour is the team's.
eng::UiImage& AddShirt(eng::Engine& engine, eng::GameObject& parent, eng::Vec2 at, float width, eng::Color color);

// A full-screen dimmer that also swallows taps meant for the screens beneath it.
void AddDimmer(eng::Engine& engine, eng::GameObject& parent, eng::UiCanvas& canvas);
// Five-pointed star, for the rating panel and button.
std::vector<eng::Vec2> Star(float outer, float inner);

}  // namespace tryvaro::menu_ui
