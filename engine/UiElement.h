// Base of every retained-UI piece: a box of the canvas placed by its object's local position
// (canvas units, y up, relative to its parent panel).
#pragma once

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace eng {

class UiCanvas;

class UiElement : public Component {
public:
    Vec2 size{100, 100};

    // Centre in canvas units, following the parent panels.
    Vec2 CanvasCentre() const;
    bool Contains(Vec2 canvasPoint) const;
    // Draws itself; canvas items share one GUI depth and keep hierarchy order.
    virtual void Emit(const UiCanvas& canvas, DrawList& list) const = 0;
};

}  // namespace eng
