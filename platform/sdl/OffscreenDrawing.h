// Draws a draw list into memory with SDL's software renderer and the window's own drawing code,
// with no window or display: the desktop icon at build time, and headless runs' screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "platform/sdl/Font.h"

namespace plat {

// RGB pixels, width × height × 3 bytes, top row first; empty on failure, with the reason in the log.
std::vector<uint8_t> DrawOffscreen(const eng::DrawList& list, Font& font, int width, int height);

// The list drawn at its screen size, written as a PNG; false on failure, with the reason in the log.
bool WriteOffscreenPng(const eng::DrawList& list, Font& font, const std::string& path);

}  // namespace plat
