#include "teams/KeptCompetition.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <span>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "records/Records.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"

namespace KeptCompetition {

namespace {

constexpr std::string_view kHeader = "tryvaro-competition-1";
using List = std::vector<int32_t>;
using Nations = std::span<const int32_t>;

// The most matches any mode plays, and the highest count a tally can reach in one.
constexpr int32_t kMostMatches = 7;
constexpr int32_t kLargestDifference = 9999;

// What a kept line holds: the competition record, and of the nations' record what a competition
// changes: the two sides (the opponent's fields are the catalogue's entry), tallies and series.
struct Kept {
    CompetitionState c;
    int32_t team = 0;
    int32_t opponent = 0;        // the catalogue entry the opponent's fields were loaded from
    int32_t opponentNumber = 0;  // enemyNumber, which the tournament path leaves as it was
    List wins, draws, losses, differences;
    int32_t lionsWins = 0, lionsLosses = 0;
};

// Every field of a kept line with its name, for writing and for reading alike.
template <class K, class Visit>
void EachField(K& k, Visit&& visit) {
    visit("tournament", k.c.isTourn);
    visit("six-nations", k.c.is6Nat);
    visit("championship", k.c.isRC);
    visit("lions", k.c.isLions);
    visit("fixture-next", k.c.isMenu2);
    visit("table-next", k.c.isMenu3);
    visit("played", k.c.matchNumber);
    visit("to-come", k.c.tournPath);
    visit("won", k.c.teamWins);
    visit("lost", k.c.teamLoses);
    visit("opponent-won", k.c.enemyWins);
    visit("opponent-lost", k.c.enemyLoses);
    visit("others", k.c.tourn6Path);
    visit("next-at", k.c.tourn6Start);
    visit("pairing-at", k.c.tourn6Ind);
    visit("pairing-from", k.c.tourn6Beg);
    visit("table", k.c.tourn6All);
    visit("team", k.team);
    visit("opponent", k.opponent);
    visit("opponent-number", k.opponentNumber);
    visit("table-won", k.wins);
    visit("table-drawn", k.draws);
    visit("table-lost", k.losses);
    visit("table-difference", k.differences);
    visit("series-won", k.lionsWins);
    visit("series-lost", k.lionsLosses);
}

std::string Text(bool value) { return value ? "1" : "0"; }
std::string Text(int32_t value) { return std::to_string(value); }
std::string Text(const List& list) {
    std::string text;
    for (const int32_t n : list) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

bool Parse(std::string_view text, int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}
bool Parse(std::string_view text, bool& value) {
    if (text != "0" && text != "1") return false;
    value = text == "1";
    return true;
}
bool Parse(std::string_view text, List& list) {
    list.clear();
    while (!text.empty()) {
        const size_t comma = text.find(',');
        int32_t n = 0;
        // A list never holds more numbers than the catalogue has nations.
        if (!Parse(text.substr(0, comma), n) || list.size() == size_t(Teams::kCatalogueSize)) return false;
        list.push_back(n);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        if (comma != std::string_view::npos && text.empty()) return false;
    }
    return true;
}

// key=value pairs after the header, separated by single spaces; none for another header or a
// key given twice.
std::optional<std::map<std::string_view, std::string_view>> Pairs(std::string_view line) {
    const size_t space = line.find(' ');
    if (line.substr(0, space) != kHeader) return std::nullopt;
    std::map<std::string_view, std::string_view> pairs;
    for (std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1); !rest.empty();) {
        const size_t end = rest.find(' ');
        const std::string_view pair = rest.substr(0, end);
        const size_t eq = pair.find('=');
        if (eq == std::string_view::npos || !pairs.emplace(pair.substr(0, eq), pair.substr(eq + 1)).second)
            return std::nullopt;
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return pairs;
}

std::optional<Kept> ParseKept(std::string_view line) {
    const auto pairs = Pairs(line);
    if (!pairs) return std::nullopt;
    Kept k;
    size_t read = 0;
    bool good = true;
    EachField(k, [&](std::string_view name, auto& field) {
        const auto it = pairs->find(name);
        good = good && it != pairs->end() && Parse(it->second, field);
        ++read;
    });
    // Every field given, and nothing else: a line of another kind is no kept competition.
    if (!good || read != pairs->size()) return std::nullopt;
    return k;
}

// ---- What the competitions can make ----

bool IsNation(int32_t n) { return n >= 0 && n < Teams::kCatalogueSize; }
bool Has(Nations nations, int32_t n) { return std::find(nations.begin(), nations.end(), n) != nations.end(); }

// Distinct nations of `allowed` other than `except`.
bool DrawnFrom(const List& list, Nations allowed, int32_t except) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!Has(allowed, list[i]) || list[i] == except || std::count(list.begin(), list.end(), list[i]) > 1) return false;
    return true;
}
// Exactly the nations of `all` other than `except`, in any order.
bool AllBut(const List& list, Nations all, int32_t except) {
    return DrawnFrom(list, all, except) && list.size() == all.size() - (Has(all, except) ? 1 : 0);
}
bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

bool TalliesFit(const Kept& k) {
    for (const List* tally : {&k.wins, &k.draws, &k.losses, &k.differences})
        if (tally->size() != size_t(Teams::kLeagueTallySize)) return false;
    const auto count = [](int32_t n) { return InRange(n, 0, kMostMatches); };
    const auto difference = [](int32_t n) { return InRange(n, -kLargestDifference, kLargestDifference); };
    return std::all_of(k.wins.begin(), k.wins.end(), count) && std::all_of(k.draws.begin(), k.draws.end(), count) &&
           std::all_of(k.losses.begin(), k.losses.end(), count) &&
           std::all_of(k.differences.begin(), k.differences.end(), difference);
}

// The pool of five the tournament path draws the user's pool opponents from.
std::vector<int32_t> PoolOf(int32_t team) {
    std::vector<int32_t> pool;
    for (int32_t n = team / 5 * 5; n < team / 5 * 5 + 5; ++n) pool.push_back(n);
    return pool;
}

bool TournamentFits(const Kept& k) {
    const CompetitionState& c = k.c;
    return InRange(k.team, 0, Teams::kCatalogueSize - 2) && InRange(c.matchNumber, 0, kMostMatches - 1) &&
           DrawnFrom(c.tournPath, PoolOf(k.team), k.team) &&
           c.tournPath.size() == size_t(std::max(0, 3 - c.matchNumber)) && c.teamWins >= 0 && c.teamLoses >= 0 &&
           c.teamWins + c.teamLoses == c.matchNumber && InRange(c.enemyWins, 0, kMostMatches) &&
           InRange(c.enemyLoses, 0, kMostMatches);
}

bool SixNationsFits(const Kept& k) {
    const CompetitionState& c = k.c;
    const auto position = [](int32_t p) { return InRange(p, 0, 4); };
    return Has(Competitions::kSixNations, k.team) && InRange(c.matchNumber, 0, 4) &&
           DrawnFrom(c.tournPath, Competitions::kSixNations, k.team) &&
           c.tournPath.size() == size_t(4 - c.matchNumber) && AllBut(c.tourn6Path, Competitions::kSixNations, k.team) &&
           AllBut(c.tourn6All, Competitions::kSixNations, -1) && position(c.tourn6Start) && position(c.tourn6Ind) &&
           position(c.tourn6Beg);
}

bool ChampionshipFits(const Kept& k) {
    const CompetitionState& c = k.c;
    return Has(Competitions::kRugbyChampionship, k.team) && InRange(k.c.matchNumber, 0, 2) &&
           AllBut(c.tournPath, Competitions::kRugbyChampionship, k.team) &&
           AllBut(c.tourn6All, Competitions::kRugbyChampionship, -1);
}

bool LionsTourFits(const Kept& k) {
    return k.team == Competitions::kLionsNumber && k.lionsWins >= 0 && k.lionsLosses >= 0 &&
           k.lionsWins + k.lionsLosses <= 2;
}

// Whatever the mode, every number names a nation and the lists it does not use are no longer
// than a league's.
bool EveryNumberFits(const Kept& k) {
    const auto nations = [](const List& list) { return list.size() <= 6 && std::all_of(list.begin(), list.end(), IsNation); };
    return IsNation(k.team) && IsNation(k.opponent) && IsNation(k.opponentNumber) && nations(k.c.tournPath) &&
           nations(k.c.tourn6Path) && nations(k.c.tourn6All) && TalliesFit(k);
}

bool Fits(const Kept& k) {
    const CompetitionState& c = k.c;
    if (c.isTourn + c.is6Nat + c.isRC + c.isLions != 1 || !EveryNumberFits(k)) return false;
    if (c.isTourn) return TournamentFits(k);
    if (c.is6Nat) return SixNationsFits(k);
    if (c.isRC) return ChampionshipFits(k);
    return LionsTourFits(k);
}

int32_t CatalogueEntryNamed(const TeamSelection& s, const std::string& name) {
    const auto it = std::find(s.tournName.begin(), s.tournName.end(), name);
    return it == s.tournName.end() ? -1 : int32_t(it - s.tournName.begin());
}

}  // namespace

