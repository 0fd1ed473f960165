#include "scenes/Scenes.h"

#include "engine/Engine.h"
#include "scenes/LevelScene.h"
#include "scenes/SandboxScene.h"

namespace tryvaro {

void RegisterScenes(eng::Engine& engine) {
    engine.RegisterScene("sandbox", BuildSandboxScene);
    engine.RegisterScene("level", BuildLevelScene);
}

std::string FirstScene(const eng::Engine&) { return "sandbox"; }

bool ReachedEvent(std::string_view) { return false; }

void AddGameSummary(SummaryLine&) {}

void ResetRecords() {}

}  // namespace tryvaro
