#include "autoplay/MenuPilot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "frontend/Menu.h"
#include "tutorial/TutPlayer.h"

namespace {

constexpr int kButtonFrames = 3;

// "TeamClick3(" for "TeamClick3(7)": the start every button of that handler shares.
std::string HandlerCall(const std::string& press) { return press.substr(0, press.find('(') + 1); }

}  // namespace

bool MenuPilot::Drive(const eng::Engine& engine, Fingers& fingers, eng::Random& random) {
    const bool inMenu = engine.FindObjectOfType<Menu>() != nullptr;
    const std::optional<Choice> skip = inMenu ? std::nullopt : TutorialSkip(engine);
    if (!inMenu && !skip) return false;
    if (failure_) return true;
    // A steering hold left over from the match belongs to no menu button.
    if (fingers.IsPressing()) fingers.Lift();
    const bool ready = fingers.Idle() && IsSettled(engine);
    std::optional<Choice> choice;
    if (ready) choice = inMenu ? Choose(tryvaro::MenuButtons(engine), random) : skip;
    if (!reaction_.Ready(choice.has_value(), random)) return true;
    fingers.Tap(choice->button.tap, kButtonFrames);
    reaction_.Reset();
    Pressed(*choice);
    return true;
}

// A player taps once the screens have slid into place and no fade is taking the screen away.
bool MenuPilot::IsSettled(const eng::Engine& engine) {
    const Menu* menu = engine.FindObjectOfType<Menu>();
    return !(menu && menu->nav.isAnimating) && !MenuNavigation::IsLeaving();
}

// A plan bound for matches leaves a tutorial that taps not its own have started, by its SKIP
// button (the lesson texts cover it; the tutorial's own pilot taps those away).
std::optional<MenuPilot::Choice> MenuPilot::TutorialSkip(const eng::Engine& engine) const {
    if (plan_.mode == MenuPlan::kTutorialMode || !engine.FindObjectOfType<TutPlayer>()) return std::nullopt;
    const eng::DrawList& frame = engine.Frame();
    const eng::ButtonItem* button = frame.FindButton(TutPlayer::kSkipButton);
    if (!button || !button->enabled) return std::nullopt;
    return Choice{{.name = TutPlayer::kSkipButton,
                   .label = std::string(frame.LabelOf(*button)),
                   .rect = button->rect,
                   .tap = engine.input.TouchAtCentreOf(button->rect),
                   .tappable = true},
                  std::nullopt};
}

std::optional<MenuPilot::Choice> MenuPilot::Choose(std::vector<tryvaro::MenuButton> buttons, eng::Random& random) {
    buttons_ = std::move(buttons);
    if (failure_) return std::nullopt;
    if (auto closer = FirstOffered(MenuPlan::PopUpClosers())) return closer;
    if (next_ >= plan_.launch.size())
        if (auto round = FirstOffered(plan_.rounds)) return round;
    if (const std::optional<size_t> step = StepOnScreen()) return TakeStep(*step, random);
    // A competition kept from an earlier run opens the menu between its matches at once.
    if (auto round = FirstOffered(plan_.rounds)) return round;
    return FirstOffered(MenuPlan::WaysBack());
}

void MenuPilot::Pressed(const Choice& choice) {
    if (choice.step) next_ = *choice.step + 1;
}

// The plan's next step this screen offers; failing that, the last one before it, where a tap
// that was not the bot's has taken it back (or a match has ended and the menu opened anew).
std::optional<size_t> MenuPilot::StepOnScreen() const {
    const std::vector<MenuPlan::Step>& launch = plan_.launch;
    for (size_t i = next_; i < launch.size(); ++i)
        if (Offered(launch[i].screen)) return i;
    for (size_t i = std::min(next_, launch.size()); i-- > 0;)
        if (Offered(launch[i].screen)) return i;
    return std::nullopt;
}

std::optional<MenuPilot::Choice> MenuPilot::TakeStep(size_t index, eng::Random& random) {
    MenuPlan::Step& step = plan_.launch[index];
    if (step.IsFreeChoice()) {
        const auto offered = OfferedFor(step.press);
        if (offered.empty()) {
            GiveUp(step);
            return std::nullopt;
        }
        // Chosen once; the step then names that button like any other.
        step.press = offered[static_cast<size_t>(random.Range(0, static_cast<int>(offered.size())))]->name;
    }
    if (const tryvaro::MenuButton* button = Offered(step.press)) return Choice{*button, index};
    GiveUp(step);
    return std::nullopt;
}

// The first of these, by name or by the start of a name ending in "(", that the screen offers.
std::optional<MenuPilot::Choice> MenuPilot::FirstOffered(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
        if (const tryvaro::MenuButton* button = Offered(name)) return Choice{*button, std::nullopt};
        if (!name.ends_with('(')) continue;
        if (const auto offered = OfferedFor(name); !offered.empty()) return Choice{*offered.front(), std::nullopt};
    }
    return std::nullopt;
}

const tryvaro::MenuButton* MenuPilot::Offered(const std::string& name) const {
    for (const tryvaro::MenuButton& button : buttons_)
        if (button.tappable && button.name == name) return &button;
    return nullptr;
}

std::vector<const tryvaro::MenuButton*> MenuPilot::OfferedFor(const std::string& handlerCall) const {
    std::vector<const tryvaro::MenuButton*> offered;
    for (const tryvaro::MenuButton& button : buttons_)
        if (button.tappable && button.name.starts_with(handlerCall)) offered.push_back(&button);
    return offered;
}

void MenuPilot::GiveUp(const MenuPlan::Step& step) {
    std::string offered;
    for (const tryvaro::MenuButton* button : OfferedFor(HandlerCall(step.press)))
        offered += (offered.empty() ? "" : ", ") + button->name + " " + button->label;
    failure_ = "the menu screen has no button " + step.press;
    if (!offered.empty()) *failure_ += "; it offers " + offered;
}
