// The splash: starts the run with the competitions cleared and the screen kept awake, shows the
// title for five seconds, then asks the fader for the menu.
#pragma once

#include "engine/Component.h"

class Logo : public eng::Component {
public:
    static constexpr float kSplashSeconds = 5;


    float secondsPassed = 0;

    void Start() override;
    void FixedUpdate() override;
};
