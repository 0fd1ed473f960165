// Keeps a group of the menu's canvas a fixed distance from the top or bottom edge of the screen,
// so titles and toolbars sit at the edges whatever the screen's shape, also after a resize.
#pragma once

#include <limits>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UiCanvas.h"

namespace tryvaro {

class EdgeAnchor : public eng::Component {
public:
    // The squattest screen laid out for (3:4): its edges are this far from the centre.
    static constexpr float kMinHalfHeight = 533;

    enum class Edge { Top, Bottom };

    // Set by the scene.
    eng::Ref<eng::UiCanvas> canvas;
    Edge edge = Edge::Top;
    float inset = 0;  // from the edge to the group's origin, canvas units
    float farthest = std::numeric_limits<float>::max();  // the most the origin may be off the centre

    void Start() override { Place(); }
    void Update() override { Place(); }

    // Canvas y of the screen's upper edge (the lower one is its negative).
    static float HalfHeight(const eng::UiCanvas& canvas);

private:
    void Place();
};

}  // namespace tryvaro
