#include "autoplay/MenuPilot.h"

#include "engine/Engine.h"
#include "frontend/AutoFade.h"
#include "frontend/Menu.h"

namespace {

constexpr int kButtonFrames = 3;

// "TeamClick3(" for "TeamClick3(7)": the start every button of that handler shares.
std::string HandlerCall(const std::string& press) { return press.substr(0, press.find('(') + 1); }

}  // namespace

bool MenuPilot::Drive(const eng::Engine& engine, Fingers& fingers, eng::Random& random) {
    if (!engine.FindObjectOfType<Menu>()) return false;
    if (failure_) return true;
    // A steering hold left over from the match belongs to no menu button.
    if (fingers.IsPressing()) fingers.Lift();
    buttons_ = tryvaro::MenuButtons(engine);
    const bool ready = fingers.Idle() && IsSettled(engine);
    const std::optional<Choice> choice = ready ? Choose(random) : std::nullopt;
    if (!reaction_.Ready(choice.has_value(), random)) return true;
    fingers.Tap(choice->button.tap, kButtonFrames);
    reaction_.Reset();
    if (choice->isStep) ++next_;
    return true;
}

// A player taps once the screens have slid into place and no fade is taking the menu away.
bool MenuPilot::IsSettled(const eng::Engine& engine) {
    const Menu* menu = engine.FindObjectOfType<Menu>();
    const AutoFade* fader = AutoFade::inst.get();
    return menu && !menu->isAnimating && !(fader && fader->IsChangingScene());
}

std::optional<MenuPilot::Choice> MenuPilot::Choose(eng::Random& random) {
    for (const std::string& closer : MenuPlan::PopUpClosers())
        if (const tryvaro::MenuButton* button = Offered(closer)) return Choice{*button, false};
    if (next_ < plan_.launch.size()) return LaunchStep(random);
    return Round();
}

std::optional<MenuPilot::Choice> MenuPilot::LaunchStep(eng::Random& random) {
    MenuPlan::Step& step = plan_.launch[next_];
    if (!Offered(step.screen)) return std::nullopt;
    if (step.IsFreeChoice()) {
        const auto offered = OfferedFor(step.press);
        if (offered.empty()) {
            GiveUp(step);
            return std::nullopt;
        }
        // Chosen once; the step then names that button like any other.
        step.press = offered[static_cast<size_t>(random.Range(0, static_cast<int>(offered.size())))]->name;
    }
    if (const tryvaro::MenuButton* button = Offered(step.press)) return Choice{*button, true};
    GiveUp(step);
    return std::nullopt;
}

std::optional<MenuPilot::Choice> MenuPilot::Round() const {
    for (const std::string& name : plan_.rounds)
        if (const tryvaro::MenuButton* button = Offered(name)) return Choice{*button, false};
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
