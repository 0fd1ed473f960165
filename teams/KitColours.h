// The colours of a team's kit beyond its shirt: a trim that contrasts with the shirt, and an edge
// that keeps a shirt that melts into the grass standing out from it; and how far apart two kits
// look, to normal eyes and to red-green colour-blind ones.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Ink.h"
#include "engine/Math.h"

class KitColours {
public:
    // The eyes two kits must be told apart by: normal, and the two red-green dichromacies, about
    // one man in seventy-five each.
    enum class Vision : uint8_t { Normal, Deuteranopia, Protanopia };
    static constexpr std::array<Vision, 3> kVisions{Vision::Normal, Vision::Deuteranopia, Vision::Protanopia};

    // Near-black navy for light shirts, white for dark ones, whichever stands out more: the collar,
    // hoop and socks, and the ink a team's name is lettered in on its chip.
    static eng::Color Contrasting(eng::Color32 colour);
    // Perceived difference of two colours (CIE76 delta E in CIELAB): about 2 is just noticeable,
    // 100 is black against white.
    static float Difference(eng::Color a, eng::Color b);
    // `colour` as `vision` sees it.
    static eng::Color SeenWith(eng::Color colour, Vision vision);
    // The Difference of two colours to the eyes that see them closest.
    static float LeastDifference(eng::Color a, eng::Color b);
    // True when a shirt is too like the grass to be told from it at a glance: green on green.
    static bool MeltsInto(eng::Color32 shirt, eng::Color grass);

    static constexpr eng::Color kDarkTrim = eng::Ink::kDark;
    static constexpr eng::Color kLightTrim = eng::Ink::kLight;
    // Below this difference a shirt needs its edge drawn in the trim colour to stand out.
    static constexpr float kStandsApart = 60;
    // Below this least difference two sides are told apart only with effort: France's blue and
    // Scotland's navy lie 30 apart.
    static constexpr float kTellApart = 35;
};
