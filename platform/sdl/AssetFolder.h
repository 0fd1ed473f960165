// Finds the folder of the game's shipped files (the font), so a build runs wherever it is copied.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Font;

constexpr const char* kShippedFontFile = "DejaVuSans-Bold.ttf";

// In the order they are tried: beside the executable (a build folder, or a copy of one), the
// share folder of the prefix it is installed in, then the source tree it was built from.
std::vector<std::string> AssetFolderCandidates(const std::string& executableFolder, const std::string& sourceTreeAssets);

// The first candidate holding `file`, or empty.
std::optional<std::string> FindAssetFolder(const std::vector<std::string>& candidates, std::string_view file);

// The shipped font from the first folder that has it, with the folder used in the log; null when
// none has it or it does not load, with the reason in the log.
std::unique_ptr<Font> LoadShippedFont(const std::string& sourceTreeAssets);

}  // namespace plat
