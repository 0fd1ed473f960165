/*
 * Stretches each UI element on its own object to the canvas's band width, leaving heights and
 * children alone.
 */
#include "frontend/BandFill.h"

#include "engine/UiElement.h"

namespace tryvaro {

void BandFill::Fill() {
    const eng::UiCanvas* root = canvas.get();
    if (!root) return;
    for (const auto& component : gameObject().Components())
        if (auto* element = dynamic_cast<eng::UiElement*>(component.get())) element->size.x = root->BandWidth();
}

}  // namespace tryvaro
