/*
 * Lists the menu buttons found in the engine's current frame and finds one that can be tapped by
 * its label or name.
 */
#include "scenes/MenuButtons.h"

#include "engine/Engine.h"
#include "engine/RichText.h"
#include "engine/UiCanvas.h"

namespace tryvaro {

namespace {

// Drops the markup from a caption; a run that is not text becomes one space.
std::string PlainLabel(std::string_view caption) {
    eng::RichText parsed;
    parsed.Parse(caption);
    std::string plain;
    for (const eng::RichText::Run& run : parsed.Runs())
        plain += run.kind == eng::RichText::RunKind::Text ? std::string(parsed.TextOf(run)) : std::string(" ");
    return plain;
}

// Half a pixel of slack on the far sides absorbs rounding in the layout.
bool OnScreen(const eng::Rect& r, const eng::Engine& engine) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= engine.input.ScreenWidth() + 0.5f &&
           r.y + r.height <= engine.input.ScreenHeight() + 0.5f;
}

}  // namespace

std::vector<MenuButton> MenuButtons(const eng::Engine& engine) {
    std::vector<MenuButton> found;
    const eng::DrawList& frame = engine.Frame();
    for (size_t i = 0; i < frame.buttons.size(); ++i) {
        const eng::ButtonItem& button = frame.buttons[i];
        // The menu's buttons are the canvas's; one without a name has no handler and only blocks taps.
        const std::string_view name = frame.NameOf(button);
        if (name.empty() || button.depth != eng::UiCanvas::kDepth) continue;
        const eng::Vec2 centre = button.rect.Center();
        // The tap point flips y, so a centre at 100 on an 800-high screen is tapped at 700.
        found.push_back({std::string(name), PlainLabel(frame.LabelOf(button)), button.rect,
                         {centre.x, engine.input.ScreenHeight() - centre.y},
                         button.enabled && OnScreen(button.rect, engine) && frame.IsUncovered(i)});
    }
    return found;
}

// Buttons that are disabled, covered or partly off screen are passed over, so duplicates resolve
// to the first tappable one, and nullopt can mean merely not tappable now.
std::optional<MenuButton> FindMenuButton(const eng::Engine& engine, std::string_view labelOrName) {
    for (MenuButton& button : MenuButtons(engine))
        if (button.tappable && (button.label == labelOrName || button.name == labelOrName)) return std::move(button);
    return std::nullopt;
}

}  // namespace tryvaro
