// The ad-break scene's texts: a "Loading" line whose dots cycle every 0.6 s, and a line for how
// the ad break went.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UiText.h"

class LoadTextScript : public eng::Component {
public:
    static constexpr float kStepSeconds = 0.6f;

    // Set by the scene.
    eng::Ref<eng::UiText> loadText;
    eng::Ref<eng::UiText> adText;

    float loadCounter = 0;      // seconds since the last change
    int32_t whichLoadText = 0;  // which text comes next, 0 to 2

    void Update() override;
    // "Thank you!" after an ad, "Ad failed to load" when there was none.
    void SetAdText(bool isSuccess);
};
