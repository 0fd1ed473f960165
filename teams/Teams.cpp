/*
 * A fixed table of nations is unpacked into parallel lists in the shared team record, where one
 * number finds the same nation in each list. Selecting a side copies that nation's entries into
 * the user's or the opponent's fields. Awake must run before Start, because it replaces the whole
 * record and would empty lists already filled. The static flag set at the end of Start turns later
 * calls of both into no-ops until ResetRecord clears it.
 */
#include "teams/Teams.h"

#include <array>
#include <string>

#include "records/Records.h"
#include "teams/ListIndex.h"

namespace {

// A row's position is the nation's number. Levels become multipliers and labels when the lists are
// built; the second kit is not copied to the record and is read from here by ChangeKit.
struct CatalogueRow {
    const char* code;
    eng::Color32 colour;
    eng::Color32 change;  // the second kit, worn against a side whose shirt is too like the first
    int strengthLevel;
    int speedLevel;
    int kickLevel;
};

// The second kits, in few colours that stay apart from the mid-tones where most first kits lie, to
// normal and to red-green colour-blind eyes: off-white (pure white is written as England's grey),
// navy, royal blue, gold and purple.
constexpr eng::Color32 kOffWhite{250, 250, 247, 0};
constexpr eng::Color32 kNavy{18, 30, 72, 0};
constexpr eng::Color32 kRoyal{20, 60, 210, 0};
constexpr eng::Color32 kGold{255, 205, 0, 0};
constexpr eng::Color32 kPurple{110, 40, 170, 0};

// Catalogue numbers carry the competitions: pools 0-4, 5-9, 10-14, 15-19; 20 is the Lions.
constexpr std::array<CatalogueRow, Teams::kCatalogueSize> kCatalogue{{
    {"AUS", {194, 216, 55, 0}, kNavy, 3, 3, 2},
    {"ENG", {255, 255, 255, 0}, kPurple, 3, 3, 3},
    {"WAL", {234, 28, 28, 0}, kOffWhite, 2, 3, 2},
    {"FJI", {129, 129, 129, 0}, kRoyal, 2, 2, 2},
    {"URU", {14, 146, 130, 0}, kGold, 1, 1, 1},
    {"RSA", {16, 92, 44, 0}, kOffWhite, 2, 3, 2},
    {"SAM", {68, 18, 154, 0}, kOffWhite, 2, 2, 1},
    {"JPN", {227, 25, 121, 0}, kRoyal, 1, 2, 1},
    {"SCO", {19, 57, 148, 0}, kOffWhite, 2, 2, 2},
    {"USA", {0, 35, 204, 0}, kOffWhite, 1, 2, 1},
    {"NZL", {50, 50, 50, 0}, kOffWhite, 3, 3, 3},
    {"ARG", {67, 187, 227, 0}, kRoyal, 2, 2, 2},
    {"TGA", {167, 13, 55, 0}, kOffWhite, 2, 2, 1},
    {"GEO", {225, 127, 3, 0}, kOffWhite, 2, 2, 1},
    {"NAM", {60, 142, 122, 0}, kRoyal, 1, 1, 1},
    {"FRA", {23, 95, 236, 0}, kOffWhite, 3, 2, 1},
    {"IRE", {67, 221, 35, 0}, kNavy, 2, 3, 3},
    {"ITA", {35, 164, 240, 0}, kOffWhite, 2, 1, 1},
    {"CAN", {109, 30, 51, 0}, kOffWhite, 1, 1, 1},
    {"ROM", {230, 232, 32, 0}, kRoyal, 1, 1, 1},
    {"B&I", {234, 28, 28, 0}, kNavy, 3, 3, 3},
}};

// Checked at compile time. A table with too few rows would be filled up with zeros, and their
// level 0 fails here too.
constexpr bool LevelsAreValid() {
    for (const CatalogueRow& row : kCatalogue) {
        for (int level : {row.strengthLevel, row.speedLevel, row.kickLevel}) {
            if (level < 1 || level > 3) return false;
        }
    }
    return true;
}
static_assert(LevelsAreValid(), "every rating is at level 1, 2 or 3");

// Low and high name the level, not the size of the value: for kicks level 3 gives 0.8 and level 1
// gives 1.2.
float LevelValue(int level, float low, float high) {
    if (level == 3) return high;
    if (level == 1) return low;
    return 1.0f;
}

std::string LevelLabel(const char* rating, int level) {
    return std::string(rating) + " " + std::to_string(level);
}

// The eight fields of one side, in the order the catalogue entry is copied into them.
struct SideFields {
    // References into the record, so assigning here changes the selection itself. The callers'
    // braces fill them by position, and two fields of the same type swapped there would still
    // compile.
    std::string& name;
    eng::Color32& colour;
    float& tackle;
    std::string& strengthStat;
    float& speed;
    std::string& speedStat;
    float& kick;
    std::string& kickerStat;
};

void CopyEntry(int number, SideFields side) {
    const TeamSelection& s = Selection();
    // A bad number leaves the side as it was.
    if (!ListIndex::Valid(s.tournName, number)) return;
    side.name = s.tournName[number];
    side.colour = s.tournColour[number];
    side.tackle = s.tournTackle[number];
    side.strengthStat = s.tournStrengthStat[number];
    side.speed = s.tournSpeed[number];
    side.speedStat = s.tournSpeedStat[number];
    side.kick = s.tournKick[number];
    side.kickerStat = s.tournKickerStat[number];
}

}  // namespace

