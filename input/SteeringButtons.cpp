/*
 * Draws both blank buttons before the arrows, so that the arrows lie on top. An arrow's height
 * follows the shorter side of its button, which keeps it inside wide and tall buttons alike.
 */
#include "input/SteeringButtons.h"

#include <algorithm>

namespace {

void DrawArrow(eng::Gui& gui, const eng::Rect& button, float direction) {
    const float height = std::min(button.width, button.height) * 0.56f;
    gui.Polygon(eng::ArrowHead(button.Center(), height, {direction, 0}), eng::Color::White());
}

}  // namespace

void DrawSteeringButtons(eng::Gui& gui, const eng::Rect& left, const eng::Rect& right) {
    gui.Button(left, "", kSteerLeftButton);
    gui.Button(right, "", kSteerRightButton);
    DrawArrow(gui, left, -1);
    DrawArrow(gui, right, 1);
}
