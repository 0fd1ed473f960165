// Writes a team colour as the six hex digits used inside rich-text colour tags.
#pragma once

#include <string>

#include "engine/Math.h"

class ColourCode {
public:
    // Red, green, blue as two upper-case hex digits each; alpha is left out. Pure white
    // would vanish on the light menu panels, so it is written as grey CCCCCC.
    static std::string colorToHex(eng::Color32 colour);
    // A team's code: England is always written grey, whatever its catalogue colour.
    static std::string TeamCode(const std::string& teamName, eng::Color32 colour);
    // The colour a code written for `colour` shows: pure white turns grey.
    static eng::Color32 Written(eng::Color32 colour);
};
