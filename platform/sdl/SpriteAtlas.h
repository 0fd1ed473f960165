// One texture the renderer can draw into, holding small world shapes drawn once in white, so a
// frame queues each of them as one textured quad in its own colour instead of the hundred or more
// indices of its anti-aliased triangles. Its top-left corner is opaque white: triangles with no
// texture coordinates (0, 0) drawn with it look as they do untextured, so a whole world pass is
// one batch. Cells are handed out in shelves as shapes are first met; their triangles wait in
// Pending() until Commit() draws them, which must come before any batch that uses them is handed
// to the renderer. A full atlas hands out nothing more until Reset(), which changes Generation().
#pragma once

#include <cstdint>
#include <optional>

#include <SDL2/SDL_render.h>

#include "engine/Math.h"
#include "platform/sdl/Mesh.h"

namespace plat {

class SpriteAtlas {
public:
    static constexpr int kSize = 1024;
    static constexpr int kWhiteCorner = 4;  // texels of opaque white, far wider than a filter's reach

    // Texture() stays null when the renderer cannot draw into a texture.
    explicit SpriteAtlas(SDL_Renderer* renderer);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    SDL_Texture* Texture() const { return texture_; }
    // The top-left texel of a free cell `width` × `height` texels; none once the atlas is full.
    std::optional<eng::Vec2> Place(int width, int height);
    // Triangles in texels, white, to be drawn into the cells placed since the last Commit().
    Mesh& Pending() { return pending_; }
    void Commit();
    // Empties every cell, as after a lost texture or when a full atlas should make room.
    void Reset();
    bool Full() const { return full_; }
    uint32_t Generation() const { return generation_; }

private:
    // Runs `draw` with the atlas as the renderer's target, and puts the old target back.
    template <typename Draw>
    void DrawInto(Draw draw);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    Mesh pending_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool full_ = false;
    uint32_t generation_ = 0;
};

}  // namespace plat
