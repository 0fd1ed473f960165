// The game as the app sees it: its scenes, its first scene, its run events and its summary.
#pragma once

#include <string>
#include <string_view>

#include "app/SummaryLine.h"

namespace eng {
class Engine;
}

namespace tryvaro {

void RegisterScenes(eng::Engine& engine);
// The scene a run starts in when no --scene is given.
std::string FirstScene(const eng::Engine& engine);
// True once the named moment of play ("halftime", "fulltime") has been reached.
bool ReachedEvent(std::string_view event);
// Adds the game's own numbers to the run summary.
void AddGameSummary(SummaryLine& line);
// Puts every class-wide record back to its start-of-run values.
void ResetRecords();

}  // namespace tryvaro
