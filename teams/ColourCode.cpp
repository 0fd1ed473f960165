/*
 * One whitening rule serves the codes and the colours alike, so a tag and a shape tinted through
 * Written match: 255,255,255 gives CCCCCC, while 255,255,254 stays FFFFFE.
 */
#include "teams/ColourCode.h"

#include <cstdio>

namespace {

constexpr eng::Color32 kWrittenWhite{204, 204, 204, 255};

}  // namespace

eng::Color32 ColourCode::Written(eng::Color32 colour) {
    const bool white = colour.r == 255 && colour.g == 255 && colour.b == 255;
    return white ? eng::Color32{kWrittenWhite.r, kWrittenWhite.g, kWrittenWhite.b, colour.a} : colour;
}

std::string ColourCode::colorToHex(eng::Color32 colour) {
    colour = Written(colour);
    // Six digits and the terminating null.
    char digits[7];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X", colour.r, colour.g, colour.b);
    return digits;
}

std::string ColourCode::TeamCode(const std::string& teamName, eng::Color32 colour) {
    return colorToHex(teamName == "ENG" ? kWrittenWhite : colour);
}
