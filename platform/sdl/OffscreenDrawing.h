// Draws a draw list into memory with SDL's software renderer, with no window or display: for
// pictures made at build time, such as the desktop icon.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/DrawList.h"
#include "platform/sdl/Font.h"

namespace plat {

// RGB pixels, width × height × 3 bytes, top row first; empty on failure, with the reason in the log.
std::vector<uint8_t> DrawOffscreen(const eng::DrawList& list, Font& font, int width, int height);

}  // namespace plat
