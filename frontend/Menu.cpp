#include "frontend/Menu.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "effects/SoundEffectsHelper.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "frontend/AutoFade.h"
#include "frontend/Logo.h"
#include "records/Records.h"
#include "teams/ColourCode.h"
#include "teams/ListIndex.h"
#include "teams/Teams.h"

namespace {

using ModeButton = Competitions::ModeButton;

struct HelpPage {
    const char* title;
    const char* text;
};

constexpr std::array<HelpPage, Menu::kHelpPages> kHelpTexts{{
    {"WITH BALL IN HAND:", "HOLD EITHER RED BUTTON TO MOVE LEFT OR RIGHT\nTAP ANY OTHER PLAYER TO PASS"},
    {"DEFENCE:", "YOU CONTROL THE CLOSEST PLAYER, MARKED WITH THE CIRCLE\nWHEN THE CIRCLE IS RED TAP ANYWHERE TO TACKLE"},
    {"TURNOVERS:", "EACH TACKLE INCREASES YOUR RISK OF LOSING THE BALL\nPASS JUST BEFORE GETTING TACKLED TO PULL IN DEFENDERS"},
    {"SCORING TIPS:", "OPPONENT DEFENCE IS WEAKER NEAR THE PITCH'S EDGE\nPASS THE BALL OUT WIDE AND SCORE TRIES IN THE CORNERS"},
    {"KICKING:", "IN OWN HALF, TAP BOTH BUTTONS AT ONCE TO KICK\nRECOMMENDED IF TACKLED >3 TIMES NEAR OWN TRY LINE"},
}};

constexpr const char* kStorePrefix = "market://details?id=";
// Taken when a Lions tour left "B&I" selected: "NZL", or "AUS" when the tour's hosts were "NZL",
// since the two sides of a match differ.
constexpr int kQuickMatchDefaultTeam = 10;
constexpr int kQuickMatchOtherTeam = 0;

std::string SideCode(const std::string& name, eng::Color32 colour) {
    return ColourCode::TeamCode(name, colour);
}

std::string ShirtLabel(const std::string& code, const std::string& name, const std::string& strength,
                       const std::string& speed, const std::string& kicker) {
    return "<color=#" + code + "ff>" + name + "\n" + strength + "\n" + speed + "\n" + kicker + "</color>";
}

void SetText(const eng::Ref<eng::UiText>& target, const std::string& text) {
    if (eng::UiText* element = target.get()) element->text = text;
}

// Catalogue colours carry no alpha; a shirt is always drawn solid.
eng::Color ShirtColour(eng::Color32 colour) { return colour.ToColor().WithAlpha(1); }

void Paint(const std::vector<eng::Ref<eng::UiImage>>& shirts, eng::Color colour) {
    for (const auto& shirt : shirts)
        if (eng::UiImage* image = shirt.get()) image->color = colour;
}

bool IsNear(eng::Vec3 a, eng::Vec3 b) {
    constexpr float kRestTolerance = 0.5f;  // canvas units
    const eng::Vec3 d = a - b;
    return std::abs(d.x) < kRestTolerance && std::abs(d.y) < kRestTolerance && std::abs(d.z) < kRestTolerance;
}

bool IsShown(const eng::Ref<eng::GameObject>& object) { return object && object->ActiveSelf(); }

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* target = object.get()) target->SetActive(shown);
}

}  // namespace

// ---- Menu entry and per-frame work ----

void Menu::Start() {
    if (AutoFade* fader = AutoFade::inst.get()) fader->HideBanner(false);
    SetStoreLinks();
    tacCount = 0;
    isTeam = isEnemy = is6Team = isRCTeam = false;
    const TeamSelection& s = Selection();
    teamNum = s.teamNumber;
    enemyNum = s.enemyNumber;
    SizeCamera();
    scoreColorTeam = SideCode(s.teamName, s.teamColour);
    scoreColorEnemy = SideCode(s.enemyName, s.enemyColour);
    TeamColours();
    WriteConsentSwitch();
    OpenAtRecordedScreen();
    if (Competition().isLions) ShowLionsTour();
    ShowSwitches();
}

