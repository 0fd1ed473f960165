#include "autoplay/MenuPlan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "frontend/Menu.h"
#include "teams/Teams.h"

namespace {

constexpr int kNoArgument = std::numeric_limits<int>::min();

// A menu button as the menu names it: the handler it calls, with its argument if it has one.
struct Call {
    const char* handler;
    int argument = kNoArgument;

    std::string Name() const {
        return argument == kNoArgument ? handler : std::string(handler) + "(" + std::to_string(argument) + ")";
    }
};

// The screens, each known by a button only it shows.
constexpr Call kTutorialOffer{"SkipClick"};
constexpr Call kMainMenu{"QuickClick"};
constexpr Call kCompetitions{"WCClick"};
constexpr Call kTeamGrid{"BackClick", MenuNavigation::kTeamGrid};
constexpr Call kSixNationsGrid{"BackClick", MenuNavigation::kSixNationsGrid};
constexpr Call kChampionshipGrid{"BackClick", MenuNavigation::kChampionshipGrid};
constexpr Call kQuickMatch{"ReadyClick", MenuNavigation::kQuickMatch};
constexpr Call kNextMatch{"ReadyClick", MenuNavigation::kCompetitionMatch};
constexpr Call kLeagueTable{"TableClick"};
constexpr Call kLionsHosts{"BackClick", MenuNavigation::kLionsOpponent};
constexpr Call kLionsTour{"ReadyClick", MenuNavigation::kLionsTour};
constexpr Call kTips{"PlayClick"};

enum class Nation { None, Team, Opponent };

struct Row {
    Call screen;
    Call press;                       // with `nation`, called with that nation's number
    Nation nation = Nation::None;
    Nation onlyWith = Nation::None;   // a step taken only when the command line names that nation
};

constexpr std::array kQuickLaunch{
    Row{kTutorialOffer, kTutorialOffer},
    Row{kMainMenu, {"QuickClick"}},
    Row{kQuickMatch, {"TeamClick"}, Nation::None, Nation::Team},
    Row{kTeamGrid, {"TeamClick3"}, Nation::Team, Nation::Team},
    Row{kQuickMatch, {"EnemyClick"}, Nation::None, Nation::Opponent},
    Row{kTeamGrid, {"TeamClick3"}, Nation::Opponent, Nation::Opponent},
    Row{kQuickMatch, kQuickMatch},
    Row{kTips, kTips},
};
constexpr std::array kTournamentLaunch{
    Row{kTutorialOffer, kTutorialOffer}, Row{kMainMenu, {"TournClick"}},
    Row{kCompetitions, {"WCClick"}},     Row{kTeamGrid, {"TeamClick3"}, Nation::Team},
    Row{kNextMatch, kNextMatch},         Row{kTips, kTips},
};
constexpr std::array kSixNationsLaunch{
    Row{kTutorialOffer, kTutorialOffer}, Row{kMainMenu, {"TournClick"}},
    Row{kCompetitions, {"SixClick"}},    Row{kSixNationsGrid, {"TeamClick1"}, Nation::Team},
    Row{kNextMatch, kNextMatch},         Row{kTips, kTips},
};
constexpr std::array kChampionshipLaunch{
    Row{kTutorialOffer, kTutorialOffer}, Row{kMainMenu, {"TournClick"}},
    Row{kCompetitions, {"RCClick"}},     Row{kChampionshipGrid, {"TeamClick2"}, Nation::Team},
    Row{kNextMatch, kNextMatch},         Row{kTips, kTips},
};
constexpr std::array kLionsLaunch{
    Row{kTutorialOffer, kTutorialOffer},
    Row{kMainMenu, {"LionsClick"}},
    Row{kLionsHosts, {"LionsOpp"}, Nation::Opponent},
    Row{kLionsTour, kLionsTour},
    Row{kTips, kTips},
};

// Practice starts from the main menu, with the nation last played.
constexpr std::array kPracticeLaunch{Row{kTutorialOffer, kTutorialOffer}, Row{kMainMenu, {"PracClick"}}};

// The lessons are offered on the first screen and again on the main menu.
constexpr std::array kTutorialLaunch{Row{kTutorialOffer, {"TutClick"}}, Row{kMainMenu, {"TutClick"}}};

// Between matches the menu opens at the next fixture, the league table or the Lions tour.
constexpr std::array<Call, 2> kTournamentRounds{kNextMatch, kTips};
constexpr std::array<Call, 3> kLeagueRounds{kLeagueTable, kNextMatch, kTips};
constexpr std::array<Call, 2> kLionsRounds{kLionsTour, kTips};

// The team grid of the quick match and the tournament holds the four pools, 0 to 19.
constexpr auto kPoolNations = [] {
    std::array<int32_t, Competitions::kLionsNumber> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int32_t>(i);
    return numbers;
}();
// The hosts screen shows which nations receive the Lions; the bot finds out there.
constexpr auto kEveryNation = [] {
    std::array<int32_t, Teams::kCatalogueSize> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int32_t>(i);
    return numbers;
}();
constexpr std::array<int32_t, 1> kTouringSide{Competitions::kLionsNumber};

struct Mode {
    const char* name;   // on the command line
    const char* title;  // in messages
    std::span<const Row> launch;
    std::span<const Call> rounds;
    std::span<const int32_t> teams;
    std::span<const int32_t> opponents;  // none: the competition draws its opponents
};

const std::array<Mode, 7> kModes{{
    {"quick", "quick match", kQuickLaunch, {}, kPoolNations, kPoolNations},
    {"tournament", "tournament", kTournamentLaunch, kTournamentRounds, kPoolNations, {}},
    {"six-nations", "Six Nations", kSixNationsLaunch, kLeagueRounds, Competitions::kSixNations, {}},
    {"rugby-championship", "Rugby Championship", kChampionshipLaunch, kLeagueRounds, Competitions::kRugbyChampionship, {}},
    {"lions", "Lions tour", kLionsLaunch, kLionsRounds, kTouringSide, kEveryNation},
    {MenuPlan::kPracticeMode, "practice", kPracticeLaunch, {}, {}, {}},
    {MenuPlan::kTutorialMode, "tutorial", kTutorialLaunch, {}, {}, {}},
}};

// "1, 16, 8" or, for a run of consecutive numbers, "0-19".
std::string NumberList(std::span<const int32_t> numbers) {
    std::string text;
    for (size_t first = 0, last = 0; first < numbers.size(); first = last + 1) {
        last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
        text += (text.empty() ? "" : ", ") + std::to_string(numbers[first]);
        if (last > first) text += "-" + std::to_string(numbers[last]);
    }
    return text;
}

std::optional<std::string> CheckNation(const char* option, int number, std::span<const int32_t> allowed,
                                       const Mode& mode) {
    if (number == MenuPlan::kAnyNation) return std::nullopt;
    if (allowed.empty())
        return std::string(option) + ": the " + std::string(mode.title) +
               (mode.teams.empty() ? " picks no nations" : " draws its opponents");
    if (std::find(allowed.begin(), allowed.end(), number) != allowed.end()) return std::nullopt;
    return std::string(option) + " " + std::to_string(number) + " is not a nation of the " + mode.title +
           " (choose one of " + NumberList(allowed) + ")";
}

int NumberOf(Nation nation, int team, int opponent) {
    if (nation == Nation::Team) return team;
    if (nation == Nation::Opponent) return opponent;
    return kNoArgument;
}

MenuPlan::Step StepOf(const Row& row, int team, int opponent) {
    if (row.nation == Nation::None) return {row.screen.Name(), row.press.Name()};
    const int number = NumberOf(row.nation, team, opponent);
    if (number == MenuPlan::kAnyNation) return {row.screen.Name(), std::string(row.press.handler) + "("};
    return {row.screen.Name(), Call{row.press.handler, number}.Name()};
}

}  // namespace

