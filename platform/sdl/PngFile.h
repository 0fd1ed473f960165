// Writes 8-bit RGB pixels to a PNG file, for screenshots.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// `rgb` holds width × height × 3 bytes, top row first. Failures go to the log.
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgb);

}  // namespace plat
