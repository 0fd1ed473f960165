#include "frontend/EdgeAnchor.h"

#include <algorithm>

namespace tryvaro {

float EdgeAnchor::HalfHeight(const eng::UiCanvas& canvas) { return std::max(canvas.Height() * 0.5f, kMinHalfHeight); }

void EdgeAnchor::Place() {
    const eng::UiCanvas* root = canvas.get();
    if (!root) return;
    const float distance = std::min(HalfHeight(*root) - inset, farthest);
    gameObject().localPosition.y = edge == Edge::Top ? distance : -distance;
}

}  // namespace tryvaro
