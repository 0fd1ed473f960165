/*
 * Once a frame this turns the menu's panels into a plain snapshot, judges the snapshot and logs
 * what is wrong. The judging works on the snapshot and one distance alone, so it needs no engine.
 * Its checks run in a fixed order, movement, resting places, full screens, then cards, and the
 * first that fails gives the only text returned. The last text is kept between frames, so a
 * lasting fault is logged once.
 */
#include "autoplay/MenuWatch.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

using Nav = MenuNavigation;

// The pop-up, the other games and the rating card are shown over whatever screen is in view,
// one at a time.
bool IsCard(int screen) {
    return screen == Nav::kPopUp || screen == Nav::kOtherGames || screen == Nav::kRatingPanel;
}

// The screens that fill the view. The shared header and toolbar stay in view under every screen.
bool FillsTheView(int screen) { return screen != Nav::kSharedPanel && !IsCard(screen); }

// Half of `aside` divides the middle from the side places: with `aside` 1000, a panel at 499 is in
// view and one at 500 is not.
bool InView(const MenuWatch::Panel& panel, float aside) {
    return panel.exists && panel.shown && std::abs(panel.x) < aside / 2;
}

bool AtAPlace(float x, float aside) {
    constexpr float kTolerance = 1;
    // The outer abs folds both sides into one test: with `aside` 1000, x = -999.5 is 0.5 off and
    // passes, while x = -998 is 2 off and fails.
    return std::abs(x) < kTolerance || std::abs(std::abs(x) - aside) < kTolerance;
}

// The screens of the kind in view, listed, and how many.
std::pair<std::string, int> InViewAmong(const MenuWatch::Panels& panels, float aside, bool (*ofKind)(int screen)) {
    std::string listed;
    int count = 0;
    for (int screen = 0; screen < Nav::kScreenCount; ++screen) {
        if (!ofKind(screen) || !InView(panels[static_cast<size_t>(screen)], aside)) continue;
        listed += (count++ ? ", " : "") + std::to_string(screen);
    }
    return {listed, count};
}

}  // namespace

std::optional<std::string> MenuWatch::ViewFault(const Panels& panels, float aside) {
    // One moving panel puts off the verdict on all of them, even if it is hidden itself.
    for (const Panel& panel : panels)
        if (panel.exists && panel.moving) return std::nullopt;
    for (int screen = 0; screen < Nav::kScreenCount; ++screen) {
        const Panel& panel = panels[static_cast<size_t>(screen)];
        if (panel.exists && panel.shown && !AtAPlace(panel.x, aside))
            return "Menu: screen " + std::to_string(screen) + " stopped between its places";
    }
    const auto [screens, screenCount] = InViewAmong(panels, aside, FillsTheView);
    if (screenCount == 0) return "Menu: no screen in view";
    if (screenCount > 1) return "Menu: screens " + screens + " in view at once";
    const auto [cards, cardCount] = InViewAmong(panels, aside, IsCard);
    if (cardCount > 1) return "Menu: cards " + cards + " over the view at once";
    return std::nullopt;
}

std::optional<std::string> MenuWatch::ViewFault(const eng::Engine& engine, const Menu& menu) {
    return ViewFault(Read(engine, menu), menu.nav.guiRight.x);
}

MenuWatch& MenuWatch::Attach(eng::Engine& engine) {
    auto& object = engine.CreateObject("MenuWatch", "autoplay");
    // The noted times live in this component, so its object has to outlast the scene that created
    // it.
    engine.DontDestroyOnLoad(object);
    return object.AddComponent<MenuWatch>();
}

void MenuWatch::Update() {
    const std::string_view scene = engine().SceneName();
    const double now = engine().time.time;
    if (splashLeftAt_ < 0 && scene != "splash") splashLeftAt_ = now;
    if (matchReachedAt_ < 0 && scene == "level") matchReachedAt_ = now;
    // Away from the menu there is no fault, which also empties lastFault_: a fault still there on
    // the next visit is logged again.
    const Menu* menu = scene == "menu" ? engine().FindObjectOfType<Menu>() : nullptr;
    const std::optional<std::string> fault = menu ? ViewFault(engine(), *menu) : std::nullopt;
    if (fault && *fault != lastFault_) eng::Log::Error(*fault);
    lastFault_ = fault.value_or("");
}

MenuWatch::Panels MenuWatch::Read(const eng::Engine& engine, const Menu& menu) {
    Panels panels;
    for (int screen = 0; screen < Nav::kScreenCount; ++screen) {
        const eng::GameObject* object = menu.nav.guiScreens[static_cast<size_t>(screen)].get();
        // A screen without an object keeps the default Panel, whose `exists` is false, and the
        // checks pass over it.
        if (!object) continue;
        panels[static_cast<size_t>(screen)] = {.exists = true,
                                               .shown = object->ActiveInHierarchy(),
                                               .x = object->localPosition.x,
                                               .moving = engine.tweens.IsMoving(*object)};
    }
    return panels;
}
