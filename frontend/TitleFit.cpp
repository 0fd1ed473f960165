/*
 * Shrinks title content to the canvas height, never enlarging it beyond full size.
 */
#include "frontend/TitleFit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/UiCanvas.h"

namespace tryvaro {

void TitleFit::Refit() {
    const eng::Input& input = engine().input;
    // The floor of 1 prevents division by zero.
    const float canvasHeight = input.ScreenHeight() * eng::UiCanvas::kReferenceWidth / std::max(input.ScreenWidth(), 1.f);
    fit_.ScaleTo(gameObject(), std::clamp(canvasHeight / kTitleHeight, kSmallest, 1.f));
}

}  // namespace tryvaro
