// A horizontal strip whose content follows a finger's drag; lets go with an end-of-drag event.
#pragma once

#include <functional>

#include "engine/Object.h"
#include "engine/UiElement.h"

namespace eng {

class UiScrollStrip : public UiElement {
public:
    Ref<GameObject> content;        // moved sideways by drags
    std::function<void()> onEndDrag;
    float dragThreshold = 12;       // canvas units before a press becomes a drag

    void Drag(float dx);
    void EndDrag();
    bool IsDragging() const { return dragging_; }
    void SetDragging(bool dragging) { dragging_ = dragging; }
    void Emit(const UiCanvas&, DrawList&) const override {}

private:
    bool dragging_ = false;
};

}  // namespace eng
