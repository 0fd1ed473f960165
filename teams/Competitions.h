// The menu-side rules of the competitions: mode choice, set-ups, first opponents and table texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/CompetitionState.h"

class Competitions {
public:
    static constexpr int kLionsNumber = 20;
    static constexpr std::array<int32_t, 6> kSixNations{1, 16, 8, 2, 15, 17};
    static constexpr std::array<int32_t, 4> kRugbyChampionship{10, 0, 5, 11};


    // The menu buttons whose effect on the record is fixed; the menu adds sound and slides.
    enum class ModeButton {
        QuickClick,
        TournClick,
        WCClick,
        SixClick,
        RCClick,
        LionsClick,
        TeamClick,
        EnemyClick,
        PracClick,  // the menu also sets isPractice and clears isHalfTime of the match record
        BackClick,
    };
    static void ModeClick(ModeButton button);

    // Set-ups run once the user's pick `teamNum` has been selected as the user's team. Each
    // draws the first opponent into `enemyNum` and selects it.
    static void SetUpTournament(int teamNum, int& enemyNum);
    static void SetUpSixNations(int teamNum, int& enemyNum);
    static void SetUpRugbyChampionship(int teamNum, int& enemyNum);
    // The set-up of the current mode; false when the mode has none (quick match, Lions tour).
    static bool SetUpCompetition(int teamNum, int& enemyNum);

    // Starts a Lions tour of the touring side against `oppNum`, series at 0-0.
    static void LionsOpp(int oppNum, int& teamNum, int& enemyNum);
    // The opponent label of the Lions tour screen: code, ratings, in the opponent's colour.
    static std::string LionsOpponentLabel();

    // Fisher-Yates through the run's shared random source.
    static void ShuffleArray(std::vector<int32_t>& arr);

    // The league table screen's text, one row per nation of tourn6All.
    static std::string LeagueTableText();
    // The line of that text that holds nation `number`'s row (the header is line 0); -1 for none.
    static int LeagueTableLine(int number);

    struct ShirtRecords {
        std::string team;
        std::string enemy;
    };
    // The record lines under the competition shirts; none outside the tournament and leagues,
    // where the lines are left as they are.
    static std::optional<ShirtRecords> RecordLines();

    static void ResetRecord();
};
