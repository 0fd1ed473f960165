#include "platform/sdl/OffscreenDrawing.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/Log.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/PngFile.h"

namespace plat {

namespace {

// SDL's software renderer puts each vertex on a whole pixel of its target, where a window's GPU
// keeps the fraction: thin bands of the anti-aliased edges collapse, and shapes show seams. Drawn
// this many times larger, on a grid of as many steps a pixel, and averaged down, every vertex
// lands within a fraction of a pixel of where the window puts it, and each pixel is the mean of
// what covers it, as near as the window's.
constexpr int kSamplesAcross = 4;

// The mean of each square of samples of an ARGB8888 surface, as RGB, top row first.
std::vector<uint8_t> AverageDown(const SDL_Surface& samples, int width, int height) {
    constexpr int n = kSamplesAcross;
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 3);
    std::vector<int> sums(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int sy = 0; sy < n; ++sy) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(samples.pixels) +
                                                                 size_t(y * n + sy) * size_t(samples.pitch));
            for (int sx = 0; sx < width * n; ++sx) {
                int* sum = &sums[size_t(sx / n) * 3];
                sum[0] += (row[sx] >> 16) & 0xff;
                sum[1] += (row[sx] >> 8) & 0xff;
                sum[2] += row[sx] & 0xff;
            }
        }
        for (size_t i = 0; i < sums.size(); ++i)
            pixels[size_t(y) * sums.size() + i] = static_cast<uint8_t>((sums[i] + n * n / 2) / (n * n));
    }
    return pixels;
}

}  // namespace

std::vector<uint8_t> DrawOffscreen(const eng::DrawList& list, Font& font, int width, int height) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width * kSamplesAcross, height * kSamplesAcross, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr, SDL_DestroyRenderer);
    if (!renderer) {
        eng::Log::Error(std::string("Could not draw off screen: ") + SDL_GetError());
        return {};
    }
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderSetScale(renderer.get(), kSamplesAcross, kSamplesAcross);
    {
        DrawListRenderer drawer(renderer.get(), font);  // its textures go before the renderer
        drawer.SetVertexGrid(kSamplesAcross);
        drawer.Draw(list);
        SDL_RenderFlush(renderer.get());
    }
    return AverageDown(*surface, width, height);
}

bool WriteOffscreenPng(const eng::DrawList& list, Font& font, const std::string& path) {
    // The cast drops any fraction: a width of 639.9 gives 639 pixels.
    const int width = static_cast<int>(list.screenSize.x), height = static_cast<int>(list.screenSize.y);
    const std::vector<uint8_t> pixels = DrawOffscreen(list, font, width, height);
    // An empty result means drawing failed and has already been logged.
    return !pixels.empty() && WritePng(path, width, height, pixels.data());
}

}  // namespace plat
