// The bot's way through the menu: it waits until the screens stand still, finds on the screen
// the button its plan names next, and taps it after a human pause; it closes pop-ups first, and
// gives up, saying why, when a screen does not offer the nation it was told to pick. Taps that
// are not its own (a soak's touch storm, a person sharing the window) may carry it anywhere: it
// leads on from whatever screen it finds, by its plan where the screen is on it and back towards
// the main menu where it is not, and out of a tutorial it was not sent to.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/Fingers.h"
#include "autoplay/MenuButtons.h"
#include "autoplay/MenuPlan.h"
#include "autoplay/Reaction.h"
#include "engine/Random.h"

namespace eng {
class Engine;
}

class MenuPilot {
public:
    // A button to press, and the plan's launch step pressing it takes, if it is one.
    struct Choice {
        tryvaro::MenuButton button;
        std::optional<size_t> step;
    };

    explicit MenuPilot(MenuPlan plan) : plan_(std::move(plan)) {}

    // One frame in the menu scene, or in a tutorial the plan does not take; false otherwise.
    bool Drive(const eng::Engine& engine, Fingers& fingers, eng::Random& random);

    // What to press on a screen at rest that shows `buttons`: a pop-up's closer; between the
    // matches of a competition, a round's button; the plan's next step this screen offers, or the
    // last one behind it; or a way back towards the main menu. Nothing when the screen offers none.
    std::optional<Choice> Choose(std::vector<tryvaro::MenuButton> buttons, eng::Random& random);
    // The choice was tapped: the plan goes on from the step after it.
    void Pressed(const Choice& choice);

    // The tries the plan stays in a practice for.
    int PracticeTries() const { return plan_.practiceTries; }

    // Why the bot cannot go on, once it has given up.
    const std::optional<std::string>& Failure() const { return failure_; }

private:
    static bool IsSettled(const eng::Engine& engine);
    std::optional<Choice> TutorialSkip(const eng::Engine& engine) const;
    std::optional<size_t> StepOnScreen() const;
    std::optional<Choice> TakeStep(size_t index, eng::Random& random);
    std::optional<Choice> FirstOffered(const std::vector<std::string>& names) const;
    const tryvaro::MenuButton* Offered(const std::string& name) const;
    std::vector<const tryvaro::MenuButton*> OfferedFor(const std::string& handlerCall) const;
    void GiveUp(const MenuPlan::Step& step);

    MenuPlan plan_;
    size_t next_ = 0;
    std::vector<tryvaro::MenuButton> buttons_;  // what the screen shows this frame
    Reaction reaction_{12, 30};
    std::optional<std::string> failure_;
};
