// Keeps a group of the menu's canvas where the menu's shape puts it, also after a resize: a title
// or toolbar a fixed distance from the top or bottom edge of the screen, and a screen's content
// in the middle; in the side column and the content column of a wide screen.
#pragma once

#include <limits>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UiCanvas.h"
#include "frontend/MenuArea.h"

namespace tryvaro {

class EdgeAnchor : public eng::Component {
public:
    // The squattest screen laid out for (3:4): its edges are this far from the centre.
    static constexpr float kMinHalfHeight = MenuArea::kColumnHeight / 2;

    enum class Edge { Top, Bottom, None };

    // Set by the scene.
    eng::Ref<eng::UiCanvas> canvas;
    Edge edge = Edge::Top;  // None: a screen's content, left at the height it was built at
    float inset = 0;  // from the edge to the group's origin, canvas units
    float farthest = std::numeric_limits<float>::max();  // the most the origin may be off the centre

    void Start() override { Place(); }
    void Update() override { Place(); }

    // Canvas y of the screen's upper edge (the lower one is its negative): at least the squattest
    // tall screen's in one column, where the screens' titles and content share the height.
    static float HalfHeight(const eng::UiCanvas& canvas);

private:
    void Place();
};

}  // namespace tryvaro
