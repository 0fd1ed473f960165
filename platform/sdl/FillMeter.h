// How much drawing a frame asks of the rasteriser: the area of every triangle handed to the
// screen, each clipped to the picture, over the picture's area. A picture covered three times
// over fills each pixel three times; the clear before it is not counted. What a software
// rasteriser spends on a frame, and much of what a phone's GPU does, grows with it.
#pragma once

#include <span>

#include <SDL2/SDL_render.h>

#include "engine/Math.h"

namespace plat {

// The area of triangle abc inside the rectangle from (0, 0) to `picture`, in square pixels.
double ClippedArea(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, eng::Vec2 picture);

class FillMeter {
public:
    void Begin(eng::Vec2 picture);
    // The triangles of one draw call.
    void Add(std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // Pixels filled over the picture's, so far this frame.
    double Fills() const;
    double PictureArea() const { return static_cast<double>(picture_.x) * picture_.y; }

private:
    eng::Vec2 picture_;
    double area_ = 0;
};

}  // namespace plat
