// The game as the app sees it: its scenes, its first scene, its run events and its records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Engine;
}

namespace tryvaro {

// What the command line hands to the game itself.
struct GameOptions {
    bool adsFail = false;  // every ad load fails
};

void RegisterScenes(eng::Engine& engine);
// Makes what the run keeps across scenes (the fader with the ads, the sound player) before its
// first scene, so that a run started at any scene has them.
void StartRun(eng::Engine& engine, const GameOptions& options);
// The scene a run starts in when no --scene is given.
std::string FirstScene(const eng::Engine& engine);
// True once the named moment of play ("halftime", "fulltime") has been reached.
bool ReachedEvent(std::string_view event);
// The full time of the match on screen, once its competition bookkeeping has run.
struct BookedFullTime {
    uint64_t match = 0;            // the match scene's controller: the same for the whole full time
    bool competitionOver = false;  // the bookkeeping ended the competition (a quick match always)
};
std::optional<BookedFullTime> FullTimeBooked();
// True once the tutorial has been left for the menu and the menu is on the screen.
bool TutorialFinished(const eng::Engine& engine);
// Puts every class-wide record back to its start-of-run values.
void ResetRecords();

}  // namespace tryvaro