void Menu::SetStoreLinks() {
    const std::string store = kStorePrefix;
    CGText1 = store + "example.tryvaro.pitchkings";
    CGText2 = store + "example.tryvaro.hoopdash";
    CGText3 = store + "example.tryvaro.teetimetour";
    CGText4 = store + "example.tryvaro.sprintderby";
    CGText5 = store + "example.tryvaro.wicketrush";
    RateText = store + "example.tryvaro.rugby";
}

void Menu::SizeCamera() {
    float aspect = ScreenShape().aspect;
    if (aspect <= 0) {
        // A run started at the menu has had no splash to measure the screen.
        const eng::Input& input = engine().input;
        aspect = input.ScreenWidth() / std::max(input.ScreenHeight(), 1.f);
    }
    camSize = kViewWidth / (aspect * 2);
    if (eng::Camera* camera = MenuCamera()) camera->orthographicSize = camSize;
}

void Menu::OpenAtRecordedScreen() {
    const CompetitionState& c = Competition();
    if (c.isMenu) {
        HideFirstVisitScreens();
        Put(kMainMenu, {});
        if (IsConsentOpen()) ShowConsentPopUp();
    } else if (c.isMenu2) {
        MenuBack();
        HideFirstVisitScreens();
        Put(kCompetitionMatch, {});
    } else if (c.isMenu3) {
        MenuBack();
        HideFirstVisitScreens();
        Put(kSharedPanel, guiRight);
        if (c.is6Nat || c.isRC) SetText(tableText, Competitions::LeagueTableText());
        Show(kLeagueTable, true);
    }
}

void Menu::HideFirstVisitScreens() {
    Show(kTutorialOffer, false);
    Show(kPopUp, false);
}

void Menu::ShowLionsTour() {
    const TeamSelection& s = Selection();
    HideFirstVisitScreens();
    Put(kLionsTour, {});
    SetText(lionsWinText, std::to_string(s.lionsWins));
    SetText(lionsLossText, std::to_string(s.lionsLosses));
    SetText(shirtLionsOpp, ShirtLabel(scoreColorEnemy, s.enemyName, s.enemyStrengthStat, s.enemySpeedStat,
                                      s.enemyKickerStat));
}

void Menu::ShowSwitches() {
    SetShown(soundX, !SoundEffectsHelper::isSoundOn);
    SetShown(musicX, !SoundEffectsHelper::isMusicOn);
    if (eng::AudioSource* music = musicOb.get()) music->SetEnabled(SoundEffectsHelper::isMusicOn);
}

void Menu::Update() {
    if (!camZooming) return;
    eng::Camera* camera = MenuCamera();
    if (camera && camera->orthographicSize <= camSize) {
        camera->orthographicSize += kZoomStep;
    } else {
        camZooming = false;
    }
}

void Menu::OnApplicationPause(bool) { leftApp = true; }

// ---- Slides ----

eng::Routine Menu::SlideScreen(int screenOff, eng::Vec3 screenPosOff) {
    const eng::Ref<eng::GameObject> panel = ScreenPanel(screenOff);
    if (!panel) co_return;
    isAnimating = true;
    co_await engine().tweens.Move(*panel, screenPosOff, kSlideSeconds, eng::Ease::EaseInQuad, eng::Space::Local);
    isAnimating = false;
    // A slide that ran its course stops a hair short of its target: put the panel exactly there.
    // One cut short by a newer slide of the same panel is far from it and is left to that slide.
    if (eng::GameObject* moved = panel.get(); moved && IsNear(moved->localPosition, screenPosOff))
        moved->localPosition = screenPosOff;
}

eng::Routine Menu::MenuZoom(eng::Vec3 zoom) {
    isAnimating = true;
    camZooming = true;
    co_await engine().tweens.Move(gameObject(), zoom, kSlideSeconds, eng::Ease::EaseInQuad);
    isAnimating = false;
}

void Menu::SlideLeft(int screen) { StartRoutine(SlideScreen(screen, guiLeft)); }
void Menu::SlideRight(int screen) { StartRoutine(SlideScreen(screen, guiRight)); }
void Menu::SlideIn(int screen) { StartRoutine(SlideScreen(screen, {})); }

void Menu::Put(int screen, eng::Vec3 localPosition) {
    if (eng::GameObject* panel = ScreenPanel(screen)) panel->localPosition = localPosition;
}

