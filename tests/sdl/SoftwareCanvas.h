// SDL's software renderer drawing into memory through one DrawListRenderer kept from frame to
// frame, as a window keeps its own, for tests that read the pixels a draw list makes.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sdl/DrawListRenderer.h"
#include "tests/text/ShippedFont.h"

namespace sdltest {

class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height, plat::WorldShapes shapes = plat::WorldShapes::Triangles)
        : width_(width),
          height_(height),
          shapes_(shapes),
          surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer) {
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
        drawer_ = std::make_unique<plat::DrawListRenderer>(renderer_.get(), *texttest::ShippedFont(), shapes);
    }
    ~SoftwareCanvas() { drawer_.reset(); }  // its textures go before the renderer

    // The frame's pixels, RGB, top row first.
    std::vector<uint8_t> Draw(const eng::DrawList& list) {
        drawer_->Draw(list);
        std::vector<uint8_t> pixels(size_t(width_) * size_t(height_) * 3);
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width_ * 3);
        return pixels;
    }
    // The list drawn as many frames running as a look takes to become a sprite and reach the
    // atlas, so every small curved shape is one by the last.
    std::vector<uint8_t> DrawSettled(const eng::DrawList& list) {
        constexpr int kFrames = plat::ShapeCache::kFramesBeforeSprite + plat::ShapeCache::kFramesBetweenCommits;
        if (shapes_ == plat::WorldShapes::Sprites)
            for (int frame = 0; frame < kFrames; ++frame) drawer_->Draw(list);
        return Draw(list);
    }
    plat::DrawListRenderer& Drawer() { return *drawer_; }
    SDL_Renderer* Renderer() { return renderer_.get(); }

private:
    int width_, height_;
    plat::WorldShapes shapes_;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    std::unique_ptr<plat::DrawListRenderer> drawer_;
};

}  // namespace sdltest
