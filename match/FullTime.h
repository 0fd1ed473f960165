// The full-time bookkeeping, run once per match after the final whistle: it records the result
// in the competition the match belongs to (tournament path, Six Nations, Rugby Championship,
// Lions tour or a quick match), decides whether the competition goes on, loads the next
// opponent, and writes the competition message and next-fixture line of the full-time screen.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class FullTime {
public:
    // A league nation in the table's fixed order, with the digit that breaks ties in its favour.
    struct LeagueNation {
        int32_t number;
        int32_t tieDigit;
    };
    // How the competition ended with this match, for the full-time card: the user took the
    // title, or went out of the tournament path; None while it goes on and after a quick match,
    // a league finished below the top or a lost tour.
    enum class Ending : uint8_t { None, Champions, KnockedOut };
    // The tournament path's stages as the card names them: the pool, then the knock-out rounds.
    static constexpr int32_t kPathStages = 4;

    // The exclusive upper limits of the three counts a simulated score is drawn from.
    struct ScoreLimits {
        int32_t convertedTries;
        int32_t penalties;
        int32_t unconvertedTries;
    };

    // The leagues' nations in their fixed order.
    static constexpr std::array<LeagueNation, 6> kSixNationsTable{{{1, 6}, {16, 5}, {8, 4}, {2, 3}, {15, 2}, {17, 1}}};
    static constexpr std::array<LeagueNation, 4> kChampionshipTable{{{10, 6}, {0, 5}, {5, 4}, {11, 3}}};

    // The finished match, as the full-time screen shows it.
    int32_t score = 0;
    int32_t scoreEnemy = 0;
    std::string scoreColorTeam;   // six hex digits
    std::string scoreColorEnemy;  // six hex digits
    std::string guiEnemyName;     // the opponent just played

    // Written here. competition names the mode Run recorded into ("quick", "tournament",
    // "six-nations", "rugby-championship", "lions"). fullTime starts as the match's own note, which a quick match keeps.
    const char* competition = "";
    std::string fullTime;
    std::string ftText2;           // the next fixture, when there is one
    std::string scoreColorEnemy2;  // the next opponent's colour code
    // The other matches of a league matchday: entries 0 v 1 and, in the Six Nations, 2 v 3.
    std::vector<int32_t> tourn6Team;
    int32_t score61 = 0, score62 = 0, score63 = 0, score64 = 0;
    std::string scoreColor1, scoreColor2, scoreColor3, scoreColor4;
    Ending ending = Ending::None;
    int32_t stagePlayed = -1;  // on the tournament path: 0 the pool, up to kPathStages - 1 the final

    // By the competition's mode flags.
    void Run();

    // Steps every competition shares.
    void LoadOpponent(int32_t number);
    void SetOpponentColour();
    // The codes of the matchday's other results, entries 0 v 1 and 2 v 3 of tourn6Team.
    void SetMatchdayColours(int teams);
    std::string NextFixtureLine() const;

    // One league result into the tallies of nations a and b.
    static void RecordResult(int32_t a, int32_t b, int32_t pa, int32_t pb);
    // 7 per converted try, 5 per unconverted try, 3 per penalty, each count drawn below its limit.
    static int32_t SimulatedScore(ScoreLimits limits);
    // Orders the table record by wins, draws, points difference, then the fixed order.
    static void Rank(std::span<const LeagueNation> nations);

private:
    void QuickMatch();
    void TournamentPath();
    int32_t NextPoolOpponent(int32_t m);
    int32_t KnockOutOpponent(int32_t stage);
    void SixNations();
    void PairSixNationsMatchday();
    void RugbyChampionship();
    void FinishLeague(int32_t allWins);
    void LionsTour();
    void EndCompetition();
    // The user has won the competition: the win sound, and the card's celebration.
    void Celebrate();
    // Draws the other matches' scores and colour codes for the first `teams` of tourn6Team.
    void SimulateMatchday(int teams, ScoreLimits (*limitsOf)(int32_t nation));
    void RecordMatchday(int teams);
};
