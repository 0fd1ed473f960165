// The ways a player reaches each menu screen, tap by tap, from a fresh menu visit.
#pragma once

#include <functional>

#include "records/Records.h"
#include "tests/menu/MenuHarness.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"

namespace menu_screens {

// The first visit after launch.
inline void ReachTutorialOffer(MenuHarness& m) {
    MenuHarness::ForgetCompetitions();
    m.Open();
    m.Settle();
}

// The targeted-ads question comes up on the first way of a run, and is accepted.
inline void ReachMainMenu(MenuHarness& m) {
    ReachTutorialOffer(m);
    m.TapAndSettle("Click_CloseObject(pop-up)");
    m.TapAndSettle("SKIP FOR NOW");
    if (tryvaro::FindMenuButton(m.engine, "OK, GOT IT")) m.TapAndSettle("OK, GOT IT");
}

inline void ReachCompetitions(MenuHarness& m) {
    ReachMainMenu(m);
    m.TapAndSettle("COMPETITIONS");
}

inline void ReachWorldCupGrid(MenuHarness& m) {
    ReachCompetitions(m);
    m.TapAndSettle("WORLD CUP");
}

inline void ReachSixNationsGrid(MenuHarness& m) {
    ReachCompetitions(m);
    m.TapAndSettle("SIX NATIONS");
}

inline void ReachQuickMatch(MenuHarness& m) {
    ReachMainMenu(m);
    m.TapAndSettle("QUICK MATCH");
}

inline void ReachTips(MenuHarness& m) {
    ReachQuickMatch(m);
    m.TapAndSettle("READY");
}

// A Six Nations with "WAL", at its first fixture.
inline void ReachCompetitionMatch(MenuHarness& m) {
    ReachSixNationsGrid(m);
    m.TapAndSettle("TeamClick1(2)");
}

inline void ReachLionsOpponent(MenuHarness& m) {
    ReachMainMenu(m);
    m.TapAndSettle("LIONS TOUR");
}

inline void ReachLionsTour(MenuHarness& m) {
    ReachLionsOpponent(m);
    m.TapAndSettle("LionsOpp(10)");
}

inline void ReachRating(MenuHarness& m) {
    ReachMainMenu(m);
    m.TapAndSettle("RATE US");
}

inline void ReachOtherGames(MenuHarness& m) {
    ReachMainMenu(m);
    m.TapAndSettle("MORE GAMES");
}

// Back from the first Six Nations matchday, as the full time leaves the records: a win for the
// user's "WAL", the table re-ordered, and the next visit opening at the table.
inline void ReachLeagueTable(MenuHarness& m) {
    ReachCompetitionMatch(m);
    TeamSelection& s = Selection();
    CompetitionState& c = Competition();
    const int wales = 2, opponent = s.enemyNumber;
    s.tourn6Wins[wales] = 1;
    s.tourn6Diff[wales] = 12;
    s.tourn6Losses[static_cast<size_t>(opponent)] = 1;
    s.tourn6Diff[static_cast<size_t>(opponent)] = -12;
    c.tourn6All.assign(Competitions::kSixNations.begin(), Competitions::kSixNations.end());
    std::erase(c.tourn6All, wales);
    std::erase(c.tourn6All, opponent);
    c.tourn6All.insert(c.tourn6All.begin(), wales);
    c.tourn6All.push_back(opponent);
    c.matchNumber = 1;
    c.isMenu2 = false;
    c.isMenu3 = true;
    m.Open();
    m.Settle();
}

inline void ReachTutorialOfferClosed(MenuHarness& m) {
    ReachTutorialOffer(m);
    m.TapAndSettle("Click_CloseObject(pop-up)");
}

// The targeted-ads question, as it comes up on leaving the tutorial offer.
inline void ReachConsent(MenuHarness& m) {
    ReachTutorialOfferClosed(m);
    m.TapAndSettle("SKIP FOR NOW");
}

// The confirmation of switching targeted ads off, from the switch under the toolbar.
inline void ReachConsentOff(MenuHarness& m) {
    ReachMainMenu(m);
    m.TapAndSettle("Click_GDPR(1)");
}

struct Visit {
    const char* screen;
    std::function<void(MenuHarness&)> reach;
};

// Every screen and pop-up of the menu, each from a fresh visit.
inline const Visit kEveryScreen[] = {
    {"tutorial offer", ReachTutorialOffer},
    {"tutorial offer, pop-up closed", ReachTutorialOfferClosed},
    {"consent", ReachConsent},
    {"main menu", ReachMainMenu},
    {"confirmation", ReachConsentOff},
    {"competitions", ReachCompetitions},
    {"team grid", ReachWorldCupGrid},
    {"six nations grid", ReachSixNationsGrid},
    {"quick match", ReachQuickMatch},
    {"tips", ReachTips},
    {"competition match", ReachCompetitionMatch},
    {"league table", ReachLeagueTable},
    {"lions opponent", ReachLionsOpponent},
    {"lions tour", ReachLionsTour},
    {"rating", ReachRating},
    {"other games", ReachOtherGames},
};

}  // namespace menu_screens
