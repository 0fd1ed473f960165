// The binary as a new user meets it: odd command lines and a machine without a display each get
// a clear message and a failing exit status, never a crash or a run nobody can see; a headless
// run's screenshot is drawn in software.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/Command.h"
#include "tests/support/PngImage.h"

namespace {

using testsupport::CommandResult;

CommandResult Tryvaro(const std::string& arguments, const std::string& environment = "") {
    return testsupport::RunCommand(environment + "'" TRYVARO_BINARY "' " + arguments, true);
}

TEST(OddCommandLine, BadCommandLinesExitTwoWithTheReasonAndTheUsage) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"--headless --until inf --frames 10", "--until needs halftime, fulltime or a finite number of seconds"},
        {"--headless --until 1e999", "--until needs"},
        {"--screenshot shot.png --at nan --frames 10", "--at needs a finite number of seconds"},
        {"--screenshot shot.png --at -1", "--at needs"},
        {"--at 2 --frames 10", "--at says when to take the screenshot"},
        {"--headless --autoplay --competition ''", "--competition needs a mode"},
    };
    for (const auto& [arguments, reason] : cases) {
        const CommandResult run = Tryvaro(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("tryvaro: " + reason), std::string::npos) << arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("usage: tryvaro"), std::string::npos) << arguments;
    }
}

TEST(OddCommandLine, ATinyNumberOfSecondsEndsTheRunAtItsStart) {
    const CommandResult run = Tryvaro("--headless --until 1e-320 --frames 10 --summary");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"ended_by\":\"seconds\""), std::string::npos) << run.output;
}

// SDL would fall back to drawing off screen and run a game nobody sees.
TEST(OddCommandLine, AWindowWithoutADisplaySaysSoAndFails) {
    const CommandResult run =
        Tryvaro("--scene menu --frames 30", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("no display; use --headless"), std::string::npos) << run.output;
}

// Whether the file cannot be made or its bytes do not fit (a full disk shows only as they are
// written), the run says which file and why, and fails.
TEST(OddCommandLine, AScreenshotThatCannotBeWrittenFailsTheRunWithTheReason) {
    const std::string readOnly = testing::TempDir() + "tryvaro-read-only-" + std::to_string(::getpid());
    ASSERT_EQ(::mkdir(readOnly.c_str(), 0555), 0);
    struct Case {
        std::string file;
        const char* reason;
        bool stopsRoot;
    };
    const Case cases[] = {
        {"/no/such/folder/shot.png", "No such file or directory", true},
        {"/dev/full", "No space left on device", true},
        {readOnly + "/shot.png", "Permission denied", false},
    };
    for (const Case& c : cases) {
        if (!c.stopsRoot && ::geteuid() == 0) continue;  // file modes do not stop root
        for (const char* backend : {"", "--headless "}) {
            SCOPED_TRACE(backend + c.file);
            const CommandResult run = Tryvaro(std::string(backend) + "--frames 3 --screenshot " + c.file,
                                              "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" +
                                                  testing::TempDir() + " ");
            EXPECT_EQ(run.exitCode, 1) << run.output;
            EXPECT_NE(run.output.find("tryvaro: the screenshot " + c.file + " could not be written"), std::string::npos)
                << run.output;
            EXPECT_NE(run.output.find(c.file + ": " + c.reason), std::string::npos) << run.output;
        }
    }
    ::rmdir(readOnly.c_str());
}

// With no window to read back, the frame is drawn in software by the window's own drawing code:
// the demo's fixed spots come out in the colours the windowed smoke test finds.
TEST(HeadlessScreenshot, DrawsTheFrameAsTheWindowDoes) {
    const std::string shot = testing::TempDir() + "headless-demo.png";
    std::remove(shot.c_str());
    const CommandResult run = Tryvaro("--headless --scene demo --screenshot " + shot + " --at 1 --frames 120 --summary");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"log_errors\":0"), std::string::npos) << run.output;
    const testsupport::PngImage image = testsupport::PngImage::Load(shot);
    ASSERT_TRUE(image.Loaded());
    EXPECT_EQ(image.Width(), 540);
    EXPECT_EQ(image.Height(), 960);
    const auto near = [](std::array<int, 3> a, std::array<int, 3> b) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 12) return false;
        return true;
    };
    EXPECT_TRUE(near(image.Rgb(3, 3), {26, 41, 51}));
    EXPECT_TRUE(near(image.Rgb(72, 102), {255, 115, 102}));
    EXPECT_TRUE(near(image.Rgb(140, 880), {41, 140, 77}));
    std::remove(shot.c_str());
}

}  // namespace
