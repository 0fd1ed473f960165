/*
 * Turns colours into hex digits, replacing the ones that need grey before colorToHex formats them.
 */
#include "teams/ColourCode.h"

#include <cstdio>

std::string ColourCode::colorToHex(eng::Color32 colour) {
    if (colour.r == 255 && colour.g == 255 && colour.b == 255) {
        colour = {204, 204, 204, colour.a};
    }
    // Six digits and the closing zero fill the buffer exactly.
    char digits[7];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X", colour.r, colour.g, colour.b);
    return digits;
}

std::string ColourCode::TeamCode(const std::string& teamName, eng::Color32 colour) {
    static constexpr eng::Color32 kEnglandGrey{204, 204, 204, 255};
    return colorToHex(teamName == "ENG" ? kEnglandGrey : colour);
}
