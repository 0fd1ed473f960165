// The game started away from its build: installed into a prefix with `cmake --install`, or its
// build folder copied elsewhere. Either finds its own font and plays.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/autoplay/TryvaroCommand.h"
#include "tests/support/Command.h"
#include "tests/support/PngImage.h"

namespace {

namespace fs = std::filesystem;

using testsupport::CommandResult;
using testsupport::RunCommand;

// Keeps spaces in a path from splitting the shell command it is pasted into.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// SDL's dummy drivers stand in for the window: what is tested is where the font comes from.
const std::string kDummyWindow = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";

class InstalledCopy : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. An id can come round again, so leftovers under that name are cleared first.
        root = fs::temp_directory_path() / ("tryvaro-install-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs from a folder of its own, so nothing is found through the working directory.
    static CommandResult RunFrom(const fs::path& folder, const std::string& command) {
        // XDG_DATA_HOME points at the same folder, which keeps the user's own data directory out
        // of the run. With && the game is not started if the folder cannot be entered.
        return RunCommand("cd " + Quoted(folder) + " && XDG_DATA_HOME=" + Quoted(folder) + " " + command, true);
    }

    fs::path root;
};

TEST_F(InstalledCopy, StartsFromItsPrefixAndPlaysASeededHalf) {
    const fs::path prefix = root / "prefix";
    // `cmake --install` copies what is already built and compiles nothing, so the build folder
    // must be complete before this test runs.
    const CommandResult install =
        RunCommand(Quoted(TRYVARO_CMAKE) + " --install " + Quoted(TRYVARO_BUILD_DIR) + " --prefix " + Quoted(prefix), true);
    ASSERT_EQ(install.exitCode, 0) << install.output;

    const fs::path binary = prefix / "bin" / "tryvaro";
    ASSERT_TRUE(fs::is_regular_file(binary));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/tryvaro/assets/DejaVuSans-Bold.ttf"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/tryvaro/assets/DejaVu-LICENSE.txt"));
    std::ifstream desktopFile(prefix / "share/applications/tryvaro.desktop");
    std::stringstream desktop;
    desktop << desktopFile.rdbuf();
    // The newlines around each key match whole lines: an Exec entry with a path or arguments would
    // not pass.
    for (const char* line : {"[Desktop Entry]", "\nType=Application\n", "\nName=Tryvaro\n", "\nExec=tryvaro\n",
                             "\nIcon=tryvaro\n", "\nCategories=Game;SportsGame;\n"})
        EXPECT_NE(desktop.str().find(line), std::string::npos) << line;

    const testsupport::PngImage icon = testsupport::PngImage::Load(prefix / "share/icons/hicolor/256x256/apps/tryvaro.png");
    ASSERT_TRUE(icon.Loaded());
    EXPECT_EQ(icon.Width(), 256);
    EXPECT_EQ(icon.Height(), 256);
    // Every fourth pixel both ways gives 64 x 64 = 4096 samples, of which at least 21 must differ
    // in colour.
    std::set<std::array<int, 3>> colours;
    for (int y = 0; y < 256; y += 4)
        for (int x = 0; x < 256; x += 4) colours.insert(icon.Rgb(x, y));
    EXPECT_GT(colours.size(), 20u) << "the emblem is drawn, not a flat square";

    // The fixed seed is there to make the half repeatable, and the summary must show that it ended
    // at half-time rather than for another reason.
    const CommandResult half =
        RunFrom(root, Quoted(binary) + " --headless --autoplay --seed 3 --scene level --until halftime --summary");
    ASSERT_EQ(half.exitCode, 0) << half.output;
    const auto lines = bottest::SummaryLines(half.output);
    ASSERT_EQ(lines.size(), 1u) << half.output;
    EXPECT_EQ(lines[0].at("ended_by"), "halftime");
    EXPECT_EQ(lines[0].at("log_errors"), "0");

    // This run leaves out --headless, so it takes the window's path under the dummy drivers. The
    // newline after the expected folder stops a longer path from matching.
    const CommandResult window = RunFrom(root, kDummyWindow + Quoted(binary) + " --frames 3 --summary");
    ASSERT_EQ(window.exitCode, 0) << window.output;
    EXPECT_NE(window.output.find("Assets from " + (prefix / "share/tryvaro/assets").string() + "\n"), std::string::npos)
        << window.output;
}

TEST_F(InstalledCopy, ACopiedBuildFindsTheFontBesideItsBinary) {
    const fs::path copy = root / "copy";
    fs::create_directories(copy);
    fs::copy_file(TRYVARO_BINARY, copy / "tryvaro");
    // Without the recursive option this copies the files directly inside assets but not the
    // contents of subfolders.
    fs::copy(fs::path(TRYVARO_BINARY).parent_path() / "assets", copy / "assets");
    const CommandResult run = RunFrom(root, kDummyWindow + Quoted(copy / "tryvaro") + " --frames 3 --summary");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The original build still has its assets, so a successful run alone proves little; the
    // printed path shows that the copy's own folder was used.
    EXPECT_NE(run.output.find("Assets from " + (copy / "assets").string() + "\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"log_errors\":0"), std::string::npos) << run.output;
}

}  // namespace
