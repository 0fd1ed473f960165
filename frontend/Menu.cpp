/*
 * Turns the menu's button presses into changes of the shared competition, match and team state,
 * and into slides between screens. A handler as a rule clicks and changes the state first and
 * checks nav.isAnimating afterwards, so a press during a slide still counts but moves no screen.
 * Handlers that pick a team or leave a competition store the result through KeepCompetition once
 * the change is made. Entry fits the layout to the canvas before it opens a screen, and each frame
 * repeats the fit.
 */
#include "frontend/Menu.h"

#include "engine/Engine.h"
#include "frontend/AutoFade.h"
#include "frontend/MenuArea.h"
#include "frontend/MenuKit.h"
#include "records/Records.h"
#include "teams/KeptCompetition.h"

namespace {

using ModeButton = Competitions::ModeButton;
using Nav = MenuNavigation;
using menu_kit::MakeClick;
using menu_kit::SetText;

// Each link is this prefix followed by an app's package id; the market scheme is handled by
// Android's store app.
constexpr const char* kStorePrefix = "market://details?id=";

}  // namespace

// ---- Menu entry and per-frame work ----

void Menu::Start() {
    if (AutoFade* fader = AutoFade::inst.get()) fader->HideBanner(false);
    SetStoreLinks();
    // Has to come before a screen is opened, so that the places out of view already suit the
    // canvas's width.
    FitToScreen();
    tips.Reset();
    picks.Reset();
    consent.WriteSwitch();
    OpenAtRecordedScreen();
    // Follows the recorded opening because it hides the first-visit screens and puts the tour in
    // place itself.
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

void Menu::OpenAtRecordedScreen() {
    const Nav::Opening opening = Nav::RecordedOpening();
    if (opening == Nav::Opening::Fixture || opening == Nav::Opening::LeagueTable) picks.ApplyPending();
    nav.OpenAt(opening);
    const CompetitionState& c = Competition();
    // Only an opening at the main menu asks at once. A player who starts at the tutorial offer is
    // asked after SkipClick instead.
    if (opening == Nav::Opening::MainMenu && MenuConsent::IsOpen()) consent.ShowPopUp();
    if (opening == Nav::Opening::LeagueTable && (c.is6Nat || c.isRC)) {
        SetText(tableText, Competitions::LeagueTableText());
        if (eng::UiText* table = tableText.get())
            table->markedLine = Competitions::LeagueTableLine(Selection().teamNumber);
    }
}

void Menu::ShowLionsTour() {
    nav.HideFirstVisitScreens();
    nav.Put(Nav::kLionsTour, {});
    picks.ShowLionsTour();
}

void Menu::ShowSwitches() {
    // SoundClick and MusicClick read the present setting from whether the cross is shown, so the
    // crosses must agree with the flags before the first press.
    eng::SetShown(soundX, !SoundEffectsHelper::isSoundOn);
    eng::SetShown(musicX, !SoundEffectsHelper::isMusicOn);
    if (eng::AudioSource* music = musicOb.get()) music->SetEnabled(SoundEffectsHelper::isMusicOn);
}

void Menu::Update() {
    tips.StepZoom();
    FitToScreen();
}

void Menu::FitToScreen() {
    tips.Fit();
    // Without a canvas the screens keep the waiting distance they had.
    if (const eng::UiCanvas* shown = tips.canvas.get()) nav.FitParks(tryvaro::MenuArea::ParkX(*shown));
}

// Set on pausing and on resuming alike, as the argument is ignored; OpenFacebookPage clears it
// before relying on it.
void Menu::OnApplicationPause(bool) { leftApp = true; }

// ---- Shared steps of the handlers ----

void Menu::OpenLink(const std::string& url) {
    // A link that fails is logged by the engine; the menu carries on.
    engine().OpenURL(url);
}

void Menu::ApplyModeButton(ModeButton button) {
    MakeClick();
    Competitions::ModeClick(button);
}

void Menu::KeepCompetition() { KeptCompetition::Keep(engine().settings); }

// ---- Navigation buttons ----

void Menu::TutClick() {
    MakeClick();
    AutoFade::FadeTo(engine(), "tutorial");
}

void Menu::SkipClick() {
    MakeClick();
    Competition().isMenu = true;
    // During a slide the offer stays where it is and the consent question is not scheduled either.
    if (nav.isAnimating) return;
    nav.SlideLeft(Nav::kTutorialOffer);
    nav.SlideIn(Nav::kMainMenu);
    if (MenuConsent::IsOpen()) consent.AskSoon();
}

void Menu::QuickClick() {
    ApplyModeButton(ModeButton::QuickClick);
    picks.KeepLionsOutOfQuickMatch();
    if (nav.isAnimating) return;
    nav.SlideLeft(Nav::kMainMenu);
    nav.SlideIn(Nav::kQuickMatch);
}

void Menu::TournClick() {
    ApplyModeButton(ModeButton::TournClick);
    if (nav.isAnimating) return;
    nav.SlideLeft(Nav::kMainMenu);
    nav.SlideIn(Nav::kCompetitionsMenu);
}

// The shared panel and the competitions menu leave to the right as the grid comes in. Only the
// team grid gets its title written here, because it also serves the quick match's picks through
// OpenTeamGrid.
void Menu::ChooseGrid(ModeButton button, int grid) {
    ApplyModeButton(button);
    if (nav.isAnimating) return;
    if (grid == Nav::kTeamGrid) picks.WriteTeamGridTitle();
    nav.SlideRight(Nav::kSharedPanel);
    nav.SlideRight(Nav::kCompetitionsMenu);
    nav.SlideIn(grid);
}

void Menu::WCClick() { ChooseGrid(ModeButton::WCClick, Nav::kTeamGrid); }
void Menu::SixClick() { ChooseGrid(ModeButton::SixClick, Nav::kSixNationsGrid); }
void Menu::RCClick() { ChooseGrid(ModeButton::RCClick, Nav::kChampionshipGrid); }

void Menu::LionsClick() {
    ApplyModeButton(ModeButton::LionsClick);
    if (nav.isAnimating) return;
    nav.SlideLeft(Nav::kSharedPanel);
    nav.SlideLeft(Nav::kMainMenu);
    nav.SlideIn(Nav::kLionsOpponent);
}

void Menu::LionsOpp(int oppNum) {
    MakeClick();
    picks.PickLionsHosts(oppNum);
    KeepCompetition();
    if (nav.isAnimating) return;
    nav.SlideLeft(Nav::kLionsOpponent);
    nav.SlideIn(Nav::kLionsTour);
    // LionsClick sent the shared panel off to the left, so it is moved to guiRight first and
    // enters from there.
    nav.Put(Nav::kSharedPanel, nav.guiRight);
    nav.SlideIn(Nav::kSharedPanel);
}

void Menu::TableClick() {
    MakeClick();
    if (nav.isAnimating) return;
    nav.SlideLeft(Nav::kLeagueTable);
    nav.SlideIn(Nav::kSharedPanel);
    nav.SlideIn(Nav::kCompetitionMatch);
}

void Menu::BackClick(int screen) {
    ApplyModeButton(ModeButton::BackClick);
    // Comes after ModeClick, so that what is stored is the state as the back button leaves it.
    KeepCompetition();  // abandoned: no longer offered at the next launch
    picks.ForgetPending();
    if (nav.isAnimating) return;
    nav.SlideRight(screen);
    nav.SlideIn(Nav::kSharedPanel);
    nav.SlideIn(Nav::kMainMenu);
}

void Menu::PlayClick() {
    MakeClick();
    // Match() outlives this scene, so it is reset before the level is asked for; an earlier
    // PracClick may have left isPractice set.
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

void Menu::TeamClick() { OpenTeamGrid(ModeButton::TeamClick, picks.isTeam); }
void Menu::EnemyClick() { OpenTeamGrid(ModeButton::EnemyClick, picks.isEnemy); }

// pick refers to picks.isTeam or picks.isEnemy, which tells apart the two sides that choose from
// the one grid.
void Menu::OpenTeamGrid(ModeButton button, bool& pick) {
    ApplyModeButton(button);
    pick = true;
    if (nav.isAnimating) return;
    picks.WriteTeamGridTitle();
    nav.SlideRight(Nav::kSharedPanel);
    nav.SlideRight(Nav::kQuickMatch);
    nav.SlideIn(Nav::kTeamGrid);
}

void Menu::TeamClick1(int team) { PickLeagueTeam(team, Nav::kSixNationsGrid, picks.is6Team); }
void Menu::TeamClick2(int team) { PickLeagueTeam(team, Nav::kChampionshipGrid, picks.isRCTeam); }

// Here the animation check guards the slides alone: the pick is applied and stored either way. The
// team number and the flag must be set before ApplyPending, and KeepCompetition comes last so that
// the stored competition includes the pick.
void Menu::PickLeagueTeam(int team, int grid, bool& pick) {
    MakeClick();
    picks.teamNum = team;
    if (!nav.isAnimating) {
        nav.SlideLeft(grid);
        nav.SlideIn(Nav::kSharedPanel);
        nav.SlideIn(Nav::kCompetitionMatch);
    }
    pick = true;
    picks.ApplyPending();
    KeepCompetition();
}

void Menu::TeamClick3(int team) {
    MakeClick();
    // Called even during a slide, because it takes the team as well as telling which screen the
    // grid was opened for.
    const int returnScreen = picks.TakeGridPick(team);
    if (!nav.isAnimating) {
        nav.SlideLeft(Nav::kTeamGrid);
        nav.SlideIn(Nav::kSharedPanel);
        nav.SlideIn(returnScreen);
    }
    picks.ApplyPending();
    KeepCompetition();
}

// ---- Tips screen ----

void Menu::ReadyClick(int teamScreen) {
    MakeClick();
    Competition().isMenu2 = false;
    Competition().isMenu3 = false;
    tips.Open(teamScreen);
}

void Menu::CycleHelp() {
    MakeClick();
    tips.NextPage();
}

void Menu::Back2Click() {
    MakeClick();
    Competition().isMenu2 = true;
    tips.Close();
}

// ---- Switches, panels and links ----

void Menu::SoundClick() {
    // A visible cross means sound is off, so its visibility is also the new setting: cross shown
    // gives turnOn true, and the cross is then hidden.
    const bool turnOn = menu_kit::IsShown(soundX);
    SoundEffectsHelper::isSoundOn = turnOn;
    SoundEffectsHelper::KeepSwitches(engine().settings);
    eng::SetShown(soundX, !turnOn);
    MakeClick();  // heard only when sound has just come on
}

void Menu::MusicClick() {
    MakeClick();
    const bool turnOn = menu_kit::IsShown(musicX);
    eng::SetShown(musicX, !turnOn);
    SoundEffectsHelper::isMusicOn = turnOn;
    // Stored after the flag has changed, so the new choice is what the next run finds.
    SoundEffectsHelper::KeepSwitches(engine().settings);
    if (eng::AudioSource* music = musicOb.get()) music->SetEnabled(turnOn);
}

void Menu::SeeGames(int slideDir) {
    MakeClick();
    nav.Show(Nav::kOtherGames, slideDir == 1);
}

// The choices do not follow the links' numbering: 0 opens CGText2 and 1 opens CGText1. Choice 4
// also closes the pop-up, and an unknown choice only clicks.
void Menu::CGClick(int choice) {
    MakeClick();
    switch (choice) {
        case 0: OpenLink(CGText2); break;
        case 1: OpenLink(CGText1); break;
        case 2: OpenLink(CGText3); break;
        case 3: OpenLink(CGText4); break;
        case 4:
            OpenLink(CGText5);
            nav.Show(Nav::kPopUp, false);
            break;
        default: break;
    }
}

// Makes no click sound of its own. Any value but 1 sends the panel right, where
// MenuConsent::ShowPopUp checks whether it rests.
void Menu::SeeRate(int slideDir) {
    if (slideDir == 1) {
        nav.SlideIn(Nav::kRatingPanel);
    } else {
        nav.SlideRight(Nav::kRatingPanel);
    }
}

void Menu::RateClick() {
    MakeClick();
    OpenLink(RateText);
}

void Menu::FBClick() {
    MakeClick();
    // One attempt at a time: a second routine would share leftApp with the first and could clear
    // it.
    if (!isLooking) StartRoutine(OpenFacebookPage());
}

eng::Routine Menu::OpenFacebookPage() {
    isLooking = true;
    // Only a pause after this link counts as having left for the other app.
    leftApp = false;
    OpenLink(kSocialAppLink);
    // If the app link opens, the game is paused and leftApp turns true. If it is still false after
    // this one-second wait, the web page is opened instead.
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

void Menu::Click_GDPR(bool isNo) {
    if (isNo) {
        consent.PressSwitch();
    } else {
        consent.Accept();
    }
}

void Menu::Click_GDPR_2(bool isYes) { consent.Confirm(isYes); }
