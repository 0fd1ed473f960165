// A sprite drawn from shapes: parts placed in its object's frame, tinted and drawn in order.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Object.h"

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
    // Large scenery that stays as built: its shapes are kept in the draw list's retained layer,
    // which the renderer keeps as triangles, instead of among the sprites that move.
    // Either way a sprite's shapes are placed again only when it changes: moving, tinting,
    // showing or hiding it is noticed; editing its parts is not, so call PartsChanged() after
    // doing so.
    bool retained = false;
    // A sprite in group k > 0 is drawn moved by the group's shift of the frame
    // (Engine::SetGroupShift): scenery that sways as a body stays as built, retained too.
    uint8_t shiftGroup = 0;

    ShapePart& Add(ShapePart part) { return parts.emplace_back(std::move(part)); }
    void PartsChanged() { ++partsVersion_; }
    uint64_t PartsVersion() const { return partsVersion_; }
    Color Tint() const { return color * materialColor; }

    // What the sprite's shapes are placed from besides its parts' own fields: the same look gives
    // the same shapes.
    struct Look {
        Vec3 position, scale;
        float rotation = 0;
        Color tint;
        uint64_t partsVersion = 0;
        bool operator==(const Look& o) const { return SameBits(position, o.position) && OnlyMovedFrom(o); }
        // Only moved since `before`: neither turned nor grown, tinted nor changed in its parts.
        bool OnlyMovedFrom(const Look& before) const {
            return SameBits(scale, before.scale) && SameBits(rotation, before.rotation) &&
                   SameBits(tint, before.tint) && partsVersion == before.partsVersion;
        }
    };
    Look LookAt(const GameObject::Placement& placement) const {
        return {placement.position, placement.scale, placement.rotation, Tint(), partsVersion_};
    }
    // The look now, read from the object's own fields where it stands at the top of the scene.
    Look CurrentLook() const;
    // Where each placed shape's centre and points lie from the object's position
    // (GameObject::Placement::Reach): kept, they place a sprite moved without turning, growing or
    // changing its look by adding its new position alone.
    struct Reaches {
        std::vector<Vec2> centres, points;  // one per shape, one per point, as emitted
    };

    // Appends this sprite's shapes, placed in the world, to a list of world items and the points
    // they refer to.
    void Emit(std::vector<WorldItem>& items, std::vector<Vec2>& points) const {
        Emit(items, points, gameObject().WorldPlacement());
    }
    // The same for the object's placement worked out already, with the shapes' reaches if asked.
    void Emit(std::vector<WorldItem>& items, std::vector<Vec2>& points, const GameObject::Placement& placement,
              Reaches* reaches = nullptr) const;

    // What placing each of this sprite's parts takes from the sprite.
    struct Placing {
        GameObject::Placement placement;
        float lengthScale = 1;
        Color tint;
    };
    Placing PlacingAt(const GameObject::Placement& placement) const;
    // Where one part's centre and points lie from the object's position; either may be left out.
    struct PartReaches {
        Vec2* centre = nullptr;
        Vec2* points = nullptr;  // room for the part's points
    };
    // Part `part` of a sprite placed in the world: into `cmd` and its points from `points` on
    // (room for part.points.size()), with their reaches if asked; cmd's drawing order and point
    // range are left to the caller.
    static void Place(const ShapePart& part, const Placing& placing, ShapeCmd& cmd, Vec2* points,
                      PartReaches reaches);
    // The same but for the points: the rest of the shape, and its centre's reach, returned.
    static Vec2 PlaceShape(const ShapePart& part, const Placing& placing, ShapeCmd& cmd);

    // Where a sprite's parts go when placed again where they lie in the draw list: part i's shape
    // is items[slots[i]], and the parts' points, and their reaches, lie in part order.
    struct PlacedParts {
        WorldItem* items = nullptr;
        const uint32_t* slots = nullptr;
        Vec2* points = nullptr;
        Vec2* centreReaches = nullptr;  // one per part
        Vec2* pointReaches = nullptr;   // one per point
        ShapeCmd& Shape(size_t part) const { return items[slots[part]].shape; }
    };
    // An owner that places all its sprite's parts at once, for less than part by part, giving the
    // shapes, points and reaches Place gives each part, to the bit: a cloth, whose cells share
    // their corners. It lives on the sprite's object, so it goes when the sprite does.
    class PartsPlacer {
    public:
        virtual void PlaceParts(const ShapeRenderer& sprite, const Placing& placing, const PlacedParts& into) = 0;

    protected:
        ~PartsPlacer() = default;
    };
    PartsPlacer* placer = nullptr;
    // Places every part again into `into`: by the placer where there is one, else one by one.
    void PlaceParts(const Placing& placing, const PlacedParts& into) const;

private:
    uint64_t partsVersion_ = 0;
};

}  // namespace eng
