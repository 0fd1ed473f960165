/*
 * Places its object from the canvas's present shape: x by column, y by edge.
 */
#include "frontend/EdgeAnchor.h"

#include <algorithm>

namespace tryvaro {

float EdgeAnchor::HalfHeight(const eng::UiCanvas& canvas) {
    const float half = canvas.Height() * 0.5f;
    return MenuArea::IsWide(canvas) ? half : std::max(half, kMinHalfHeight);
}

void EdgeAnchor::Place() {
    const eng::UiCanvas* root = canvas.get();
    if (!root) return;
    if (edge == Edge::None) {
        gameObject().localPosition.x = MenuArea::ContentX(*root);
        return;
    }
    gameObject().localPosition.x = MenuArea::SideX(*root);
    // On a one-column canvas 1000 high the half height is held at 533, so an inset of 100 gives
    // 433.
    const float distance = std::min(HalfHeight(*root) - inset, farthest);
    gameObject().localPosition.y = edge == Edge::Top ? distance : -distance;
}

}  // namespace tryvaro
