// The demo scene's GUI: rich text in several sizes and colours, a box, and a button that plays a click.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Gui.h"

namespace tryvaro {

class DemoPanel : public eng::Component {
public:
    const eng::AudioClip* click = nullptr;  // played by the button

    void Awake() override;
    void OnGUI() override;

    int Presses() const { return presses_; }

private:
    eng::GuiSkin skin_;
    int presses_ = 0;
};

}  // namespace tryvaro
