// Where the desktop settings folder is, from the environment and the account's home: as SDL names
// it, and never at the root of the file system or relative to where the game was started.
#include "platform/sdl/PreferenceFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(PreferenceFolder, IsUnderTheDataHomeOrTheFirstUsableHomeAndNeverAtTheRoot) {
    const std::set<std::string> folders{"/", "/home/ann", "/home/ann/", "/root"};
    const auto isFolder = [&](const std::string& path) { return folders.contains(path); };
    const std::string ann = "/home/ann/.local/share/Tryvaro/Tryvaro/";
    const std::string root = "/root/.local/share/Tryvaro/Tryvaro/";
    struct Case {
        plat::HomeClues clues;
        std::string folder;
    };
    const Case cases[] = {
        {{"/data", "/home/ann", "/root"}, "/data/Tryvaro/Tryvaro/"},
        {{"/data/", "/home/ann", "/root"}, "/data/Tryvaro/Tryvaro/"},
        {{"/data/new", "", ""}, "/data/new/Tryvaro/Tryvaro/"},  // made as SDL makes it
        {{"", "/home/ann", "/root"}, ann},
        {{"", "/home/ann/", "/root"}, ann},
        {{"data", "/home/ann", "/root"}, ann},  // relative
        {{"/", "/home/ann", "/root"}, ann},
        {{"//", "/home/ann", "/root"}, ann},
        {{"", "", "/root"}, root},  // HOME empty or unset
        {{"", "/", "/root"}, root},
        {{"", "home/ann", "/root"}, root},
        {{"", "/home/gone", "/root"}, root},  // no such folder
        {{"", "", ""}, ""},
        {{"", "", "/"}, ""},
        {{"", "/", "/nonexistent"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::PreferenceFolder(c.clues, isFolder), c.folder)
            << "XDG_DATA_HOME='" << c.clues.xdgDataHome << "' HOME='" << c.clues.home << "' account home '"
            << c.clues.accountHome << "'";
}

}  // namespace