bool Menu::IsLeaving() {
    const AutoFade* fader = AutoFade::inst.get();
    return fader && fader->IsChangingScene();
}

void Menu::Show(int screen, bool shown) {
    if (eng::GameObject* panel = ScreenPanel(screen)) panel->SetActive(shown);
}

eng::GameObject* Menu::ScreenPanel(int screen) const {
    assert(screen >= 0 && screen < kScreenCount && "not a menu screen");
    if (screen < 0 || screen >= kScreenCount) return nullptr;
    return guiScreens[static_cast<size_t>(screen)].get();
}

// ---- Shared steps of the handlers ----

void Menu::MakeClick() {
    if (SoundEffectsHelper* sound = SoundEffectsHelper::Instance.get()) sound->MakeClickSound();
}

void Menu::OpenLink(const std::string& url) {
    // A link that fails is logged by the engine; the menu carries on.
    engine().OpenURL(url);
}

void Menu::ApplyModeButton(ModeButton button) {
    MakeClick();
    Competitions::ModeClick(button);
}

eng::Camera* Menu::MenuCamera() const { return gameObject().GetComponent<eng::Camera>(); }

// ---- Navigation buttons ----

void Menu::TutClick() {
    MakeClick();
    AutoFade::FadeTo(engine(), "tutorial");
}

void Menu::SkipClick() {
    MakeClick();
    Competition().isMenu = true;
    if (isAnimating) return;
    SlideLeft(kTutorialOffer);
    SlideIn(kMainMenu);
    if (IsConsentOpen()) StartRoutine(GDPR_POP());
}

void Menu::QuickClick() {
    ApplyModeButton(ModeButton::QuickClick);
    const TeamSelection& s = Selection();
    if (s.teamNumber == Competitions::kLionsNumber) {
        const bool hostsWereDefault =
            ListIndex::Valid(s.tournName, kQuickMatchDefaultTeam) && s.enemyName == s.tournName[kQuickMatchDefaultTeam];
        teamNum = hostsWereDefault ? kQuickMatchOtherTeam : kQuickMatchDefaultTeam;
        Teams::SelectTeam(teamNum);
        scoreColorTeam = ColourCode::colorToHex(Selection().teamColour);
        TeamColours();
    }
    if (isAnimating) return;
    SlideLeft(kMainMenu);
    SlideIn(kQuickMatch);
}

void Menu::TournClick() {
    ApplyModeButton(ModeButton::TournClick);
    if (isAnimating) return;
    SlideLeft(kMainMenu);
    SlideIn(kCompetitionsMenu);
}

void Menu::ChooseGrid(ModeButton button, int grid) {
    ApplyModeButton(button);
    if (isAnimating) return;
    if (grid == kTeamGrid) WriteTeamGridTitle();
    SlideRight(kSharedPanel);
    SlideRight(kCompetitionsMenu);
    SlideIn(grid);
}

void Menu::WCClick() { ChooseGrid(ModeButton::WCClick, kTeamGrid); }
void Menu::SixClick() { ChooseGrid(ModeButton::SixClick, kSixNationsGrid); }
void Menu::RCClick() { ChooseGrid(ModeButton::RCClick, kChampionshipGrid); }

void Menu::LionsClick() {
    ApplyModeButton(ModeButton::LionsClick);
    if (isAnimating) return;
    SlideLeft(kSharedPanel);
    SlideLeft(kMainMenu);
    SlideIn(kLionsOpponent);
}

void Menu::LionsOpp(int oppNum) {
    MakeClick();
    Competitions::LionsOpp(oppNum, teamNum, enemyNum);
    const TeamSelection& s = Selection();
    SetText(lionsWinText, std::to_string(s.lionsWins));
    SetText(lionsLossText, std::to_string(s.lionsLosses));
    scoreColorEnemy = ColourCode::colorToHex(s.enemyColour);
    SetText(shirtLionsOpp, Competitions::LionsOpponentLabel());
    scoreColorTeam = SideCode(s.teamName, s.teamColour);
    PaintShirts();
    if (isAnimating) return;
    SlideLeft(kLionsOpponent);
    SlideIn(kLionsTour);
    Put(kSharedPanel, guiRight);
    SlideIn(kSharedPanel);
}

