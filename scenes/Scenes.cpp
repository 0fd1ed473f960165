/*
 * Connects the app to the game. Scenes are registered under string names, a run's lasting objects
 * are made before its first scene, and the app then polls the state of play through small queries.
 * The queries find the current match or screens afresh on each call and answer "not yet" when
 * there is none.
 */
#include "scenes/Scenes.h"

#include "ads/guiScript.h"
#include "effects/SoundEffectsHelper.h"
#include "effects/SpecialEffectsHelper.h"
#include "engine/Engine.h"
#include "match/BreakScreens.h"
#include "match/GameManager.h"
#include "match/MatchStats.h"
#include "records/Records.h"
#include "scenes/DemoScene.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/RunObjects.h"
#include "scenes/SandboxScene.h"
#include "scenes/SplashScene.h"
#include "scenes/TutorialScene.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"
#include "tutorial/TutPlayer.h"

namespace tryvaro {

// These names are matched as plain strings elsewhere: FirstScene returns "splash" and
// TutorialFinished compares with "menu", so a renamed scene must change there too.
void RegisterScenes(eng::Engine& engine) {
    engine.RegisterScene("sandbox", BuildSandboxScene);
    engine.RegisterScene("level", BuildLevelScene);
    engine.RegisterScene("demo", BuildDemoScene);
    engine.RegisterScene("splash", BuildSplashScene);
    engine.RegisterScene("loading", BuildLoadingScene);
    engine.RegisterScene("menu", BuildMenuScene);
    engine.RegisterScene("tutorial", BuildTutorialScene);
}

void StartRun(eng::Engine& engine, const GameOptions& options) {
    Teams::BuildCatalogue();  // every scene may need the nations, whichever the run starts in
    EnsureRunObjects(engine, options);
    MatchStats::Ensure(engine);
}

std::string FirstScene(const eng::Engine&) { return "splash"; }

// An unknown event name gives false, just as having no match does.
bool ReachedEvent(std::string_view event) {
    const GameManager* match = GameManager::Current();
    if (!match) return false;
    if (event == "halftime") return match->IsFirstHalfOver();
    if (event == "fulltime") return match->IsSecondHalfOver();
    return false;
}

// The match object's id stays the same from call to call, so a caller that polls can tell one full
// time from the next.
std::optional<BookedFullTime> FullTimeBooked() {
    const GameManager* match = GameManager::Current();
    const BreakScreens* screens = BreakScreens::Current();
    if (!match || !screens || !match->IsSecondHalfOver() || !screens->blowOnce) return std::nullopt;
    return BookedFullTime{match->gameObject().Id(), Competition().isMenu};
}

// The flag alone is not enough, since it says nothing of which scene is up.
bool TutorialFinished(const eng::Engine& engine) {
    return TutPlayer::tutorialTally.isFinished && engine.SceneName() == "menu";
}

void ResetRecords() {
    ResetSharedRecords();
    MatchStats::ResetRecord();
    Teams::ResetRecord();
    SoundEffectsHelper::ResetRecord();
    SpecialEffectsHelper::ResetRecord();
    guiScript::ResetRecord();
    TutPlayer::tutorialTally = TutorialTally{};
    TutPlayer::isTutPracKick = false;
}

}  // namespace tryvaro