std::optional<std::string> MenuPlan::Make(std::string_view mode, int team, int opponent, MenuPlan& plan) {
    const auto row = std::find_if(kModes.begin(), kModes.end(), [&](const Mode& m) { return mode == m.name; });
    if (row == kModes.end()) return "unknown competition '" + std::string(mode) + "' (choose " + kModeNames + ")";
    if (auto error = CheckNation("--team", team, row->teams, *row)) return error;
    if (auto error = CheckNation("--opponent", opponent, row->opponents, *row)) return error;
    // The menu keeps the two sides apart by moving one, so the run would play another pairing.
    if (team != kAnyNation && team == opponent)
        return "--team and --opponent name the same nation (" + std::to_string(team) +
               "): pick two different nations";
    plan = MenuPlan{};
    plan.mode = row->name;
    for (const Row& step : row->launch)
        if (NumberOf(step.onlyWith, team, opponent) != kAnyNation) plan.launch.push_back(StepOf(step, team, opponent));
    for (const Call& button : row->rounds) plan.rounds.push_back(button.Name());
    if (plan.mode == kPracticeMode) plan.practiceTries = kPracticeTries;
    return std::nullopt;
}

const std::vector<std::string>& MenuPlan::PopUpClosers() {
    // The targeted-ads question is accepted wherever it shows, and the first visit's pop-up closed.
    // The rating and other-games panels and the confirmation of switching targeted ads off open
    // only on taps the bot never makes, but a person sharing the window might.
    static const std::vector<std::string> closers{"Click_GDPR(0)", "Click_CloseObject(pop-up)", "SeeRate(0)",
                                                  "SeeGames(0)", "Click_GDPR_2(0)"};
    return closers;
}

const std::vector<std::string>& MenuPlan::WaysBack() {
    // The tips screen returns to the screen that opened it, every other screen's BACK to the main
    // menu; the league table has none, but leads to the fixture screen, which has.
    static const std::vector<std::string> ways{"Back2Click", "BackClick(", "TableClick"};
    return ways;
}
