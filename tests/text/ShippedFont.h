// The font the game ships, loaded once and shared by every text test that needs it.
#pragma once

#include "platform/sdl/Font.h"

#include <memory>
#include <string>

namespace texttest {

inline std::string ShippedFontPath() { return std::string(TRYVARO_ASSET_DIR) + "/DejaVuSans-Bold.ttf"; }
// The whole font the shipped one is cut from: character maps in both formats the game reads.
inline std::string FullFontPath() { return TRYVARO_FULL_FONT; }

// Null if the font failed to load (tests then fail on their own assertion).
inline plat::Font* ShippedFont() {
    static const std::unique_ptr<plat::Font> font = plat::Font::Load(ShippedFontPath());
    return font.get();
}

}  // namespace texttest
