// The command line of the tryvaro binary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tryvaro {

struct Options {
    bool headless = false;
    bool autoplay = false;
    bool storm = false;  // random touches all over the screen, for soak runs
    bool summary = false;
    bool adsFail = false;
    bool perf = false;   // prints our own processor time per drawn match frame at exit
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string scene;          // empty: the game's first scene
    std::string until;          // "halftime", "fulltime" or a number of game seconds
    long frames = -1;           // -1: no frame limit
    int width = 540, height = 960;
    std::string screenshot;
    double screenshotAt = -1;   // game seconds; -1 takes it at the end of the run
    std::string competition;    // quick, tournament, six-nations, rugby-championship, lions
    int team = -1, opponent = -1, matches = -1;
    bool help = false;
};

// Parses argv; returns an error message for a bad command line.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& options);
std::string UsageText();

}  // namespace tryvaro
