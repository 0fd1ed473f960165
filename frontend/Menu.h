// The front end of the menu scene: sixteen screen panels that slide sideways, the pickers that
// choose the user's team and the opponent, the tips screen with its camera glide and help pages,
// the sound and music switches, the outward links, the targeted-ads switch with its two pop-ups,
// and the choice of the screen a visit opens at.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "teams/Competitions.h"

class Menu : public eng::Component {
public:
    // Indices of guiScreens.
    enum Screen : int {
        kSharedPanel = 0,
        kTutorialOffer = 1,
        kMainMenu = 2,
        kCompetitionsMenu = 3,
        kSixNationsGrid = 4,
        kChampionshipGrid = 5,
        kTeamGrid = 6,
        kQuickMatch = 7,
        kTips = 8,
        kCompetitionMatch = 9,
        kLeagueTable = 10,
        kRatingPanel = 11,
        kOtherGames = 12,
        kLionsOpponent = 13,
        kLionsTour = 14,
        kPopUp = 15,
    };
    static constexpr int kScreenCount = 16;
    static constexpr int kHelpPages = 5;

    static constexpr float kSlideSeconds = 0.75f;
    static constexpr float kPictureSeconds = 1;   // pitch, tip pictures and camera on the tips screen
    static constexpr float kSocialWaitSeconds = 1;
    static constexpr float kConsentDelaySeconds = 0.75f;  // from leaving the tutorial offer to the question
    static constexpr float kViewWidth = 19.25f;   // world units across every screen shape
    static constexpr float kZoomStep = 0.05f;
    static constexpr eng::Vec3 kZoomTarget{-0.1f, -3, -1};
    static constexpr eng::Vec3 kCameraHome{0, 0, -1};
    static constexpr eng::Vec3 kPitchShown{0, -3.25f, 0};
    static constexpr eng::Vec3 kPitchHidden{25, -3.25f, 0};
    static constexpr eng::Vec3 kPictureShown{0, -4, 0};
    static constexpr eng::Vec3 kPictureHidden{-25, -4, 0};

    // The menu's record is the competitions' record, under the name the menu code uses.

    // Set by the scene.
    std::array<eng::Ref<eng::GameObject>, kScreenCount> guiScreens;
    eng::Ref<eng::GameObject> pitch;
    eng::Ref<eng::GameObject> tac1, tac2, tac3, tac4, tac5;
    eng::Ref<eng::UiText> tipTitleOb, tipTextOb, tipTextNum;
    eng::Ref<eng::AudioSource> musicOb;
    eng::Ref<eng::GameObject> soundX, musicX;
    eng::Ref<eng::UiText> lionsWinText, lionsLossText, shirtLionsOpp;
    eng::Ref<eng::UiText> shirt1, shirt2, friendlyShirt1, friendlyShirt2, belowShirt1, belowShirt2;
    eng::Ref<eng::UiText> tableText;
    // Beyond the labels: the shirt pictures in the two sides' colours, the touring side's label,
    // and the shared grid's title, which says whose team is being picked.
    std::vector<eng::Ref<eng::UiImage>> teamShirts, enemyShirts;
    eng::Ref<eng::UiText> shirtLionsTeam;
    eng::Ref<eng::UiText> teamGridTitle;
    // The targeted-ads question asked once, the confirmation of switching them off, and the switch.
    eng::Ref<eng::GameObject> gdprOb, gdprOb2;
    eng::Ref<eng::UiText> gdprText;

    eng::Vec3 guiLeft{-800, 0, 0};
    eng::Vec3 guiRight{800, 0, 0};
    bool isAnimating = false;
    float camSize = 0;
    bool camZooming = false;
    int tacCount = 0;
    int teamBack = 0;
    bool leftApp = false;
    bool isLooking = false;

    // Store links, written at menu entry.
    std::string CGText1, CGText2, CGText3, CGText4, CGText5, RateText;

    // Picks (team and opponent selection).
    bool isTeam = false;
    bool isEnemy = false;
    bool is6Team = false;
    bool isRCTeam = false;
    int teamNum = 0;
    int enemyNum = 0;
    std::string scoreColorTeam, scoreColorEnemy;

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

    // Applies a pending pick, then redraws the shirts; the next visit opens at the fixture.
    void MenuBack();
    // Writes the shirt labels, the record lines and the shirt colours.
    void TeamColours();
    // Shows help page t (0 to 4): its picture, title and text.
    void tacSwitch(int t);

    // The screen's panel, or none when the scene left it out.
    eng::GameObject* ScreenPanel(int screen) const;
    // The visit is over: another scene has been asked for and the menu is on its way out.
    static bool IsLeaving();

private:
    // The two sides of a quick match always differ: a pick of the other side's nation swaps them.
    void KeepQuickMatchSidesApart();
    eng::Routine SlideScreen(int screenOff, eng::Vec3 screenPosOff);
    eng::Routine MenuZoom(eng::Vec3 zoom);
    eng::Routine OpenFacebookPage();
    eng::Routine GDPR_POP();

    void SlideLeft(int screen);
    void SlideRight(int screen);
    void SlideIn(int screen);
    void Put(int screen, eng::Vec3 localPosition);
    void Show(int screen, bool shown);

    void MakeClick();
    void OpenLink(const std::string& url);
    void ApplyModeButton(Competitions::ModeButton button);
    void ChooseGrid(Competitions::ModeButton button, int grid);
    void OpenTeamGrid(Competitions::ModeButton button, bool& pick);
    void PickLeagueTeam(int team, int grid, bool& pick);

    void SetStoreLinks();
    void SizeCamera();
    void OpenAtRecordedScreen();
    void HideFirstVisitScreens();
    void ShowLionsTour();
    void ShowSwitches();
    void WriteConsentSwitch();
    static bool IsConsentOpen();
    // The question, as the only pop-up in view.
    void ShowConsentPopUp();
    void ShowHelpCounter();
    void MovePicturesAway();
    void WriteTeamGridTitle();
    void PaintShirts();

    std::array<eng::GameObject*, kHelpPages> TipPictures() const;
    eng::Camera* MenuCamera() const;
};
