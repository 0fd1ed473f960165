#include "scenes/Scenes.h"

#include "ads/guiScript.h"
#include "ball/Ball.h"
#include "effects/SoundEffectsHelper.h"
#include "effects/SpecialEffectsHelper.h"
#include "engine/Engine.h"
#include "frontend/Logo.h"
#include "input/PlayInput.h"
#include "match/GameManager.h"
#include "match/MatchStats.h"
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

bool ReachedEvent(std::string_view event) {
    const GameManager* match = GameManager::matchState.instance.get();
    if (!match) return false;
    if (event == "halftime") return match->IsFirstHalfOver();
    if (event == "fulltime") return match->IsSecondHalfOver();
    return false;
}

std::optional<BookedFullTime> FullTimeBooked() {
    const GameManager* match = GameManager::matchState.instance.get();
    if (!match || !match->IsSecondHalfOver() || !match->blowOnce) return std::nullopt;
    return BookedFullTime{match->gameObject().Id(), Competitions::competitionState.isMenu};
}

bool TutorialFinished(const eng::Engine& engine) {
    return TutPlayer::tutorialTally.isFinished && engine.SceneName() == "menu";
}

void AddGameSummary(SummaryLine& line) {
    line.Add("score", GameManager::matchState.score);
    line.Add("score_enemy", GameManager::matchState.scoreEnemy);
    MatchStats::AddTo(line);
    if (const HalfTimeScore& half = GameManager::halfTimeScore; half.isRecorded) {
        line.Add("score_first_half", half.score);
        line.Add("score_enemy_first_half", half.scoreEnemy);
    }
    const GameManager* match = GameManager::matchState.instance.get();
    if (match) {
        line.Add("team", Teams::teamSelection.teamName);
        line.Add("opponent", match->guiEnemyName);  // the record already names the next opponent at full time
    }
    if (const auto booked = FullTimeBooked()) {
        line.Add("competition", match->bookkeeping.competition);
        line.Add("competition_over", booked->competitionOver);
        line.Add("match_number", Competitions::competitionState.matchNumber);
        line.Add("message", match->fullTime);
        line.Add("next_fixture", match->ftText2);
    }
    if (const TutorialTally& tutorial = TutPlayer::tutorialTally; tutorial.isPlayed) {
        line.Add("lessons_passed", tutorial.lessonsPassed);
        line.Add("lesson_failures", tutorial.lessonFailures);
    }
    const AdBreakTally& ads = guiScript::adBreakTally;
    line.Add("ad_breaks", ads.adBreaks);
    line.Add("ads_shown", ads.adsShown);
    line.Add("ads_missing", ads.adsMissing);
}

void ResetRecords() {
    GameManager::matchState = MatchState{};
    GameManager::halfTimeScore = HalfTimeScore{};
    MatchStats::ResetRecord();
    Ball::ballState = BallState{};
    PlayInput::inputState = InputState{};
    Teams::ResetRecord();
    Competitions::ResetRecord();
    SoundEffectsHelper::ResetRecord();
    SpecialEffectsHelper::ResetRecord();
    guiScript::ResetRecord();
    TutPlayer::tutorialTally = TutorialTally{};
    TutPlayer::isTutPracKick = false;
    Logo::screenMetrics = ScreenMetrics{};
}

}  // namespace tryvaro
