// stb_image_write's implementation lives here, static to this file so no other user of stb clashes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/sdl/PngFile.h"

#include "engine/Files.h"
#include "engine/Log.h"

namespace plat {

namespace {

// The encoder hands the file over in pieces.
void Append(void* bytes, void* piece, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(piece), static_cast<size_t>(size));
}

}  // namespace

// Encoded in memory and written through a checked path: stb's own file writing checks neither its
// writes nor the close, and reports a full disk as success.
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgb) {
    std::string png;
    if (stbi_write_png_to_func(Append, &png, width, height, 3, rgb, width * 3) == 0) {
        eng::Log::Error("Could not encode the PNG file " + path);
        return false;
    }
    const std::string failure = eng::WriteWholeFile(path, png);
    if (failure.empty()) return true;
    eng::Log::Error("Could not write the PNG file " + path + ": " + failure);
    return false;
}

}  // namespace plat
