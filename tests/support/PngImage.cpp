/*
 * Loads a picture through stb_image, compiled privately into this source, and reads single pixels
 * from its rows.
 */
#include "tests/support/PngImage.h"

#include <algorithm>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace testsupport {

PngImage PngImage::Load(const std::string& path) {
    PngImage image;
    int channels = 0;
    // Asking for 3 channels gives three bytes a pixel whatever the file holds.
    image.pixels_ = {stbi_load(path.c_str(), &image.width_, &image.height_, &channels, 3), stbi_image_free};
    return image;
}

std::array<int, 3> PngImage::Rgb(int x, int y) const {
    // Needs a loaded image, since an empty one has no valid range.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const unsigned char* p = pixels_.get() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3;
    return {p[0], p[1], p[2]};
}

}  // namespace testsupport
