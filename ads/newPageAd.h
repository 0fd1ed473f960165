// The ad break of the "loading" scene: after a short pause it asks the fader to show the ad.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class LoadTextScript;

class newPageAd : public eng::Component {
public:
    static constexpr float kBreakSeconds = 3;

    bool isAnimating = false;  // the break has been started
    // Set by the scene: told whether there is an ad to show when the break asks for it.
    eng::Ref<LoadTextScript> loadText;

    void Start() override;

private:
    eng::Routine requestNewAd();
};
