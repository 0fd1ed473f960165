/*
 * Holds the nations being picked and keeps the shared selection and the shirt cards in step with
 * them. While a flag such as isTeam waits, TakeGridPick only stores the tapped number;
 * ApplyPending later hands the numbers to Teams and Competitions, redraws the cards and clears the
 * flags. The labels are built from Selection() and the two colour codes, so a change runs in a
 * fixed order: the selection first, then PickColourCodes, then the writing.
 */
#include "frontend/MenuPicks.h"

#include <algorithm>

#include "frontend/MenuKit.h"
#include "frontend/MenuNavigation.h"
#include "records/Records.h"
#include "teams/Competitions.h"
#include "teams/ListIndex.h"
#include "teams/MatchKits.h"
#include "teams/Teams.h"

namespace {

using menu_kit::SetText;

// Taken when a Lions tour left "B&I" selected: "NZL", or "AUS" when the tour's hosts were "NZL",
// since the two sides of a match differ.
constexpr int kQuickMatchDefaultTeam = 10;
constexpr int kQuickMatchOtherTeam = 0;

// The code goes in without a leading # or an alpha: both are added here, the alpha as ff for solid
// text.
std::string ShirtLabel(const std::string& code, const std::string& name, const std::string& strength,
                       const std::string& speed, const std::string& kicker) {
    return "<color=#" + code + "ff>" + name + "\n" + strength + "\n" + speed + "\n" + kicker + "</color>";
}

// Catalogue colours carry no alpha; a shirt is always drawn solid.
eng::Color ShirtColour(eng::Color32 colour) { return colour.ToColor().WithAlpha(1); }

void Paint(const std::vector<eng::Ref<eng::UiImage>>& shirts, eng::Color colour) {
    for (const auto& shirt : shirts)
        if (eng::UiImage* image = shirt.get()) image->color = colour;
}

}  // namespace

void MenuPicks::Reset() {
    ForgetPending();
    const TeamSelection& s = Selection();
    teamNum = s.teamNumber;
    enemyNum = s.enemyNumber;
    PickColourCodes();
    WriteShirts();
}

// Both codes follow the pair: a new nation on one side may change what the other side wears.
void MenuPicks::PickColourCodes() {
    scoreColorTeam = MatchKits::TeamCode();
    scoreColorEnemy = MatchKits::EnemyCode();
}

void MenuPicks::ForgetPending() { isTeam = isEnemy = is6Team = isRCTeam = false; }

void MenuPicks::KeepLionsOutOfQuickMatch() {
    const TeamSelection& s = Selection();
    if (s.teamNumber != Competitions::kLionsNumber) return;
    // The index is checked before it is used, so a short nation list counts as different hosts.
    // With the hosts at index 10 the team becomes 0; with other hosts it becomes 10.
    const bool hostsWereDefault =
        ListIndex::Valid(s.tournName, kQuickMatchDefaultTeam) && s.enemyName == s.tournName[kQuickMatchDefaultTeam];
    teamNum = hostsWereDefault ? kQuickMatchOtherTeam : kQuickMatchDefaultTeam;
    // The codes and labels below take no number from here, so the new team has to be selected
    // before they are made.
    Teams::SelectTeam(teamNum);
    PickColourCodes();
    WriteShirts();
}

void MenuPicks::PickLionsHosts(int oppNum) {
    Competitions::LionsOpp(oppNum, teamNum, enemyNum);
    WriteLionsRecord();
    // Has to come before PaintShirts, which builds the touring side's label with scoreColorTeam.
    PickColourCodes();
    SetText(shirtLionsOpp, Competitions::LionsOpponentLabel());
    PaintShirts();
}

void MenuPicks::ShowLionsTour() {
    const TeamSelection& s = Selection();
    WriteLionsRecord();
    // Uses the colour code from the last PickColourCodes; nothing is picked or repainted here.
    SetText(shirtLionsOpp, ShirtLabel(scoreColorEnemy, s.enemyName, s.enemyStrengthStat, s.enemySpeedStat,
                                      s.enemyKickerStat));
}

void MenuPicks::WriteLionsRecord() {
    const TeamSelection& s = Selection();
    SetText(lionsWinText, std::to_string(s.lionsWins));
    SetText(lionsLossText, std::to_string(s.lionsLosses));
}

