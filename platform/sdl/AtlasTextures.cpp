/*
 * Mirrors the font's atlas pages in SDL textures, matched by index. Sync gives each new page a
 * texture and a full upload, then sends the dirty rectangle of pages changed since. Upload widens
 * coverage bytes to ARGB pixels and marks the page as uploaded in the font. Sync has to run after
 * glyphs are rasterised and before Page is asked for their textures.
 */
#include "platform/sdl/AtlasTextures.h"

#include <cassert>
#include <string>

#include "engine/Log.h"

namespace plat {

AtlasTextures::~AtlasTextures() {
    for (SDL_Texture* texture : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

void AtlasTextures::Sync() {
    while (static_cast<int>(textures_.size()) < font_.PageCount()) {
        const int page = static_cast<int>(textures_.size());
        const AtlasPage& source = font_.Page(page);
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 source.width, source.height);
        if (!texture) eng::Log::Error(std::string("Text atlas texture: ") + SDL_GetError());
        else SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // A null is stored too: it keeps index and page number equal and lets the loop end.
        textures_.push_back(texture);
        // A new texture's contents are undefined, so the whole page goes up once.
        Upload(page, {0, 0, source.width, source.height});
    }
    // Pages made above are already marked uploaded, so they are not sent twice.
    for (int page = 0; page < font_.PageCount(); ++page)
        if (!font_.Page(page).dirty.Empty()) Upload(page, font_.Page(page).dirty);
}

SDL_Texture* AtlasTextures::Page(int index) const {
    assert(index >= 0 && index < static_cast<int>(textures_.size()));
    if (index < 0 || index >= static_cast<int>(textures_.size())) return nullptr;
    return textures_[size_t(index)];
}

void AtlasTextures::Upload(int page, const PixelRect& area) {
    const AtlasPage& source = font_.Page(page);
    SDL_Texture* texture = textures_[size_t(page)];
    if (texture) {
        scratch_.resize(size_t(area.width) * size_t(area.height));
        for (int y = 0; y < area.height; ++y) {
            const uint8_t* row = &source.pixels[size_t(area.y + y) * size_t(source.width) + size_t(area.x)];
            uint32_t* into = &scratch_[size_t(y) * size_t(area.width)];
            // Coverage 128 becomes 0x80FFFFFF, half-opaque white.
            for (int x = 0; x < area.width; ++x) into[x] = uint32_t(row[x]) << 24 | 0x00FFFFFFu;
        }
        const SDL_Rect where{area.x, area.y, area.width, area.height};
        SDL_UpdateTexture(texture, &where, scratch_.data(), area.width * 4);
    }
    // Marked even without a texture, or Sync would return to this page on every call.
    font_.MarkPageUploaded(page);
}

}  // namespace plat
