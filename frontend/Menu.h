// The front end of the menu scene, the component its buttons are bound to: every handler keeps
// its name here and hands the work to the menu's parts (the screens and their slides, the team
// and opponent pickers, the targeted-ads consent, the tips screen), and itself keeps the sound
// and music switches, the outward links and the choice of the screen a visit opens at.
// Lives on the menu scene's camera.
#pragma once

#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/UiText.h"
#include "frontend/MenuConsent.h"
#include "frontend/MenuNavigation.h"
#include "frontend/MenuPicks.h"
#include "frontend/MenuTips.h"
#include "teams/Competitions.h"

class Menu : public eng::Component {
public:
    static constexpr float kSocialWaitSeconds = 1;

    MenuNavigation nav{*this};
    MenuPicks picks;
    MenuConsent consent{*this, nav};
    MenuTips tips{*this, nav};

    // Set by the scene.
    eng::Ref<eng::AudioSource> musicOb;
    eng::Ref<eng::GameObject> soundX, musicX;
    eng::Ref<eng::UiText> tableText;

    bool leftApp = false;
    bool isLooking = false;

    // Store links, written at menu entry.
    std::string CGText1, CGText2, CGText3, CGText4, CGText5, RateText;

    // The addresses behind the links that are not store pages.
    static constexpr const char* kSocialAppLink = "fb://page/tryvaro.example";
    static constexpr const char* kSocialWebLink = "https://tryvaro.example/social";
    static constexpr const char* kPrivacyLink = "https://tryvaro.example/privacy";

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Buttons.
    void TutClick();
    void SkipClick();
    void QuickClick();
    void TournClick();
    void WCClick();
    void SixClick();
    void RCClick();
    void LionsClick();
    void LionsOpp(int oppNum);
    void TeamClick();
    void EnemyClick();
    void TeamClick1(int team);
    void TeamClick2(int team);
    void TeamClick3(int team);
    void ReadyClick(int teamScreen);
    void CycleHelp();
    void Back2Click();
    void PlayClick();
    void PracClick();
    void TableClick();
    void BackClick(int screen);
    void SoundClick();
    void MusicClick();
    void SeeGames(int slideDir);
    void CGClick(int choice);
    void SeeRate(int slideDir);
    void RateClick();
    void FBClick();
    void Click_Priv();
    void Click_CloseObject(eng::GameObject* objectToClose);
    // Accept on the question (isNo false), or the switch (isNo true). No click sound.
    void Click_GDPR(bool isNo);
    // On the confirmation: switch targeted ads off (isYes) or keep them. No click sound.
    void Click_GDPR_2(bool isYes);

private:
    eng::Routine OpenFacebookPage();

    void OpenLink(const std::string& url);
    void ApplyModeButton(Competitions::ModeButton button);
    void ChooseGrid(Competitions::ModeButton button, int grid);
    void OpenTeamGrid(Competitions::ModeButton button, bool& pick);
    void PickLeagueTeam(int team, int grid, bool& pick);
    // The competition as it now stands, kept for a launch after the game was killed.
    void KeepCompetition();

    void SetStoreLinks();
    // The screens' places out of view and the tips' camera and art follow the canvas's shape.
    void FitToScreen();
    void OpenAtRecordedScreen();
    void ShowLionsTour();
    void ShowSwitches();
};
