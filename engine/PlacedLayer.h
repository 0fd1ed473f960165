// Keeps the draw list's world items (the sprites placed anew as they move) from frame to frame, in
// drawing order. A sprite whose placement and look are as they were keeps its shapes where they
// lie; one that moved, was tinted or had its parts changed is placed again in the same places of
// the list. Only a sprite that comes or goes, or whose parts change in number or order, puts the
// list in order again, and that by counting rather than comparing. The engine hands it the
// sprites it would draw each frame it is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Object.h"
#include "engine/ShapeRenderer.h"

namespace eng {

class PlacedLayer {
public:
    // Sprites on show at once, and their shapes, with room to spare: keeping them allocates nothing.
    static constexpr size_t kSpritesRoom = 256;
    static constexpr size_t kShapesRoom = 4096;

    PlacedLayer();
    // Brings list.world and list.worldPoints up to date with `shown`, in submission order.
    void Update(const std::vector<const ShapeRenderer*>& shown, DrawList& list);
    // How many times the whole list has been placed and put in order.
    int Builds() const { return builds_; }
    // How many sprites have been placed again in their places other than by a move alone.
    long Replacements() const { return replacements_; }

private:
    // A sprite on show and where its shapes and points lie.
    struct Placed {
        const ShapeRenderer* renderer = nullptr;  // compared, never read: it may have gone
        uint64_t objectId = 0;
        int sortingOrder = 0;
        uint8_t shiftGroup = 0;
        size_t partCount = 0;
        ShapeRenderer::Look look;  // what its shapes were last placed from
        uint32_t firstItem = 0, itemCount = 0;  // in submission order
        uint32_t firstPoint = 0, pointCount = 0;
    };
    bool SameSprites(const std::vector<const ShapeRenderer*>& shown) const;
    // Places one sprite again where its shapes lie; false if they no longer fit there.
    bool Replace(Placed& placed, const GameObject::Placement& placement, DrawList& list);
    // Moves a sprite that only moved: its new position plus the reaches its shapes were placed at.
    void Shift(const Placed& placed, Vec2 position, DrawList& list) const;
    void Build(const std::vector<const ShapeRenderer*>& shown, DrawList& list);

    std::vector<Placed> placed_;
    DrawOrderCache order_;           // keys: the items' drawing orders in submission order
    std::vector<uint32_t> slotOf_;   // submission index -> index in list.world
    std::vector<WorldItem> scratch_;  // a build's items in submission order
    ShapeRenderer::Reaches reaches_;  // by submission index, and by index in list.worldPoints
    int builds_ = 0;
    long replacements_ = 0;
};

}  // namespace eng
