// A full-screen overlay that fades: a fade-out darkens the screen to opaque in two seconds, a
// fade-in clears from opaque in four and then removes itself.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

class fadeScript : public eng::Component {
public:
    // Set by the scene.
    eng::Color fadeOutTexture = eng::Color::Black();  // what is stretched over the screen
    bool isFadeIn = false;

    float fadeSpeed = 0;        // opacity per second
    int32_t drawDepth = -1000;  // lower draws on top
    float alpha = 1;
    int32_t fadeDir = -1;       // +1 towards opaque, -1 towards clear

    void Start() override;
    void OnGUI() override;
};
