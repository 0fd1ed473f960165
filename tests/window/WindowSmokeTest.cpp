// Runs the real binary in a real window on a virtual display and checks the screenshot it takes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tests/support/PngImage.h"
#include "tests/window/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

using testsupport::PngImage;

bool Near(std::array<int, 3> a, std::array<int, 3> b, int tolerance = 12) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

// One run of the binary (each test is its own process under CTest, and virtual displays are
// slow to start), so every check is in this one test.
TEST(WindowSmokeTest, DemoRunsInARealWindowAndTheScreenshotShowsIt) {
    const fs::path folder = fs::temp_directory_path() / ("tryvaro-window-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path shot = folder / "demo.png";
    const testsupport::CommandResult run = windowtest::RunInAWindow(
        folder, "--scene demo --screenshot " + shot.string() + " --at 1 --frames 120 --summary");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"ended_by\":\"frames\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"log_errors\":0"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << "a missing sound card takes one line";

    const PngImage image = PngImage::Load(shot.string());
    fs::remove_all(folder);
    ASSERT_TRUE(image.Loaded()) << run.output;
    ASSERT_EQ(image.Width(), 540);
    ASSERT_EQ(image.Height(), 960);
    std::set<std::array<int, 3>> colours;
    for (int y = 0; y < image.Height(); y += 3)
        for (int x = 0; x < image.Width(); x += 3) colours.insert(image.Rgb(x, y));
    EXPECT_GT(colours.size(), 100u) << "one flat colour, or hardly any edges smoothed";

    // Spots whose colour the demo fixes: the camera's background, the first disc's middle
    // (world (-3.3, 6.3) at 60 pixels per unit) and the button's fill.
    EXPECT_TRUE(Near(image.Rgb(3, 3), {26, 41, 51}));
    EXPECT_TRUE(Near(image.Rgb(72, 102), {255, 115, 102}));
    EXPECT_TRUE(Near(image.Rgb(140, 880), {41, 140, 77}));
}

}  // namespace
