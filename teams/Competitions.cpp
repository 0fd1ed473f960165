/*
 * Turns menu choices into changes of the shared records behind Competition() and Selection(). A
 * mode button sets the mode flags from a table, and the set-up of a competition later reads those
 * flags to choose its draw, so the click has to come first. A draw fills the lists of opponents,
 * selects the first one through Teams and zeroes the counts. The table and record texts are built
 * from those same lists and counts.
 */
#include "teams/Competitions.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/Random.h"
#include "records/Records.h"
#include "teams/ColourCode.h"
#include "teams/ListIndex.h"
#include "teams/MatchKits.h"
#include "teams/Teams.h"

namespace {

using ModeButton = Competitions::ModeButton;

enum class FlagEffect { Keep, Set, Clear };
using enum FlagEffect;

// The flags a mode button may touch, in the column order of kButtonEffects.
constexpr std::array<bool CompetitionState::*, 7> kButtonFlags{
    &CompetitionState::isMenu, &CompetitionState::isMenu2, &CompetitionState::isMenu3,
    &CompetitionState::isTourn, &CompetitionState::is6Nat, &CompetitionState::isRC,
    &CompetitionState::isLions,
};

// One row of the table: flags[i] acts on the member that kButtonFlags[i] points to, so both orders
// must change together.
struct ButtonEffect {
    ModeButton button;
    std::array<FlagEffect, kButtonFlags.size()> flags;
};

// In the order of ModeButton. The pickers leave isLions alone: a Lions tour is only left by
// backing out or by its end. The quick match leaves behind a competition that has ended, whose
// flags stay set until then for its full-time screen.
constexpr std::array<ButtonEffect, 10> kButtonEffects{{
    //                          isMenu isMenu2 isMenu3 isTourn is6Nat isRC  isLions
    {ModeButton::QuickClick, {{Clear, Keep, Keep, Clear, Clear, Clear, Keep}}},
    {ModeButton::TournClick, {{Clear, Keep, Keep, Keep, Keep, Keep, Keep}}},
    {ModeButton::WCClick, {{Keep, Keep, Keep, Set, Clear, Clear, Clear}}},
    {ModeButton::SixClick, {{Keep, Keep, Keep, Clear, Set, Clear, Clear}}},
    {ModeButton::RCClick, {{Keep, Keep, Keep, Clear, Clear, Set, Clear}}},
    {ModeButton::LionsClick, {{Clear, Keep, Keep, Clear, Clear, Clear, Set}}},
    {ModeButton::TeamClick, {{Keep, Keep, Keep, Clear, Clear, Clear, Keep}}},
    {ModeButton::EnemyClick, {{Keep, Keep, Keep, Clear, Clear, Clear, Keep}}},
    {ModeButton::PracClick, {{Keep, Keep, Keep, Clear, Clear, Clear, Clear}}},
    {ModeButton::BackClick, {{Set, Clear, Clear, Clear, Clear, Clear, Clear}}},
}};

// ModeClick finds a row by the button's value, so a misplaced row would apply another button's
// flags. A row left out at the end fails too: the empty last entry reads as button 0.
constexpr bool EffectsFollowButtonOrder() {
    for (size_t i = 0; i < kButtonEffects.size(); ++i) {
        if (kButtonEffects[i].button != static_cast<ModeButton>(i)) return false;
    }
    return true;
}
static_assert(EffectsFollowButtonOrder(), "kButtonEffects is indexed by ModeButton");

constexpr int kPoolSize = 5;
constexpr int kSixNationsOpponents = 5;
constexpr int kPooledNations = 20;  // numbers 0 to 19 form the four pools

// Entries 0 to 18 of the tallies cover every league nation (the highest is 17).
constexpr int kLeagueTalliesReset = 19;

// The Rugby Championship opponents of each of its nations, before shuffling.
struct ChampionshipOpponents {
    // The user's nation, the key SetUpRugbyChampionship searches for.
    int32_t team;
    std::array<int32_t, 3> opponents;
};
constexpr std::array<ChampionshipOpponents, 4> kChampionshipOpponents{{
    {0, {10, 5, 11}},
    {5, {0, 10, 11}},
    {10, {0, 5, 11}},
    {11, {0, 5, 10}},
}};

// These four counts feed the tournament's record lines; the leagues show their tallies instead.
void ResetShownRecords() {
    CompetitionState& c = Competition();
    c.teamWins = 0;
    c.teamLoses = 0;
    c.enemyLoses = 0;
    c.enemyWins = 0;
}

void ResetLeagueTallies() {
    TeamSelection& s = Selection();
    for (std::vector<int32_t>* tally : {&s.tourn6Wins, &s.tourn6Losses, &s.tourn6Draws, &s.tourn6Diff}) {
        // Index 18 being valid means the fill of 19 entries fits; a shorter tally is left
        // untouched.
        if (!ListIndex::Valid(*tally, kLeagueTalliesReset - 1)) continue;
        std::fill_n(tally->begin(), kLeagueTalliesReset, 0);
    }
}

// Removes the entry at `position` and returns it.
int32_t TakeEntry(std::vector<int32_t>& list, int position) {
    // Copied before the erase, which moves the later entries down into this place.
    const int32_t entry = list[position];
    list.erase(list.begin() + position);
    return entry;
}

void RemoveNation(std::vector<int32_t>& list, int nation) {
    const auto found = std::find(list.begin(), list.end(), nation);
    // A nation that is not in the list changes nothing.
    if (found != list.end()) list.erase(found);
}

std::string ColourTagCode(int number) {
    return ColourCode::colorToHex(Selection().tournColour[number]);
}

std::string TableRow(int number) {
    const TeamSelection& s = Selection();
    // The "ff" completes the six digits with full opacity. The counts follow the header's order:
    // wins, draws, losses, difference.
    return "<color=#" + ColourTagCode(number) + "ff>" + s.tournName[number] + "\t " +
           std::to_string(s.tourn6Wins[number]) + "  " + std::to_string(s.tourn6Draws[number]) +
           "  " + std::to_string(s.tourn6Losses[number]) + "  " +
           std::to_string(s.tourn6Diff[number]) + "</color>";
}

// TableRow indexes all these lists unchecked, so a number has to be valid in each of them first.
bool HasTableRow(int number) {
    const TeamSelection& s = Selection();
    return ListIndex::Valid(s.tournName, number) && ListIndex::Valid(s.tournColour, number) &&
           ListIndex::Valid(s.tourn6Wins, number) && ListIndex::Valid(s.tourn6Draws, number) &&
           ListIndex::Valid(s.tourn6Losses, number) && ListIndex::Valid(s.tourn6Diff, number);
}

std::optional<std::string> LeagueRecordLine(int number) {
    const TeamSelection& s = Selection();
    if (!ListIndex::Valid(s.tourn6Wins, number) || !ListIndex::Valid(s.tourn6Draws, number) ||
        !ListIndex::Valid(s.tourn6Losses, number)) {
        return std::nullopt;
    }
    return std::to_string(s.tourn6Wins[number]) + " won : " + std::to_string(s.tourn6Draws[number]) +
           " drawn : " + std::to_string(s.tourn6Losses[number]) + " lost";
}

std::string TournamentRecordLine(int wins, int losses) {
    return std::to_string(wins) + " won : " + std::to_string(losses) + " lost";
}

}  // namespace

