// The bot's way through the menu: it waits until the screens stand still, finds on the screen
// the button its plan names next, and taps it after a human pause; it closes pop-ups first, and
// gives up, saying why, when a screen does not offer the nation it was told to pick.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/Fingers.h"
#include "autoplay/MenuPlan.h"
#include "autoplay/Reaction.h"
#include "engine/Random.h"
#include "scenes/MenuButtons.h"

namespace eng {
class Engine;
}

class MenuPilot {
public:
    explicit MenuPilot(MenuPlan plan) : plan_(std::move(plan)) {}

    // One frame in the menu scene; false when no menu is on the screen.
    bool Drive(const eng::Engine& engine, Fingers& fingers, eng::Random& random);

    // Why the bot cannot go on, once it has given up.
    const std::optional<std::string>& Failure() const { return failure_; }

private:
    struct Choice {
        tryvaro::MenuButton button;
        bool isStep = false;  // the plan's next launch step, rather than a pop-up or a round
    };

    static bool IsSettled(const eng::Engine& engine);
    std::optional<Choice> Choose(eng::Random& random);
    std::optional<Choice> LaunchStep(eng::Random& random);
    std::optional<Choice> Round() const;
    const tryvaro::MenuButton* Offered(const std::string& name) const;
    std::vector<const tryvaro::MenuButton*> OfferedFor(const std::string& handlerCall) const;
    void GiveUp(const MenuPlan::Step& step);

    MenuPlan plan_;
    size_t next_ = 0;
    std::vector<tryvaro::MenuButton> buttons_;  // what the screen shows this frame
    Reaction reaction_{12, 30};
    std::optional<std::string> failure_;
};
