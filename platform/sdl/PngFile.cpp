// stb_image_write's implementation lives here, static to this file so no other user of stb clashes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/sdl/PngFile.h"

#include "engine/Log.h"

namespace plat {

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgb) {
    if (stbi_write_png(path.c_str(), width, height, 3, rgb, width * 3) != 0) return true;
    eng::Log::Error("Could not write the PNG file " + path);
    return false;
}

}  // namespace plat
