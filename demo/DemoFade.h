// A full-screen black veil over the demo scene that a routine fades out at start and dips in now and then.
#pragma once

#include "engine/Component.h"

namespace tryvaro {

class DemoFade : public eng::Component {
public:
    float fadeSeconds = 0.6f;
    float pauseSeconds = 4;
    float dipAlpha = 0.6f;

    void Start() override;
    void OnGUI() override;

    float Alpha() const { return alpha_; }

private:
    eng::Routine Fade();

    float alpha_ = 1;
};

}  // namespace tryvaro
