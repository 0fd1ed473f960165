// The draw list's retained layer as triangles, tessellated once and moved with the camera. A
// camera that pans shifts every pixel of the layer alike, so the layer is tessellated again only
// when it changes, the camera's size or the screen's does, or the sprites its quads show are
// forgotten; shapes wholly off the screen are left out of the frame. Each shape is shifted by the
// pan of its shift group (the camera's pan less the group's move). Like every world shape, it
// is made by the shape cache for a camera at the origin and shifted by the camera's pan, so kept
// and fresh triangles are the same to the bit.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/DrawList.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/ShapeCache.h"

namespace plat {

// A box of pixels, y down.
struct PixelBox {
    eng::Vec2 low, high;
    bool Holds(const PixelBox& other) const {
        return low.x <= other.low.x && low.y <= other.low.y && other.high.x <= high.x && other.high.y <= high.y;
    }
};

class RetainedMesh {
public:
    // Brings the kept triangles up to date with the list's retained layer and camera, for a
    // picture `output` pixels in size.
    void Prepare(const eng::DrawList& list, eng::Vec2 output, ShapeCache& shapes);
    // Appends the triangles of list.retained[index], placed for the prepared camera and shifted
    // by `pans` (in pixels, by shift group), unless they lie wholly off the screen.
    void Append(size_t index, std::span<const eng::Vec2> pans, Mesh& out) const;
    // The pixels list.retained[index]'s triangles lie within, shifted by `pans` as Append shifts them.
    PixelBox Bounds(size_t index, std::span<const eng::Vec2> pans) const {
        const Item& item = items_[index];
        const eng::Vec2 shift = pans[item.group];
        return {item.low + shift, item.high + shift};
    }
    // Whether list.retained[index] is a sprite's quad, to be drawn with the sprite atlas.
    bool IsSprite(size_t index) const { return items_[index].sprite; }
    // How many times the layer has been tessellated.
    int Builds() const { return builds_; }

private:
    struct Item {
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        eng::Vec2 low, high;  // the triangles' bounds in pixels, as tessellated
        bool sprite = false;
        uint8_t group = 0;
    };
    void Build(const eng::DrawList& list, ShapeCache& shapes);

    Mesh mesh_;  // every item's triangles, in pixels for the camera they were tessellated at
    std::vector<Item> items_;
    uint64_t version_ = 0;
    uint32_t spriteGeneration_ = 0;
    float cameraSize_ = 0;
    eng::Vec2 screenSize_;
    eng::Vec2 output_;
    int builds_ = 0;
};

}  // namespace plat
