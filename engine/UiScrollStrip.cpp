/*
 * Shifts a strip's content sideways and reports the end of a drag.
 */
#include "engine/UiScrollStrip.h"

namespace eng {

void UiScrollStrip::Drag(float dx) {
    if (GameObject* moved = content.get()) moved->localPosition.x += dx;
}

void UiScrollStrip::EndDrag() {
    // Cleared before the handler runs, so the handler sees the strip as let go.
    dragging_ = false;
    if (onEndDrag) onEndDrag();
}

}  // namespace eng
