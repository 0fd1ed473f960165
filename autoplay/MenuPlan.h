// What the bot does in the menu for one choice of mode, team and opponent: the buttons it presses,
// screen by screen, from the tutorial offer to the first kick-off, the ones it presses between
// the matches of a competition, and how long it stays in a practice. Only data: the bot itself
// looks at the screen and taps.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MenuPlan {
public:
    // Which mode the full-time records are kept for, as the command line names them.
    static constexpr const char* kModeNames =
        "quick, tournament, six-nations, rugby-championship, lions, practice or tutorial";
    static constexpr int kAnyNation = -1;
    static constexpr const char* kTutorialMode = "tutorial";
    static constexpr const char* kPracticeMode = "practice";
    // A practice the bot was sent to lasts this many tries, each with its conversion.
    static constexpr int kPracticeTries = 3;

    // On the screen that shows the button `screen` (one no other screen shows), press `press`.
    // A press ending in "(" leaves the nation to the bot: any button of that handler the screen
    // offers.
    struct Step {
        std::string screen;
        std::string press;
        bool IsFreeChoice() const { return !press.empty() && press.back() == '('; }
    };

    // Builds the plan for `mode` with the user's `team` and the `opponent` (catalogue numbers;
    // kAnyNation leaves a nation the competition asks for to the bot, and leaves a quick match's
    // sides as the screen shows them). Returns an error text for a choice the mode cannot take.
    static std::optional<std::string> Make(std::string_view mode, int team, int opponent, MenuPlan& plan);

    // Buttons that close a pop-up, pressed first wherever they show.
    static const std::vector<std::string>& PopUpClosers();
    // Buttons that lead back towards the main menu from a screen no step of a plan is on, in
    // order of preference; one ending in "(" stands for any button of that handler.
    static const std::vector<std::string>& WaysBack();

    std::string mode = "quick";
    std::vector<Step> launch;         // in order, once, from the tutorial offer to the kick-off
    std::vector<std::string> rounds;  // between matches: whichever of these the screen offers
    // The tries scored in a practice before the bot goes back to the menu; none leaves a practice
    // that taps not the bot's own have started at once.
    int practiceTries = 0;
};
