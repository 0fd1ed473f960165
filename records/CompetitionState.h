// The run-long record of the competition in progress and of the menu screen that follows a match.
#pragma once

#include <cstdint>
#include <vector>

// At most one of isTourn, is6Nat, isRC, isLions is set; none means a quick match.
// Defaults are the values at launch: no mode, nothing played, empty lists.
struct CompetitionState {
    bool isMenu = false;   // next menu entry opens at the main menu
    bool isMenu2 = false;  // next menu entry opens at the next fixture
    bool isTourn = false;
    bool isLions = false;
    int32_t matchNumber = 0;         // matches completed in the current competition
    std::vector<int32_t> tournPath;  // catalogue numbers of the opponents still to come
    int32_t teamWins = 0;            // tournament path records shown under the shirts
    int32_t teamLoses = 0;
    int32_t enemyWins = 0;
    int32_t enemyLoses = 0;
    bool is6Nat = false;
    bool isRC = false;
    std::vector<int32_t> tourn6Path;  // Six Nations: the five other nations, league order
    int32_t tourn6Start = 0;          // Six Nations: position in tournPath of the next opponent
    int32_t tourn6Ind = 0;            // Six Nations: running position in tourn6Path
    int32_t tourn6Beg = 0;            // Six Nations: where the next matchday's pairing starts
    bool isMenu3 = false;             // next menu entry shows the league table
    std::vector<int32_t> tourn6All;   // league table order, leader first

    bool operator==(const CompetitionState&) const = default;
};
