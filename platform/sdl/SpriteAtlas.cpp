/*
 * Packs cells left to right in rows and draws their queued triangles in one call. Place() only
 * reserves room; the pixels appear when Commit() draws what was queued. Reset() discards
 * positions, queue and pixels together. Both drawing steps borrow the renderer through DrawInto(),
 * so they can run between a caller's own draws.
 */
#include "platform/sdl/SpriteAtlas.h"

#include <algorithm>

namespace plat {

namespace {

// A texel of clear space round every cell, so filtering at a quad's edge reads only its own cell.
constexpr int kGap = 1;

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSize, kSize);
    if (!texture_) return;
    // Quads land between pixels as shapes move; filtering keeps their motion smooth.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    pending_.vertices.reserve(4096);
    pending_.indices.reserve(8192);
    // A new target texture has undefined contents, so it must be cleared before use.
    Reset();
}

SpriteAtlas::~SpriteAtlas() {
    // The renderer is not owned and must outlive this object, because destroying it frees its
    // textures too.
    if (texture_) SDL_DestroyTexture(texture_);
}

std::optional<eng::Vec2> SpriteAtlas::Place(int width, int height) {
    if (!texture_ || full_) return std::nullopt;
    if (shelfX_ + width + kGap > kSize) {
        shelfX_ = 0;
        // After a tallest cell of 30 on the shelf at 0, the next shelf starts at 31 and its cells
        // at 32, leaving row 31 clear.
        shelfY_ += shelfHeight_ + kGap;
        shelfHeight_ = 0;
    }
    if (width + kGap > kSize || shelfY_ + height + kGap > kSize) {
        full_ = true;
        return std::nullopt;
    }
    const eng::Vec2 at{static_cast<float>(shelfX_ + kGap), static_cast<float>(shelfY_ + kGap)};
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height);
    return at;
}

template <typename Draw>
void SpriteAtlas::DrawInto(Draw draw) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_SetRenderTarget(renderer_, texture_);
    draw();
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
}

void SpriteAtlas::Commit() {
    if (pending_.Empty()) return;
    // Drawn over clear white, a shape leaves white texels whose alpha is its coverage.
    DrawInto([this] {
        SDL_RenderGeometry(renderer_, nullptr, pending_.vertices.data(), static_cast<int>(pending_.vertices.size()),
                           pending_.indices.data(), static_cast<int>(pending_.indices.size()));
    });
    pending_.Clear();
}

void SpriteAtlas::Reset() {
    pending_.Clear();
    shelfX_ = kWhiteCorner;
    shelfY_ = 0;
    // Counts the white corner as a cell, so a first shelf of shorter cells still can't let the
    // second overlap it.
    shelfHeight_ = kWhiteCorner;
    full_ = false;
    ++generation_;
    if (!texture_) return;
    DrawInto([this] {
        // White even at zero alpha: filtering mixes in neighbouring texels' colour, and black
        // would darken the edges.
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 0);
        SDL_RenderClear(renderer_);
        const SDL_Rect corner{0, 0, kWhiteCorner, kWhiteCorner};
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        SDL_RenderFillRect(renderer_, &corner);
    });
}

}  // namespace plat
