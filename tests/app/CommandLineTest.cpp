// The binary as a new user meets it: odd command lines and a machine without a display each get
// a clear message and a failing exit status, never a crash or a run nobody can see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Command.h"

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
        {"--headless --screenshot shot.png --frames 10", "--screenshot photographs the window"},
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

TEST(OddCommandLine, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const CommandResult run = Tryvaro("--frames 3 --screenshot /no/such/folder/shot.png",
                                      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + testing::TempDir() + " ");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("tryvaro: the screenshot /no/such/folder/shot.png could not be written"),
              std::string::npos)
        << run.output;
}

}  // namespace
