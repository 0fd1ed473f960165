#include "scenes/MenuButtons.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/RichText.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiText.h"

namespace tryvaro {

namespace {

std::string PlainLabel(const eng::GameObject& button) {
    const eng::GameObject* child = button.FindChild("label");
    const eng::UiText* text = child ? child->GetComponent<eng::UiText>() : nullptr;
    if (!text) return {};
    eng::RichText parsed;
    parsed.Parse(text->text);
    std::string plain;
    for (const eng::RichText::Run& run : parsed.Runs())
        plain += run.kind == eng::RichText::RunKind::Text ? std::string(parsed.TextOf(run)) : std::string(" ");
    return plain;
}

void Collect(const eng::GameObject& object, std::vector<const eng::UiButton*>& buttons) {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* button = object.GetComponent<eng::UiButton>(); button && button->Enabled()) buttons.push_back(button);
    for (const eng::GameObject* child : object.Children()) Collect(*child, buttons);
}

// Wholly inside the part of the screen the canvas shows and takes taps in.
bool OnScreen(const eng::Rect& r, const eng::UiCanvas& canvas) {
    const eng::Rect band = canvas.Band();
    const float left = std::max(band.x, 0.f), top = std::max(band.y, 0.f);
    const float right = std::min(band.x + band.width, canvas.engine().input.ScreenWidth());
    const float bottom = std::min(band.y + band.height, canvas.engine().input.ScreenHeight());
    return r.x >= left - 0.5f && r.y >= top - 0.5f && r.x + r.width <= right + 0.5f && r.y + r.height <= bottom + 0.5f;
}

// True when no button drawn later (on top) takes a tap at the button's centre.
bool Uncovered(const std::vector<const eng::UiButton*>& buttons, size_t index) {
    const eng::Vec2 centre = buttons[index]->CanvasCentre();
    for (size_t above = index + 1; above < buttons.size(); ++above)
        if (buttons[above]->interactable && buttons[above]->Contains(centre)) return false;
    return true;
}

}  // namespace

std::vector<MenuButton> MenuButtons(const eng::Engine& engine) {
    std::vector<MenuButton> found;
    const auto* canvas = engine.FindObjectOfType<eng::UiCanvas>();
    if (!canvas) return found;
    std::vector<const eng::UiButton*> buttons;
    Collect(canvas->gameObject(), buttons);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const eng::UiButton& button = *buttons[i];
        if (!button.onClick) continue;
        const eng::Rect rect = canvas->ToScreen(button.CanvasCentre(), button.size);
        const eng::Vec2 centre = rect.Center();
        found.push_back({button.gameObject().name, PlainLabel(button.gameObject()), rect,
                         {centre.x, engine.input.ScreenHeight() - centre.y},
                         button.interactable && OnScreen(rect, *canvas) && Uncovered(buttons, i)});
    }
    return found;
}

std::optional<MenuButton> FindMenuButton(const eng::Engine& engine, std::string_view labelOrName) {
    for (MenuButton& button : MenuButtons(engine))
        if (button.tappable && (button.label == labelOrName || button.name == labelOrName)) return std::move(button);
    return std::nullopt;
}

}  // namespace tryvaro
