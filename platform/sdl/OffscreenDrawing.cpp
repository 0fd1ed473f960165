/*
 * Sets up an SDL software renderer over a surface in memory, runs the list through
 * DrawListRenderer and reads the result back as packed RGB. WriteOffscreenPng passes those bytes
 * on to WritePng.
 */
#include "platform/sdl/OffscreenDrawing.h"

#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/Log.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/PngFile.h"

namespace plat {

std::vector<uint8_t> DrawOffscreen(const eng::DrawList& list, Font& font, int width, int height) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    // A failed surface leaves the renderer null too, so one check covers both. Declared after the
    // surface, the renderer is destroyed before the pixels it draws into.
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr, SDL_DestroyRenderer);
    if (!renderer) {
        eng::Log::Error(std::string("Could not draw off screen: ") + SDL_GetError());
        return {};
    }
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 3);
    DrawListRenderer drawer(renderer.get(), font);  // its textures go before the renderer
    drawer.Draw(list);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3) != 0) {
        eng::Log::Error(std::string("Could not read the off-screen picture: ") + SDL_GetError());
        return {};
    }
    return pixels;
}

bool WriteOffscreenPng(const eng::DrawList& list, Font& font, const std::string& path) {
    // The cast drops any fraction: a width of 639.9 gives 639 pixels.
    const int width = static_cast<int>(list.screenSize.x), height = static_cast<int>(list.screenSize.y);
    const std::vector<uint8_t> pixels = DrawOffscreen(list, font, width, height);
    // An empty result means drawing failed and has already been logged.
    return !pixels.empty() && WritePng(path, width, height, pixels.data());
}

}  // namespace plat
