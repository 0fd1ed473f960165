// Keeps one SDL texture per font atlas page and uploads what the font rasterised since the last frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <SDL2/SDL_render.h>

#include "platform/sdl/Font.h"

namespace plat {

// Textures are white with the glyph coverage as alpha, so a vertex colour tints the text.
class AtlasTextures {
public:
    AtlasTextures(SDL_Renderer* renderer, Font& font) : renderer_(renderer), font_(font) {}
    ~AtlasTextures();
    AtlasTextures(const AtlasTextures&) = delete;
    AtlasTextures& operator=(const AtlasTextures&) = delete;

    // Makes textures for new pages and uploads the changed part of the others.
    void Sync();
    // Null if the page's texture could not be made.
    SDL_Texture* Page(int index) const;
    bool IsPage(const SDL_Texture* texture) const {
        return texture && std::find(textures_.begin(), textures_.end(), texture) != textures_.end();
    }

private:
    void Upload(int page, const PixelRect& area);

    SDL_Renderer* renderer_;
    Font& font_;
    std::vector<SDL_Texture*> textures_;
    std::vector<uint32_t> scratch_;
};

}  // namespace plat
