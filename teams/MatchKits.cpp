/*
 * Shirts and codes are worked out from the team record at each call and nothing is kept, so a new
 * selection shows at once. A code is chosen from the shirt finally worn, so it follows a change of
 * kit.
 */
#include "teams/MatchKits.h"

#include "records/Records.h"
#include "teams/ColourCode.h"
#include "teams/KitColours.h"
#include "teams/Teams.h"

eng::Color32 MatchKits::AwayShirt(eng::Color32 homeShirt, std::string_view awayName, eng::Color32 awayKit) {
    if (!Clash(homeShirt, awayKit)) return awayKit;
    // A name the catalogue lacks keeps its first kit even in a clash.
    return Teams::ChangeKit(awayName).value_or(awayKit);
}

bool MatchKits::Clash(eng::Color32 a, eng::Color32 b) {
    const auto apart = [](eng::Color32 x, eng::Color32 y) {
        return KitColours::LeastDifference(x.ToColor(), y.ToColor()) >= KitColours::kTellApart;
    };
    return !apart(a, b) || !apart(ColourCode::Written(a), ColourCode::Written(b));
}

eng::Color32 MatchKits::TeamShirt() { return Selection().teamColour; }

eng::Color32 MatchKits::EnemyShirt() {
    const TeamSelection& s = Selection();
    return AwayShirt(s.teamColour, s.enemyName, s.enemyColour);
}

std::string MatchKits::TeamCode() { return Code(Selection().teamName, TeamShirt()); }

std::string MatchKits::EnemyCode() { return Code(Selection().enemyName, EnemyShirt()); }

std::string MatchKits::Code(const std::string& name, eng::Color32 shirt) {
    // An unknown name has no second kit, which equals no shirt, so it falls through to the last
    // line.
    if (Teams::ChangeKit(name) == shirt) return ColourCode::colorToHex(shirt);
    return ColourCode::TeamCode(name, shirt);
}
