// The splash: starts the run with the competitions cleared (or the one a killed run left brought
// back) and the screen kept awake, shows the title for five seconds, then asks the fader for the
// menu. The game's sounds are synthesised behind it.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

class Logo : public eng::Component {
public:
    static constexpr float kSplashSeconds = 5;
    static constexpr float kSoundsAfterSeconds = 1;


    float secondsPassed = 0;

    void Start() override;
    void FixedUpdate() override;

private:
    eng::Routine SynthesiseSounds();
};
