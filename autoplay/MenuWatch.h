// A soak run's referee for the front end: it notes when the run leaves the splash and when it
// reaches a match, and every frame the menu is at rest it checks that every screen stands at one
// of its places, exactly one fills the view (none would leave the player a bare backdrop; two,
// screens slid over each other) and at most one card lies over it. A screen caught by two slides at once ends in one of those.
// It sits on an object kept across scenes; faults go to the log as errors, so a run shows them
// in its summary's log_errors.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "frontend/Menu.h"

namespace eng {
class Engine;
}

class MenuWatch : public eng::Component {
public:
    // One screen panel as the frame left it.
    struct Panel {
        bool exists = false;
        bool shown = false;   // active, with its parents
        float x = 0;          // canvas units from the middle of the view
        bool moving = false;  // a slide is carrying it
    };
    using Panels = std::array<Panel, MenuNavigation::kScreenCount>;

    // What is wrong with the view, or nothing; a view in mid-slide is never judged. Screens rest in
    // the middle or `aside` to either side of it (the menu's places out of view).
    static std::optional<std::string> ViewFault(const Panels& panels, float aside);
    // What is wrong with the menu's view as this frame leaves it, or nothing.
    static std::optional<std::string> ViewFault(const eng::Engine& engine, const Menu& menu);
    // The menu's panels as this frame leaves them.
    static Panels Read(const eng::Engine& engine, const Menu& menu);

    static MenuWatch& Attach(eng::Engine& engine);

    void Update() override;
    // Game seconds at which the run left the splash and first reached a match; -1: not yet.
    double SplashLeftAt() const { return splashLeftAt_; }
    double MatchReachedAt() const { return matchReachedAt_; }

private:
    double splashLeftAt_ = -1;
    double matchReachedAt_ = -1;
    std::string lastFault_;  // a fault is logged when it appears, not on every frame it lasts
};
