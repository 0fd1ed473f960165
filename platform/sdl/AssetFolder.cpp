/*
 * Builds an ordered list of folders from the executable's place and a source-tree path, picks the
 * first that holds the font file, and loads the font from it. The list and the search work only on
 * their arguments, while LoadShippedFont asks SDL where the program runs. An earlier folder that
 * lacks the file is passed over, even if it exists.
 */
#include "platform/sdl/AssetFolder.h"

#include <filesystem>

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include "engine/Log.h"
#include "platform/sdl/Font.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

std::string ExecutableFolder() {
    char* path = SDL_GetBasePath();
    if (!path) return {};
    std::string folder(path);
    // SDL hands over ownership of the string, so it is freed once copied.
    SDL_free(path);
    return folder;
}

}  // namespace

std::vector<std::string> AssetFolderCandidates(const std::string& executableFolder, const std::string& sourceTreeAssets) {
    std::vector<std::string> candidates;
    if (!executableFolder.empty()) {
        const fs::path folder(executableFolder);
        candidates.push_back((folder / "assets").lexically_normal().string());
        // Normalising works on the text alone: /opt/game/bin/ gives
        // /opt/game/share/tryvaro/assets, whether or not that folder exists.
        candidates.push_back((folder / ".." / "share" / "tryvaro" / "assets").lexically_normal().string());
    }
    if (!sourceTreeAssets.empty()) candidates.push_back(fs::path(sourceTreeAssets).lexically_normal().string());
    return candidates;
}

std::optional<std::string> FindAssetFolder(const std::vector<std::string>& candidates, std::string_view file) {
    for (const std::string& folder : candidates) {
        // With an error code, a missing or unreadable folder gives false instead of throwing, so
        // the search goes on.
        std::error_code error;
        if (fs::is_regular_file(fs::path(folder) / file, error)) return folder;
    }
    return std::nullopt;
}

std::unique_ptr<Font> LoadShippedFont(const std::string& sourceTreeAssets) {
    const std::vector<std::string> candidates = AssetFolderCandidates(ExecutableFolder(), sourceTreeAssets);
    const std::optional<std::string> folder = FindAssetFolder(candidates, kShippedFontFile);
    if (!folder) {
        std::string tried;
        for (const std::string& candidate : candidates) tried += (tried.empty() ? "" : ", ") + candidate;
        eng::Log::Error(std::string("Font: ") + kShippedFontFile + " is in none of " + tried);
        return nullptr;
    }
    eng::Log::Info("Assets from " + *folder);
    return Font::Load((fs::path(*folder) / kShippedFontFile).string());
}

}  // namespace plat
