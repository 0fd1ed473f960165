/*
 * Settles on one settings folder in two steps. PreferenceFolder only picks a name, from clues
 * passed in and a folder test it is handed; MakeDesktopPreferenceFolder gathers those clues from
 * the environment and the password database, then creates what is missing. An empty string means
 * "none" throughout, from an unset variable to the final result.
 */
#include "platform/sdl/PreferenceFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace plat {

namespace {

// The closing slash matters: MakeFolders makes only the parts of a path that a slash follows.
constexpr const char* kAppFolders = "Tryvaro/Tryvaro/";

// A folder below the root, named from the root: a folder made anywhere else would land at the root
// or wherever the game happened to start.
bool IsBelowRoot(const std::string& path) { return path.starts_with('/') && path.find_first_not_of('/') != std::string::npos; }

std::string Joined(const std::string& folder, const std::string& rest) {
    return folder + (folder.ends_with('/') ? "" : "/") + rest;
}

// An unset variable reads as an empty one, since a std::string cannot be built from null.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string AccountHome() {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16 * 1024);
    // A user without an entry still gives 0, with `found` left null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !entry.pw_dir)
        return {};
    // The entry's strings lie in `buffer`, so the path is copied out before that goes.
    return entry.pw_dir;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Each missing folder of `path` is made private to the user, as SDL made it.
bool MakeFolders(const std::string& path) {
    // Starts past the root's slash: "/data/Tryvaro/" makes "/data", then "/data/Tryvaro".
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (::mkdir(path.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

std::string PreferenceFolder(const HomeClues& clues, const std::function<bool(const std::string&)>& isFolder) {
    // Not tested with isFolder, unlike the homes below: a missing data folder is made later.
    if (IsBelowRoot(clues.xdgDataHome)) return Joined(clues.xdgDataHome, kAppFolders);
    for (const std::string& home : {clues.home, clues.accountHome})
        if (IsBelowRoot(home) && isFolder(home)) return Joined(home, std::string(".local/share/") + kAppFolders);
    return {};
}

std::string MakeDesktopPreferenceFolder() {
    const std::string folder =
        PreferenceFolder({Variable("XDG_DATA_HOME"), Variable("HOME"), AccountHome()}, IsFolder);
    if (folder.empty()) {
        eng::Log::Warning("No home folder for the settings (HOME is unset or no folder, and so is the account's "
                          "home); they are kept for this run only");
        return {};
    }
    if (!MakeFolders(folder)) {
        eng::Log::Warning("Could not make the settings folder " + folder + ": " + std::strerror(errno) +
                          "; settings are kept for this run only");
        return {};
    }
    return folder;
}

}  // namespace plat