void Competitions::ModeClick(ModeButton button) {
    const auto index = static_cast<size_t>(button);
    assert(index < kButtonEffects.size() && "not a mode button");
    // Where assert is compiled out, this still stops an index beyond the table.
    if (index >= kButtonEffects.size()) return;
    const ButtonEffect& effect = kButtonEffects[index];
    for (size_t flag = 0; flag < kButtonFlags.size(); ++flag) {
        if (effect.flags[flag] == Keep) continue;
        // Keep has been skipped above, so whatever is not Set here is Clear.
        Competition().*kButtonFlags[flag] = effect.flags[flag] == Set;
    }
}

void Competitions::SetUpTournament(int teamNum, int& enemyNum) {
    CompetitionState& c = Competition();
    c.matchNumber = 0;
    c.tournPath.clear();
    // A number outside the pools leaves the path empty and the caller's enemyNum as it was, which
    // is then selected.
    if (teamNum >= 0 && teamNum < kPooledNations) {
        // Team 7 gives poolStart 5 and the path 5, 6, 8, 9. The draw takes one of them out,
        // leaving three pool opponents to come.
        const int poolStart = teamNum - teamNum % kPoolSize;
        for (int nation = poolStart; nation < poolStart + kPoolSize; ++nation) {
            if (nation != teamNum) c.tournPath.push_back(nation);
        }
        const int r = eng::Random::Shared().Range(0, static_cast<int>(c.tournPath.size()));
        enemyNum = TakeEntry(c.tournPath, r);
    }
    ResetShownRecords();
    Teams::SelectOpponent(enemyNum);
}

// The three lists start alike but serve differently: tournPath loses each drawn opponent,
// tourn6Path keeps all five, and tourn6All keeps the user's nation too, for the table.
void Competitions::SetUpSixNations(int teamNum, int& enemyNum) {
    CompetitionState& c = Competition();
    c.matchNumber = 0;
    c.tournPath.assign(kSixNations.begin(), kSixNations.end());
    c.tourn6Path.assign(kSixNations.begin(), kSixNations.end());
    c.tourn6All.assign(kSixNations.begin(), kSixNations.end());
    RemoveNation(c.tournPath, teamNum);
    RemoveNation(c.tourn6Path, teamNum);

    // Counts on teamNum being one of the six, so that five opponents remain. Both paths are still
    // equal here, so r is also the opponent's place in tourn6Path.
    const int r = eng::Random::Shared().Range(0, kSixNationsOpponents);
    enemyNum = TakeEntry(c.tournPath, r);
    // The other matches of a matchday are paired from the place just before the first opponent.
    c.tourn6Start = r;
    // Wraps round the five places: r = 2 gives 1, and r = 0 gives 4, the last.
    c.tourn6Ind = r == 0 ? 4 : r - 1;
    c.tourn6Beg = c.tourn6Ind;

    ResetShownRecords();
    Teams::SelectOpponent(enemyNum);
    ResetLeagueTallies();
}

