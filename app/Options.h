// The command line of the tryvaro binary: one table of options, each read by one function into
// the value the run uses, so nothing is parsed twice.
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
    bool perf = false;   // prints the frame costs at exit: processor time per drawn match frame, fills per pixel
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string scene;          // empty: the game's first scene
    std::string untilEvent;     // "halftime" or "fulltime"; empty: no event ends the run
    double untilSeconds = -1;   // game seconds that end the run; -1: none
    long frames = -1;           // -1: no frame limit
    int width = 540, height = 960;
    std::string screenshot;
    double screenshotAt = -1;   // game seconds; -1 takes it at the end of the run
    double turnAt = -1;         // game seconds at which the screen turns (width and height swap); -1: never
    std::string competition;    // empty: a quick match; else quick, tournament, six-nations, ...
    int team = -1, opponent = -1, matches = -1;
    std::string settingsDir;    // empty: the platform's preference folder, or memory only when headless
    bool help = false;
};

// The largest window or virtual screen side, in pixels; beyond it a screenshot alone would need
// gigabytes.
constexpr int kMaxScreenSide = 8192;

// Parses argv; returns an error message for a bad command line.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& options);
std::string UsageText();

}  // namespace tryvaro