void Menu::TableClick() {
    MakeClick();
    if (isAnimating) return;
    SlideLeft(kLeagueTable);
    SlideIn(kSharedPanel);
    SlideIn(kCompetitionMatch);
}

void Menu::BackClick(int screen) {
    ApplyModeButton(ModeButton::BackClick);
    // Backing out abandons a pick that was waiting for its grid.
    isTeam = isEnemy = is6Team = isRCTeam = false;
    if (isAnimating) return;
    SlideRight(screen);
    SlideIn(kSharedPanel);
    SlideIn(kMainMenu);
}

void Menu::PlayClick() {
    MakeClick();
    MatchState& m = Match();
    m.score = 0;
    m.scoreEnemy = 0;
    m.isHalfTime = false;
    m.isPractice = false;
    AutoFade::FadeTo(engine(), "level");
}

void Menu::PracClick() {
    ApplyModeButton(ModeButton::PracClick);
    MatchState& m = Match();
    m.isPractice = true;
    m.isHalfTime = false;
    AutoFade::FadeTo(engine(), "level");
}

// ---- Team and opponent picks ----

void Menu::TeamClick() { OpenTeamGrid(ModeButton::TeamClick, isTeam); }
void Menu::EnemyClick() { OpenTeamGrid(ModeButton::EnemyClick, isEnemy); }

void Menu::OpenTeamGrid(ModeButton button, bool& pick) {
    ApplyModeButton(button);
    pick = true;
    if (isAnimating) return;
    WriteTeamGridTitle();
    SlideRight(kSharedPanel);
    SlideRight(kQuickMatch);
    SlideIn(kTeamGrid);
}

void Menu::TeamClick1(int team) { PickLeagueTeam(team, kSixNationsGrid, is6Team); }
void Menu::TeamClick2(int team) { PickLeagueTeam(team, kChampionshipGrid, isRCTeam); }

void Menu::PickLeagueTeam(int team, int grid, bool& pick) {
    MakeClick();
    teamNum = team;
    if (!isAnimating) {
        SlideLeft(grid);
        SlideIn(kSharedPanel);
        SlideIn(kCompetitionMatch);
    }
    pick = true;
    MenuBack();
}

void Menu::TeamClick3(int team) {
    MakeClick();
    int returnScreen = kSharedPanel;
    if (isTeam) {
        teamNum = team;
        returnScreen = kQuickMatch;
    } else if (isEnemy) {
        enemyNum = team;
        returnScreen = kQuickMatch;
    } else if (Competition().isTourn) {
        teamNum = team;
        isTeam = true;
        returnScreen = kCompetitionMatch;
    }
    if (!isAnimating) {
        SlideLeft(kTeamGrid);
        SlideIn(kSharedPanel);
        SlideIn(returnScreen);
    }
    MenuBack();
}

void Menu::MenuBack() {
    MakeClick();
    const TeamSelection& s = Selection();
    KeepQuickMatchSidesApart();
    if (isTeam || is6Team || isRCTeam) {
        Teams::SelectTeam(teamNum);
        scoreColorTeam = SideCode(s.teamName, s.teamColour);
        if (Competitions::SetUpCompetition(teamNum, enemyNum)) scoreColorEnemy = SideCode(s.enemyName, s.enemyColour);
    }
    if (isEnemy) {
        Teams::SelectOpponent(enemyNum);
        scoreColorEnemy = SideCode(s.enemyName, s.enemyColour);
    }
    TeamColours();
    isTeam = isEnemy = is6Team = isRCTeam = false;
    Competition().isMenu2 = true;
}

void Menu::KeepQuickMatchSidesApart() {
    const CompetitionState& c = Competition();
    if (c.isTourn || c.is6Nat || c.isRC || c.isLions) return;
    // A side picked as the nation the other side has swaps the two sides.
    const TeamSelection& s = Selection();
    const auto shown = std::find(s.tournName.begin(), s.tournName.end(), s.enemyName);
    if (isTeam && ListIndex::Valid(s.tournName, teamNum) && s.tournName[teamNum] == s.enemyName) {
        enemyNum = s.teamNumber;
        isEnemy = true;
    } else if (isEnemy && enemyNum == s.teamNumber && shown != s.tournName.end()) {
        teamNum = static_cast<int>(shown - s.tournName.begin());
        isTeam = true;
    }
}

