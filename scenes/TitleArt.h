// The look the splash and the ad-break screen share, built on a retained-UI canvas: mown-pitch
// stripes behind everything, a rugby-ball emblem made of shapes, and text lines.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/UiText.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace tryvaro {

// A camera with the screens' dark pitch green behind the canvas.
void BuildTitleCamera(eng::Engine& engine);
// A canvas with stripes across its whole height; returns the object to lay the content out in,
// which shrinks to fit wide screens (laid out for a canvas 460 units high, centred).
eng::GameObject& BuildTitleCanvas(eng::Engine& engine);
// A ball lying across, `width` canvas units long, centred at `centre`.
void AddBallEmblem(eng::Engine& engine, eng::GameObject& parent, eng::Vec2 centre, float width);
// A plain rounded panel, for text that needs a light ground.
void AddPanel(eng::Engine& engine, eng::GameObject& parent, eng::Vec2 centre, eng::Vec2 size, eng::Color color);
eng::UiText& AddTextLine(eng::Engine& engine, eng::GameObject& parent, eng::Vec2 centre, float fontSize,
                         eng::Color color, std::string text);

}  // namespace tryvaro
