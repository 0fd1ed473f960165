// The menu's sixteen screen panels and their sideways slides: where each panel rests, whether a
// slide is under way, and which screen a visit opens at. Part of the menu component, which it
// runs its slides on; the menu scene hands it every panel.
#pragma once

#include <array>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class MenuNavigation {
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
    static constexpr float kSlideSeconds = 0.75f;

    // Where the records of the run say this visit opens.
    enum class Opening { FirstVisit, MainMenu, Fixture, LeagueTable };

    explicit MenuNavigation(eng::Component& menu) : menu_(menu) {}

    // Set by the scene.
    std::array<eng::Ref<eng::GameObject>, kScreenCount> guiScreens;

    // Out of view, one screen's width to either side of it.
    eng::Vec3 guiLeft{-800, 0, 0};
    eng::Vec3 guiRight{800, 0, 0};
    bool isAnimating = false;

    // Moves the places out of view to `parkX` off the middle when the screen's width has changed,
    // and, once no slide is under way, the screens waiting at the old ones with them.
    void FitParks(float parkX);

    void SlideLeft(int screen);
    void SlideRight(int screen);
    void SlideIn(int screen);
    // Moves an object over a slide's time, counting as a slide while it goes.
    void Glide(eng::GameObject& object, eng::Vec3 target);
    void Put(int screen, eng::Vec3 localPosition);
    void Show(int screen, bool shown);
    bool RestsRight(int screen) const;

    static Opening RecordedOpening();
    // Places the screens for the opening; the first visit keeps the scene's own placing.
    void OpenAt(Opening opening);
    // The tutorial offer and the pop-up belong to a run's first visit only.
    void HideFirstVisitScreens();

    // The screen's panel, or none when the scene left it out.
    eng::GameObject* ScreenPanel(int screen) const;
    // The visit is over: another scene has been asked for and the menu is on its way out.
    static bool IsLeaving();
    // No button press may count: screens are sliding, or the visit is over (a tap in the fade's
    // last moments must not change the mode of the match on its way).
    bool HoldsPresses() const { return isAnimating || IsLeaving(); }

private:
    eng::Routine SlideScreen(int screenOff, eng::Vec3 screenPosOff);
    eng::Routine GlideObject(eng::GameObject& object, eng::Vec3 target);

    eng::Component& menu_;
    std::optional<float> oldParkX_;  // where screens may still wait since the width changed
};
