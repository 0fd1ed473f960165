// Where the shipped font is looked for: beside the executable, then an installed prefix's share
// folder, then the source tree; the first that holds it wins.
#include "platform/sdl/AssetFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(AssetFolder, CandidatesRunFromBesideTheExecutableToTheSourceTree) {
    EXPECT_EQ(plat::AssetFolderCandidates("/opt/game/bin/", "/src/tryvaro/assets"),
              (std::vector<std::string>{"/opt/game/bin/assets", "/opt/game/share/tryvaro/assets", "/src/tryvaro/assets"}));
    EXPECT_EQ(plat::AssetFolderCandidates("", "/src/assets"), std::vector<std::string>{"/src/assets"})
        << "a platform that cannot tell where the executable is still has the source tree";
}

TEST(AssetFolder, TheFirstFolderHoldingTheFileWins) {
    const fs::path root = fs::temp_directory_path() / ("tryvaro-assets-" + std::to_string(getpid()));
    for (const char* folder : {"empty", "folder-named-font", "second", "third"}) fs::create_directories(root / folder);
    fs::create_directories(root / "folder-named-font" / "font.ttf");  // a folder is not the file
    for (const char* folder : {"second", "third"}) std::ofstream(root / folder / "font.ttf") << "x";
    const auto at = [&](const char* folder) { return (root / folder).string(); };

    EXPECT_EQ(plat::FindAssetFolder({at("missing"), at("empty"), at("folder-named-font"), at("second"), at("third")},
                                    "font.ttf"),
              at("second"));
    EXPECT_EQ(plat::FindAssetFolder({at("empty"), at("missing")}, "font.ttf"), std::nullopt);
    EXPECT_EQ(plat::FindAssetFolder({}, "font.ttf"), std::nullopt);
    fs::remove_all(root);
}

}  // namespace
