#include "frontend/MenuNavigation.h"

#include <cassert>

#include "engine/Engine.h"
#include "frontend/AutoFade.h"
#include "frontend/MenuKit.h"
#include "records/Records.h"

eng::Routine MenuNavigation::SlideScreen(int screenOff, eng::Vec3 screenPosOff) {
    const eng::Ref<eng::GameObject> panel = ScreenPanel(screenOff);
    if (!panel) co_return;
    isAnimating = true;
    co_await menu_.engine().tweens.Move(*panel, screenPosOff, kSlideSeconds, eng::Ease::EaseInQuad,
                                        eng::Space::Local);
    isAnimating = false;
    // A slide that ran its course stops a hair short of its target: put the panel exactly there.
    // One cut short by a newer slide of the same panel is far from it and is left to that slide.
    if (eng::GameObject* moved = panel.get(); moved && menu_kit::IsNear(moved->localPosition, screenPosOff))
        moved->localPosition = screenPosOff;
    // The screen turned while it slid: the screens aside move to the new width's places now, not
    // a frame later, when a frame at rest would show them at the old ones.
    FitParks(guiRight.x);
}

eng::Routine MenuNavigation::GlideObject(eng::GameObject& object, eng::Vec3 target) {
    isAnimating = true;
    co_await menu_.engine().tweens.Move(object, target, kSlideSeconds, eng::Ease::EaseInQuad);
    isAnimating = false;
    FitParks(guiRight.x);
}

void MenuNavigation::SlideLeft(int screen) { menu_.StartRoutine(SlideScreen(screen, guiLeft)); }
void MenuNavigation::SlideRight(int screen) { menu_.StartRoutine(SlideScreen(screen, guiRight)); }
void MenuNavigation::SlideIn(int screen) { menu_.StartRoutine(SlideScreen(screen, {})); }
void MenuNavigation::Glide(eng::GameObject& object, eng::Vec3 target) {
    menu_.StartRoutine(GlideObject(object, target));
}

void MenuNavigation::FitParks(float parkX) {
    if (parkX != guiRight.x) {
        if (!oldParkX_) oldParkX_ = guiRight.x;
        guiLeft.x = -parkX;
        guiRight.x = parkX;
    }
    // A slide under way still heads for an old place: the screens move on once it is over.
    if (!oldParkX_ || isAnimating) return;
    for (const eng::Ref<eng::GameObject>& screen : guiScreens) {
        eng::GameObject* panel = screen.get();
        if (!panel) continue;
        for (const eng::Vec3& park : {guiLeft, guiRight})
            if (menu_kit::IsNear(panel->localPosition, {park.x < 0 ? -*oldParkX_ : *oldParkX_, 0, 0}))
                panel->localPosition = park;
    }
    oldParkX_.reset();
}

void MenuNavigation::Put(int screen, eng::Vec3 localPosition) {
    if (eng::GameObject* panel = ScreenPanel(screen)) panel->localPosition = localPosition;
}

void MenuNavigation::Show(int screen, bool shown) {
    if (eng::GameObject* panel = ScreenPanel(screen)) panel->SetActive(shown);
}

bool MenuNavigation::RestsRight(int screen) const {
    const eng::GameObject* panel = ScreenPanel(screen);
    return panel && menu_kit::IsNear(panel->localPosition, guiRight);
}

MenuNavigation::Opening MenuNavigation::RecordedOpening() {
    const CompetitionState& c = Competition();
    if (c.isMenu) return Opening::MainMenu;
    if (c.isMenu2) return Opening::Fixture;
    if (c.isMenu3) return Opening::LeagueTable;
    return Opening::FirstVisit;
}

void MenuNavigation::OpenAt(Opening opening) {
    switch (opening) {
        case Opening::FirstVisit: return;
        case Opening::MainMenu: Put(kMainMenu, {}); break;
        case Opening::Fixture: Put(kCompetitionMatch, {}); break;
        case Opening::LeagueTable:
            Put(kSharedPanel, guiRight);
            Show(kLeagueTable, true);
            break;
    }
    HideFirstVisitScreens();
}

void MenuNavigation::HideFirstVisitScreens() {
    Show(kTutorialOffer, false);
    Show(kPopUp, false);
}

eng::GameObject* MenuNavigation::ScreenPanel(int screen) const {
    assert(screen >= 0 && screen < kScreenCount && "not a menu screen");
    if (screen < 0 || screen >= kScreenCount) return nullptr;
    return guiScreens[static_cast<size_t>(screen)].get();
}

bool MenuNavigation::IsLeaving() {
    const AutoFade* fader = AutoFade::inst.get();
    return fader && fader->IsChangingScene();
}
