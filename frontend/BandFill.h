// Keeps the canvas pieces on its object as wide as the part of the canvas that shows: a pop-up's
// dimmer covers a wide screen from edge to edge, and still stays out of view when its pop-up
// waits one screen's width away. Sits on the dimmer's objects; the scene hands it the canvas.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UiCanvas.h"

namespace tryvaro {

class BandFill : public eng::Component {
public:
    // Set by the scene.
    eng::Ref<eng::UiCanvas> canvas;

    void Start() override { Fill(); }
    void Update() override { Fill(); }

private:
    void Fill();
};

}  // namespace tryvaro