void Menu::TeamColours() {
    MakeClick();
    const TeamSelection& s = Selection();
    const std::string team =
        ShirtLabel(scoreColorTeam, s.teamName, s.teamStrengthStat, s.teamSpeedStat, s.teamKickerStat);
    const std::string enemy =
        ShirtLabel(scoreColorEnemy, s.enemyName, s.enemyStrengthStat, s.enemySpeedStat, s.enemyKickerStat);
    SetText(shirt1, team);
    SetText(friendlyShirt1, team);
    SetText(shirt2, enemy);
    SetText(friendlyShirt2, enemy);
    if (const auto lines = Competitions::RecordLines()) {
        SetText(belowShirt1, lines->team);
        SetText(belowShirt2, lines->enemy);
    }
    PaintShirts();
}

void Menu::PaintShirts() {
    const TeamSelection& s = Selection();
    Paint(teamShirts, ShirtColour(s.teamColour));
    Paint(enemyShirts, ShirtColour(s.enemyColour));
    SetText(shirtLionsTeam,
            ShirtLabel(scoreColorTeam, s.teamName, s.teamStrengthStat, s.teamSpeedStat, s.teamKickerStat));
}

void Menu::WriteTeamGridTitle() {
    if (eng::UiText* title = teamGridTitle.get())
        title->text = isEnemy ? "CHOOSE OPPONENT" : Competition().isTourn ? "WORLD CUP" : "CHOOSE YOUR TEAM";
}

// ---- Tips screen ----

void Menu::ReadyClick(int teamScreen) {
    MakeClick();
    teamBack = teamScreen;
    tacCount = eng::Random::Shared().Range(0, kHelpPages);
    Competition().isMenu2 = false;
    Competition().isMenu3 = false;
    // While panels slide the press only changes the flags: nothing moves, so no picture is
    // left standing behind a screen that stayed.
    if (isAnimating) return;
    StartRoutine(MenuZoom(kZoomTarget));
    SlideLeft(teamScreen);
    SlideLeft(kSharedPanel);
    SlideIn(kTips);
    ShowHelpCounter();
    if (eng::GameObject* board = pitch.get())
        engine().tweens.Move(*board, kPitchShown, kPictureSeconds, eng::Ease::EaseOutCubic);
    tacSwitch(tacCount);
}

void Menu::CycleHelp() {
    MakeClick();
    tacCount = tacCount >= kHelpPages - 1 ? 0 : tacCount + 1;
    ShowHelpCounter();
    tacSwitch(tacCount);
}

void Menu::Back2Click() {
    MakeClick();
    Competition().isMenu2 = true;
    if (isAnimating) return;
    MovePicturesAway();
    SlideRight(kTips);
    SlideIn(kSharedPanel);
    SlideIn(teamBack);
}

void Menu::MovePicturesAway() {
    eng::Tweens& tweens = engine().tweens;
    for (eng::GameObject* picture : TipPictures())
        if (picture) tweens.Move(*picture, kPictureHidden, kPictureSeconds, eng::Ease::EaseOutCubic);
    if (eng::GameObject* board = pitch.get())
        tweens.Move(*board, kPitchHidden, kPictureSeconds, eng::Ease::EaseOutCubic);
    tweens.Move(gameObject(), kCameraHome, kPictureSeconds, eng::Ease::EaseOutCubic);
}

void Menu::ShowHelpCounter() { SetText(tipTextNum, std::to_string(tacCount + 1) + " of " + std::to_string(kHelpPages)); }

void Menu::tacSwitch(int t) {
    if (t < 0 || t >= kHelpPages) return;
    const auto pictures = TipPictures();
    for (int page = 0; page < kHelpPages; ++page) {
        eng::GameObject* picture = pictures[static_cast<size_t>(page)];
        if (!picture) continue;
        engine().tweens.Move(*picture, page == t ? kPictureShown : kPictureHidden, kPictureSeconds,
                             eng::Ease::EaseOutCubic);
    }
    const HelpPage& help = kHelpTexts[static_cast<size_t>(t)];
    SetText(tipTitleOb, help.title);
    SetText(tipTextOb, help.text);
}