void Teams::Awake() {
    if (isBuilt) return;
    // Not built means the lists are still empty, so this only restores the pair and Lions score.
    Selection() = TeamSelection{};
}

void Teams::Start() {
    if (isBuilt) return;
    TeamSelection& s = Selection();
    // Twenty slots take indexes 0 to 19, so catalogue number 20 has no place in these tallies.
    s.tourn6Wins.assign(kLeagueTallySize, 0);
    s.tourn6Losses.assign(kLeagueTallySize, 0);
    s.tourn6Draws.assign(kLeagueTallySize, 0);
    s.tourn6Diff.assign(kLeagueTallySize, 0);
    for (const CatalogueRow& row : kCatalogue) {
        s.tournName.emplace_back(row.code);
        s.tournColour.push_back(row.colour);
        // Each row must add one entry to every list, or the numbers after it would point at
        // different nations in different lists.
        AppendRatings(row.strengthLevel, row.speedLevel, row.kickLevel);
    }
    isBuilt = true;
}

// Reads this object's own multipliers, so they count only if set before Start. A row with levels
// 3, 3, 2 appends 1.2 "Strength 3", 1.1 "Speed 3" and 1.0 "Kicker 2".
void Teams::AppendRatings(int strengthLevel, int speedLevel, int kickLevel) const {
    TeamSelection& s = Selection();
    s.tournTackle.push_back(LevelValue(strengthLevel, lowStrength, highStrength));
    s.tournStrengthStat.push_back(LevelLabel("Strength", strengthLevel));
    s.tournSpeed.push_back(LevelValue(speedLevel, lowSpeed, highSpeed));
    s.tournSpeedStat.push_back(LevelLabel("Speed", speedLevel));
    s.tournKick.push_back(LevelValue(kickLevel, lowKick, highKick));
    s.tournKickerStat.push_back(LevelLabel("Kicker", kickLevel));
}

void Teams::SelectTeam(int number) {
    TeamSelection& s = Selection();
    // Tested before the number is stored, so a bad one cannot leave teamNumber disagreeing with
    // the copied fields.
    if (!ListIndex::Valid(s.tournName, number)) return;
    s.teamNumber = number;
    CopyEntry(number, {s.teamName, s.teamColour, s.teamTackle, s.teamStrengthStat, s.teamSpeed,
                       s.teamSpeedStat, s.teamKick, s.teamKickerStat});
}

void Teams::SelectOpponent(int number) {
    TeamSelection& s = Selection();
    if (!ListIndex::Valid(s.tournName, number)) return;
    s.enemyNumber = number;
    LoadOpponent(number);
}

void Teams::LoadOpponent(int number) {
    TeamSelection& s = Selection();
    CopyEntry(number, {s.enemyName, s.enemyColour, s.enemyTackle, s.enemyStrengthStat, s.enemySpeed,
                       s.enemySpeedStat, s.enemyKick, s.enemyKickerStat});
}

// Searches the constant table, not the record, so it also answers before the catalogue is built.
std::optional<eng::Color32> Teams::ChangeKit(std::string_view code) {
    for (const CatalogueRow& row : kCatalogue)
        if (code == row.code) return row.change;
    return std::nullopt;
}

// The record and the flag go back together: a cleared flag over full lists would let Start append
// a second catalogue.
void Teams::ResetRecord() {
    Selection() = TeamSelection{};
    isBuilt = false;
}

void Teams::BuildCatalogue() {
    // The object may go at the end of the call, since what it builds lives in the shared record
    // and the static flag.
    Teams teams;
    teams.Awake();
    teams.Start();
}
