// Which shirt each side of a match wears, and the colour code its name is written in. The user's
// side always wears its first kit; the computer's side changes into its second where the two first
// kits would be hard to tell apart, to normal or to red-green colour-blind eyes, on the pitch or
// written on a chip. Every drawing of a side's colours asks here: the runners, the scorebug, the
// break cards, the menu's fixture cards and the ad break.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

class MatchKits {
public:
    // The shirt nation `awayName`, first kit `awayKit`, wears against a side in `homeShirt`.
    static eng::Color32 AwayShirt(eng::Color32 homeShirt, std::string_view awayName, eng::Color32 awayKit);
    // True when two shirts are told apart only with effort, as they are or as they are written.
    static bool Clash(eng::Color32 a, eng::Color32 b);

    // The pair of the team record: the user's side, and the computer's against it.
    static eng::Color32 TeamShirt();
    static eng::Color32 EnemyShirt();
    static std::string TeamCode();
    static std::string EnemyCode();
    // The code of nation `name` wearing `shirt`: a first kit as the catalogue's colour is written
    // (England in grey), a second kit as it is.
    static std::string Code(const std::string& name, eng::Color32 shirt);
};