std::array<eng::GameObject*, Menu::kHelpPages> Menu::TipPictures() const {
    return {tac1.get(), tac2.get(), tac3.get(), tac4.get(), tac5.get()};
}

// ---- Switches, panels and links ----

void Menu::SoundClick() {
    const bool turnOn = IsShown(soundX);
    SoundEffectsHelper::isSoundOn = turnOn;
    SetShown(soundX, !turnOn);
    MakeClick();  // heard only when sound has just come on
}

void Menu::MusicClick() {
    MakeClick();
    const bool turnOn = IsShown(musicX);
    SetShown(musicX, !turnOn);
    SoundEffectsHelper::isMusicOn = turnOn;
    if (eng::AudioSource* music = musicOb.get()) music->SetEnabled(turnOn);
}

void Menu::SeeGames(int slideDir) {
    MakeClick();
    Show(kOtherGames, slideDir == 1);
}

void Menu::CGClick(int choice) {
    MakeClick();
    switch (choice) {
        case 0: OpenLink(CGText2); break;
        case 1: OpenLink(CGText1); break;
        case 2: OpenLink(CGText3); break;
        case 3: OpenLink(CGText4); break;
        case 4:
            OpenLink(CGText5);
            Show(kPopUp, false);
            break;
        default: break;
    }
}

void Menu::SeeRate(int slideDir) {
    if (slideDir == 1) {
        SlideIn(kRatingPanel);
    } else {
        SlideRight(kRatingPanel);
    }
}

void Menu::RateClick() {
    MakeClick();
    OpenLink(RateText);
}

void Menu::FBClick() {
    MakeClick();
    if (!isLooking) StartRoutine(OpenFacebookPage());
}

eng::Routine Menu::OpenFacebookPage() {
    isLooking = true;
    // Only a pause after this link counts as having left for the other app.
    leftApp = false;
    OpenLink(kSocialAppLink);
    co_await eng::WaitSeconds{kSocialWaitSeconds};
    if (leftApp) {
        leftApp = false;
    } else {
        OpenLink(kSocialWebLink);
    }
    isLooking = false;
}

void Menu::Click_Priv() {
    MakeClick();
    OpenLink(kPrivacyLink);
}

void Menu::Click_CloseObject(eng::GameObject* objectToClose) {
    MakeClick();
    if (objectToClose) objectToClose->SetActive(false);
}

// ---- Targeted-ads consent ----

bool Menu::IsConsentOpen() {
    const AutoFade* fader = AutoFade::inst.get();
    return fader && !fader->isGDRPDone;
}

eng::Routine Menu::GDPR_POP() {
    co_await eng::WaitSeconds{kConsentDelaySeconds};
    if (IsConsentOpen()) ShowConsentPopUp();
}

void Menu::ShowConsentPopUp() {
    // Whatever else was open steps aside for the question.
    Show(kOtherGames, false);
    Show(kPopUp, false);
    if (eng::GameObject* rating = ScreenPanel(kRatingPanel); rating && !IsNear(rating->localPosition, guiRight))
        SlideRight(kRatingPanel);
    SetShown(gdprOb2, false);
    SetShown(gdprOb, true);
}

void Menu::WriteConsentSwitch() {
    const AutoFade* fader = AutoFade::inst.get();
    SetText(gdprText, !fader || fader->AreTargetedAdsOn() ? "Targeted Ads On" : "Targeted Ads Off");
}

void Menu::Click_GDPR(bool isNo) {
    AutoFade* fader = AutoFade::inst.get();
    if (!fader) return;
    if (!isNo) {
        // A second tap on the way out finds the question gone.
        if (!IsShown(gdprOb)) return;
        fader->RestrictAds(false);
        SetShown(gdprOb, false);
        return;
    }
    if (!fader->isGDRPDone || IsShown(gdprOb2)) return;
    if (fader->AreTargetedAdsOn()) {
        SetShown(gdprOb2, true);
    } else {
        fader->RestrictAds(false);
        WriteConsentSwitch();
    }
}

void Menu::Click_GDPR_2(bool isYes) {
    if (!IsShown(gdprOb2)) return;
    AutoFade* fader = AutoFade::inst.get();
    if (isYes && fader) {
        fader->RestrictAds(true);
        WriteConsentSwitch();
    }
    SetShown(gdprOb2, false);
}
