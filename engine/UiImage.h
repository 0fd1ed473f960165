// A tinted shape on the canvas: a panel background, a button face, a shirt, a page dot.
#pragma once

#include <vector>

#include "engine/UiElement.h"

namespace eng {

class UiImage : public UiElement {
public:
    ShapeKind kind = ShapeKind::RoundedRect;
    Color color = Color::White();
    float corner = 0;     // canvas units
    float thickness = 0;  // 0 fills
    std::vector<Vec2> points;  // polygon, in canvas units about the centre

    void Emit(const UiCanvas& canvas, DrawList& list) const override;
};

}  // namespace eng
