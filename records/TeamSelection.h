// The run-long record of the nations: the catalogue, the chosen pair, league tallies, Lions score.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

// Default values are those of start-up: the user plays catalogue entry 10 ("NZL") against
// entry 7 ("JPN"), and the catalogue lists stay empty until `Teams` builds them.
struct TeamSelection {
    std::string teamName = "NZL";
    int32_t teamNumber = 10;
    float teamKick = 0.8f;
    float teamSpeed = 1.1f;
    float teamTackle = 1.2f;
    std::string teamStrengthStat = "Strength 3";
    std::string teamSpeedStat = "Speed 3";
    std::string teamKickerStat = "Kicker 3";
    eng::Color32 teamColour{50, 50, 50, 0};

    std::string enemyName = "JPN";
    int32_t enemyNumber = 7;
    float enemyKick = 1.2f;
    float enemySpeed = 1.0f;
    float enemyTackle = 0.8f;
    std::string enemyStrengthStat = "Strength 1";
    std::string enemySpeedStat = "Speed 2";
    std::string enemyKickerStat = "Kicker 1";
    eng::Color32 enemyColour{227, 25, 121, 0};

    // The catalogue: parallel lists indexed by catalogue number 0 to 20.
    std::vector<std::string> tournName;
    std::vector<eng::Color32> tournColour;
    std::vector<float> tournKick;
    std::vector<float> tournSpeed;
    std::vector<float> tournTackle;
    std::vector<std::string> tournStrengthStat;
    std::vector<std::string> tournSpeedStat;
    std::vector<std::string> tournKickerStat;

    // League tallies by catalogue number 0 to 19; the touring side 20 plays in no league.
    std::vector<int32_t> tourn6Wins;
    std::vector<int32_t> tourn6Losses;
    std::vector<int32_t> tourn6Draws;
    std::vector<int32_t> tourn6Diff;

    int32_t lionsWins = 0;
    int32_t lionsLosses = 0;

    bool operator==(const TeamSelection&) const = default;
};
