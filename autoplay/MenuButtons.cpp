/*
 * Rebuilds the list of menu buttons from the engine's drawn buttons on each call and keeps no
 * state between calls. Each caption is stripped to plain text, and each rectangle is checked
 * against the canvas band and for covering buttons. Searches by label or name run over that fresh
 * list and skip whatever cannot be tapped.
 */
#include "autoplay/MenuButtons.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/RichText.h"
#include "engine/UiCanvas.h"

namespace tryvaro {

namespace {

std::string PlainLabel(std::string_view caption) {
    eng::RichText parsed;
    parsed.Parse(caption);
    std::string plain;
    // Each run that is not text becomes one space, so the words around it stay apart.
    for (const eng::RichText::Run& run : parsed.Runs())
        plain += run.kind == eng::RichText::RunKind::Text ? std::string(parsed.TextOf(run)) : std::string(" ");
    return plain;
}

// Wholly inside the part of the screen the canvas shows and takes taps in.
bool OnScreen(const eng::Rect& r, const eng::UiCanvas& canvas) {
    const eng::Rect band = canvas.Band();
    const float left = std::max(band.x, 0.f), top = std::max(band.y, 0.f);
    const float right = std::min(band.x + band.width, canvas.engine().input.ScreenWidth());
    const float bottom = std::min(band.y + band.height, canvas.engine().input.ScreenHeight());
    // Half a pixel of slack absorbs rounding: with right at 800, an edge at 800.4 passes and one
    // at 800.6 fails.
    return r.x >= left - 0.5f && r.y >= top - 0.5f && r.x + r.width <= right + 0.5f && r.y + r.height <= bottom + 0.5f;
}

}  // namespace

std::vector<MenuButton> MenuButtons(const eng::Engine& engine) {
    std::vector<MenuButton> found;
    const auto* canvas = engine.FindObjectOfType<eng::UiCanvas>();
    if (!canvas) return found;
    const eng::DrawList& frame = engine.Buttons();
    for (size_t i = 0; i < frame.buttons.size(); ++i) {
        const eng::ButtonItem& button = frame.buttons[i];
        // The menu's buttons are the canvas's; one without a name has no handler and only blocks taps.
        const std::string_view name = frame.NameOf(button);
        if (name.empty() || button.depth != eng::UiCanvas::kDepth) continue;
        // Untappable buttons are listed too, only flagged; IsUncovered needs the index in the
        // frame, not in found.
        found.push_back({std::string(name), PlainLabel(frame.LabelOf(button)), button.rect,
                         engine.input.TouchAtCentreOf(button.rect),
                         button.enabled && OnScreen(button.rect, *canvas) && frame.IsUncovered(i)});
    }
    return found;
}

std::optional<MenuButton> FindMenuButton(const eng::Engine& engine, std::string_view labelOrName) {
    // With duplicates the first drawn wins.
    for (MenuButton& button : MenuButtons(engine))
        if (button.tappable && (button.label == labelOrName || button.name == labelOrName)) return std::move(button);
    return std::nullopt;
}

}  // namespace tryvaro
