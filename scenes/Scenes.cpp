#include "scenes/Scenes.h"

#include "ball/Ball.h"
#include "effects/SoundEffectsHelper.h"
#include "effects/SpecialEffectsHelper.h"
#include "engine/Engine.h"
#include "input/PlayInput.h"
#include "match/GameManager.h"
#include "scenes/DemoScene.h"
#include "scenes/LevelScene.h"
#include "scenes/SandboxScene.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"

namespace tryvaro {

void RegisterScenes(eng::Engine& engine) {
    engine.RegisterScene("sandbox", BuildSandboxScene);
    engine.RegisterScene("level", BuildLevelScene);
    engine.RegisterScene("demo", BuildDemoScene);
}

std::string FirstScene(const eng::Engine&) { return "sandbox"; }

bool ReachedEvent(std::string_view event) {
    const GameManager* match = GameManager::matchState.instance.get();
    if (!match) return false;
    if (event == "halftime") return match->IsFirstHalfOver();
    if (event == "fulltime") return match->IsSecondHalfOver();
    return false;
}

void AddGameSummary(SummaryLine&) {}

void ResetRecords() {
    GameManager::matchState = MatchState{};
    Ball::ballState = BallState{};
    PlayInput::inputState = InputState{};
    Teams::ResetRecord();
    Competitions::ResetRecord();
    SoundEffectsHelper::ResetRecord();
    SpecialEffectsHelper::ResetRecord();
}

}  // namespace tryvaro
