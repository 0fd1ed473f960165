#include "platform/sdl/AssetFolder.h"

#include <filesystem>

namespace plat {

namespace fs = std::filesystem;

std::vector<std::string> AssetFolderCandidates(const std::string& executableFolder, const std::string& sourceTreeAssets) {
    std::vector<std::string> candidates;
    if (!executableFolder.empty()) {
        const fs::path folder(executableFolder);
        candidates.push_back((folder / "assets").lexically_normal().string());
        candidates.push_back((folder / ".." / "share" / "tryvaro" / "assets").lexically_normal().string());
    }
    if (!sourceTreeAssets.empty()) candidates.push_back(fs::path(sourceTreeAssets).lexically_normal().string());
    return candidates;
}

std::optional<std::string> FindAssetFolder(const std::vector<std::string>& candidates, std::string_view file) {
    for (const std::string& folder : candidates) {
        std::error_code error;
        if (fs::is_regular_file(fs::path(folder) / file, error)) return folder;
    }
    return std::nullopt;
}

}  // namespace plat
