// A PNG read back as 8-bit RGB, for the tests that check what a screenshot shows.
#pragma once

#include <array>
#include <memory>
#include <string>

namespace testsupport {

class PngImage {
public:
    // An image that failed to load reports it through Loaded().
    static PngImage Load(const std::string& path);

    bool Loaded() const { return pixels_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The colour at a pixel, clamped to the picture.
    std::array<int, 3> Rgb(int x, int y) const;

private:
    int width_ = 0, height_ = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels_{nullptr, nullptr};
};

}  // namespace testsupport