void Competitions::SetUpRugbyChampionship(int teamNum, int& enemyNum) {
    CompetitionState& c = Competition();
    c.matchNumber = 0;
    c.tournPath.clear();
    for (const ChampionshipOpponents& entry : kChampionshipOpponents) {
        // A team outside the four matches no entry; the path then stays empty and no opponent is
        // selected below.
        if (entry.team == teamNum) c.tournPath.assign(entry.opponents.begin(), entry.opponents.end());
    }
    ShuffleArray(c.tournPath);
    c.tourn6All.assign(kRugbyChampionship.begin(), kRugbyChampionship.end());
    ResetShownRecords();
    // The list keeps its first entry: later opponents are read at positions 1 and 2.
    if (ListIndex::Valid(c.tournPath, 0)) {
        enemyNum = c.tournPath[0];
        Teams::SelectOpponent(enemyNum);
    }
    ResetLeagueTallies();
}

// ModeClick clears the other two flags when it sets one of these, so the order of the tests does
// not matter after a click. On false, neither the records nor enemyNum have changed.
bool Competitions::SetUpCompetition(int teamNum, int& enemyNum) {
    const CompetitionState& c = Competition();
    if (c.isTourn) {
        SetUpTournament(teamNum, enemyNum);
    } else if (c.is6Nat) {
        SetUpSixNations(teamNum, enemyNum);
    } else if (c.isRC) {
        SetUpRugbyChampionship(teamNum, enemyNum);
    } else {
        return false;
    }
    return true;
}

// Both numbers are written back to the caller. The isLions flag is not set here but by ModeClick.
void Competitions::LionsOpp(int oppNum, int& teamNum, int& enemyNum) {
    TeamSelection& s = Selection();
    s.lionsWins = 0;
    s.lionsLosses = 0;
    teamNum = kLionsNumber;
    Teams::SelectTeam(teamNum);
    enemyNum = oppNum;
    Teams::SelectOpponent(oppNum);
}

// Describes the opponent currently selected, so LionsOpp or another selection must have run
// before.
std::string Competitions::LionsOpponentLabel() {
    const TeamSelection& s = Selection();
    return "<color=#" + MatchKits::EnemyCode() + "ff>" + s.enemyName + "\n" +
           s.enemyStrengthStat + "\n" + s.enemySpeedStat + "\n" + s.enemyKickerStat + "</color>";
}

void Competitions::ShuffleArray(std::vector<int32_t>& arr) {
    // The size becomes an int before 1 is taken off, so an empty list starts at -1 and the loop
    // does not run.
    for (int i = static_cast<int>(arr.size()) - 1; i >= 1; --i) {
        // The range includes i itself, so an entry may stay in place; without that, some orders
        // could never come up.
        const int j = eng::Random::Shared().Range(0, i + 1);
        std::swap(arr[i], arr[j]);
    }
}

std::string Competitions::LeagueTableText() {
    std::string text = "\tW D L  PD\n";
    bool firstRow = true;
    for (const int32_t number : Competition().tourn6All) {
        if (!HasTableRow(number)) continue;
        // The break goes before each later row, so a skipped nation leaves no blank line and the
        // text has no trailing one.
        if (!firstRow) text += "\n";
        text += TableRow(number);
        firstRow = false;
    }
    return text;
}

int Competitions::LeagueTableLine(int number) {
    int line = 0;
    for (const int32_t nation : Competition().tourn6All) {
        if (!HasTableRow(nation)) continue;
        ++line;
        if (nation == number) return line;
    }
    return -1;
}

std::optional<Competitions::ShirtRecords> Competitions::RecordLines() {
    const CompetitionState& c = Competition();
    if (c.isTourn) {
        return ShirtRecords{TournamentRecordLine(c.teamWins, c.teamLoses),
                            TournamentRecordLine(c.enemyWins, c.enemyLoses)};
    }
    if (!c.is6Nat && !c.isRC) return std::nullopt;
    const TeamSelection& s = Selection();
    std::optional<std::string> team = LeagueRecordLine(s.teamNumber);
    std::optional<std::string> enemy = LeagueRecordLine(s.enemyNumber);
    // Both lines or neither, so one shirt is not updated without the other.
    if (!team || !enemy) return std::nullopt;
    return ShirtRecords{std::move(*team), std::move(*enemy)};
}

void Competitions::ResetRecord() {
    // Puts every field back to its default, mode flags and lists included. The league tallies and
    // the Lions series belong to Selection() and stay as they are.
    Competition() = CompetitionState{};
}
