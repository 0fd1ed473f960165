// A headless run's screenshot, drawn in software, against the window's of the same seeded frame:
// one picture of the game, wherever it is taken.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/Command.h"
#include "tests/support/PngImage.h"
#include "tests/window/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

using testsupport::PngImage;

struct Difference {
    double mean = 0;      // of each pixel's largest channel difference, 0-255
    double farShare = 0;  // of pixels whose colours are plainly apart
};

Difference Compare(const PngImage& a, const PngImage& b) {
    constexpr int kFar = 60;
    long total = 0, far = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const auto p = a.Rgb(x, y), q = b.Rgb(x, y);
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(p[c] - q[c]));
            total += d;
            far += d > kFar;
        }
    const double pixels = double(a.Width()) * a.Height();
    return {total / pixels, far / pixels};
}

// The user's first conversion of a seeded match: the corner flags stream in the wind, the HUD's
// pill-shaped hints and the scorebug are up, the runners stand round the kicker.
TEST(HeadlessPictureTest, TheHeadlessScreenshotShowsWhatTheWindowShows) {
    const fs::path folder = fs::temp_directory_path() / ("tryvaro-pictures-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string frame = "--scene level --autoplay --seed 32 --frames 760 --size 540x960 --screenshot ";
    const fs::path headlessShot = folder / "headless.png", windowShot = folder / "window.png";
    const auto headless =
        testsupport::RunCommand(std::string(TRYVARO_BINARY) + " --headless " + frame + headlessShot.string(), true);
    const auto window = windowtest::RunInAWindow(folder, frame + windowShot.string());
    const PngImage drawn = PngImage::Load(headlessShot.string()), shown = PngImage::Load(windowShot.string());
    fs::remove_all(folder);
    ASSERT_TRUE(drawn.Loaded()) << headless.output;
    ASSERT_TRUE(shown.Loaded()) << window.output;
    ASSERT_EQ(drawn.Width(), shown.Width());
    ASSERT_EQ(drawn.Height(), shown.Height());

    // Edges smoothed a little differently by the GPU are all that may tell them apart.
    const Difference difference = Compare(drawn, shown);
    EXPECT_LT(difference.mean, 2.5);
    EXPECT_LT(difference.farShare, 0.001);
}

}  // namespace
