// A sprite drawn from shapes: parts placed in its object's frame, tinted and drawn in order.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace eng {

struct ShapePart {
    ShapeKind kind = ShapeKind::Circle;
    Vec2 offset;          // in the object's frame
    Vec2 size{1, 1};      // full width and height in the object's frame
    float rotation = 0;   // degrees, added to the object's
    Color color;
    float thickness = 0;  // 0 fills
    float corner = 0;
    int order = 0;        // added to the renderer's sorting order
    bool tinted = true;   // multiplied by the renderer's tint and material colours
    std::vector<Vec2> points;  // polygon or line, in the object's frame
};

class ShapeRenderer : public Component {
public:
    std::vector<ShapePart> parts;
    Color color = Color::White();          // sprite tint
    Color materialColor = Color::White();  // material colour, multiplied too
    int sortingOrder = 0;
    // Large scenery that stays as built: its shapes are kept in the draw list's retained layer
    // from frame to frame instead of being placed anew each frame. Moving, tinting, showing or
    // hiding it is noticed; editing its parts is not, so call PartsChanged() after doing so.
    bool retained = false;
    // A sprite in group k > 0 is drawn moved by the group's shift of the frame
    // (Engine::SetGroupShift): scenery that sways as a body stays as built, retained too.
    uint8_t shiftGroup = 0;

    ShapePart& Add(ShapePart part) { return parts.emplace_back(std::move(part)); }
    void PartsChanged() { ++partsVersion_; }
    uint64_t PartsVersion() const { return partsVersion_; }
    Color Tint() const { return color * materialColor; }
    // Appends this sprite's shapes, placed in the world, to the frame's list.
    void Emit(DrawList& list) const { Emit(list.world, list.points); }
    // The same into any list of world items and the points they refer to.
    void Emit(std::vector<WorldItem>& items, std::vector<Vec2>& points) const;

private:
    uint64_t partsVersion_ = 0;
};

}  // namespace eng