bool InProgress(const CompetitionState& c) { return (c.isTourn || c.is6Nat || c.isRC || c.isLions) && !c.isMenu; }

std::string Write(const CompetitionState& c, const TeamSelection& s) {
    if (!InProgress(c)) return {};
    const Kept k{c,          s.teamNumber,  CatalogueEntryNamed(s, s.enemyName), s.enemyNumber, s.tourn6Wins,
                 s.tourn6Draws, s.tourn6Losses, s.tourn6Diff,                    s.lionsWins,   s.lionsLosses};
    std::string line(kHeader);
    EachField(k, [&](std::string_view name, const auto& field) { (((line += ' ') += name) += '=') += Text(field); });
    return line;
}

bool Restore(std::string_view line) {
    const std::optional<Kept> k = ParseKept(line);
    if (!k || !Fits(*k)) return false;
    Competition() = k->c;
    Teams::SelectTeam(k->team);
    Teams::LoadOpponent(k->opponent);
    TeamSelection& s = Selection();
    s.enemyNumber = k->opponentNumber;
    s.tourn6Wins = k->wins;
    s.tourn6Draws = k->draws;
    s.tourn6Losses = k->losses;
    s.tourn6Diff = k->differences;
    s.lionsWins = k->lionsWins;
    s.lionsLosses = k->lionsLosses;
    return true;
}

void Keep(eng::Settings& settings) {
    const std::string line = Write(Competition(), Selection());
    // A player who never played a competition has nothing of one in the store.
    if (line.empty() && !settings.HasKey(kKey)) return;
    settings.SetText(kKey, line);
}

void RestoreKept(eng::Settings& settings) {
    const std::string line = settings.GetText(kKey);
    if (line.empty() || Restore(line)) return;
    eng::Log::Warning("The competition kept from an earlier run cannot be read; it is set aside as '" +
                      std::string(kSetAsideKey) + "' and the game starts afresh");
    eng::Settings::Batch batch(settings);
    settings.SetText(kSetAsideKey, line);
    settings.SetText(kKey, "");
}

}  // namespace KeptCompetition
