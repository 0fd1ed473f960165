// The menu's team and opponent pickers: which pick waits for a grid tap, the nations picked, the
// shirt cards that show both sides with their colours and records, and the Lions tour's card.
// Part of the menu component; the menu scene hands it the shirt labels, pictures and the grid title.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"

class MenuPicks {
public:
    // Set by the scene.
    eng::Ref<eng::UiText> lionsWinText, lionsLossText, shirtLionsOpp;
    eng::Ref<eng::UiText> shirt1, shirt2, friendlyShirt1, friendlyShirt2, belowShirt1, belowShirt2;
    // Beyond the labels: the shirt pictures in the two sides' colours, the touring side's label,
    // and the shared grid's title, which says whose team is being picked.
    std::vector<eng::Ref<eng::UiImage>> teamShirts, enemyShirts;
    eng::Ref<eng::UiText> shirtLionsTeam;
    eng::Ref<eng::UiText> teamGridTitle;

    // The pick waiting for its grid.
    bool isTeam = false;
    bool isEnemy = false;
    bool is6Team = false;
    bool isRCTeam = false;
    int teamNum = 0;
    int enemyNum = 0;
    std::string scoreColorTeam, scoreColorEnemy;

    // The sides of the records, nothing waiting, and the cards written, for a fresh visit.
    void Reset();
    // Backing out abandons a pick that was waiting for its grid.
    void ForgetPending();
    // A quick match has no touring side: the Lions give way to a nation.
    void KeepLionsOutOfQuickMatch();
    // The Lions tour against the hosts oppNum, and its card.
    void PickLionsHosts(int oppNum);
    void ShowLionsTour();
    // The World Cup grid's tap: the nation takes the waiting side; the screen to go back to (the
    // main menu when no side waits).
    int TakeGridPick(int team);
    // Applies a pending pick, then redraws the shirts; the next visit opens at the fixture.
    void ApplyPending();
    void WriteTeamGridTitle();

private:
    // The two sides of a quick match always differ: a pick of the other side's nation swaps them.
    void KeepQuickMatchSidesApart();
    // Writes the shirt labels, the record lines and the shirt colours.
    void WriteShirts();
    void PickColourCodes();
    void WriteLionsRecord();
    void PaintShirts();
    std::string TeamLabel() const;
};