int MenuPicks::TakeGridPick(int team) {
    if (isTeam) {
        teamNum = team;
        return MenuNavigation::kQuickMatch;
    }
    if (isEnemy) {
        enemyNum = team;
        return MenuNavigation::kQuickMatch;
    }
    if (Competition().isTourn) {
        teamNum = team;
        // Raised so that ApplyPending treats the tap as a team pick, although no side was waiting
        // when it came.
        isTeam = true;
        return MenuNavigation::kCompetitionMatch;
    }
    // Nothing waits for the nation: back to the main menu, rather than to the bare shared panel,
    // which has no way on.
    return MenuNavigation::kMainMenu;
}

void MenuPicks::ApplyPending() {
    menu_kit::MakeClick();
    // Runs before the flags are tested, as a swap raises the second flag and both sides must then
    // be applied.
    KeepQuickMatchSidesApart();
    if (isTeam || is6Team || isRCTeam) {
        Teams::SelectTeam(teamNum);
        Competitions::SetUpCompetition(teamNum, enemyNum);
    }
    if (isEnemy) Teams::SelectOpponent(enemyNum);
    PickColourCodes();
    WriteShirts();
    ForgetPending();
    // RecordedOpening reads this flag, but tests isMenu first, so the fixture opens only while
    // isMenu is clear.
    Competition().isMenu2 = true;
}

void MenuPicks::KeepQuickMatchSidesApart() {
    const CompetitionState& c = Competition();
    if (c.isTourn || c.is6Nat || c.isRC || c.isLions) return;
    // A side picked as the nation the other side has swaps the two sides.
    const TeamSelection& s = Selection();
    // Where the present opponent stands in the nation list. If its name is not there, the team has
    // no number to take over and the second swap below is left out.
    const auto shown = std::find(s.tournName.begin(), s.tournName.end(), s.enemyName);
    // The selection still holds the old pair here. With team 0 against the nation at index 10,
    // picking 10 as the team makes enemyNum 0 and sets both flags.
    if (isTeam && ListIndex::Valid(s.tournName, teamNum) && s.tournName[teamNum] == s.enemyName) {
        enemyNum = s.teamNumber;
        isEnemy = true;
    } else if (isEnemy && enemyNum == s.teamNumber && shown != s.tournName.end()) {
        // The other way round: with the same pair, picking 0 as the opponent finds the old
        // opponent at index 10 and makes that the team.
        teamNum = static_cast<int>(shown - s.tournName.begin());
        isTeam = true;
    }
}

void MenuPicks::WriteShirts() {
    menu_kit::MakeClick();
    const TeamSelection& s = Selection();
    const std::string team = TeamLabel();
    const std::string enemy =
        ShirtLabel(scoreColorEnemy, s.enemyName, s.enemyStrengthStat, s.enemySpeedStat, s.enemyKickerStat);
    SetText(shirt1, team);
    SetText(friendlyShirt1, team);
    SetText(shirt2, enemy);
    SetText(friendlyShirt2, enemy);
    // Without record lines the texts below the shirts stay as they were.
    if (const auto lines = Competitions::RecordLines()) {
        SetText(belowShirt1, lines->team);
        SetText(belowShirt2, lines->enemy);
    }
    PaintShirts();
}

void MenuPicks::PaintShirts() {
    Paint(teamShirts, ShirtColour(MatchKits::TeamShirt()));
    Paint(enemyShirts, ShirtColour(MatchKits::EnemyShirt()));
    // Written here rather than in WriteShirts so that PickLionsHosts, which calls only this
    // method, refreshes the label too.
    SetText(shirtLionsTeam, TeamLabel());
}

std::string MenuPicks::TeamLabel() const {
    const TeamSelection& s = Selection();
    return ShirtLabel(scoreColorTeam, s.teamName, s.teamStrengthStat, s.teamSpeedStat, s.teamKickerStat);
}

void MenuPicks::WriteTeamGridTitle() {
    // A waiting opponent pick is tested first, so it sets the title even during a tournament.
    if (eng::UiText* title = teamGridTitle.get())
        title->text = isEnemy ? "CHOOSE OPPONENT" : Competition().isTourn ? "WORLD CUP" : "CHOOSE YOUR TEAM";
}
