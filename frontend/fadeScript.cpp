/*
 * Steps an overlay's opacity by frame time and draws it, in the direction and at the speed Start
 * has chosen.
 */
#include "frontend/fadeScript.h"

#include "engine/Engine.h"

namespace {

constexpr float kFadeInSpeed = 0.25f;
constexpr float kFadeOutSpeed = 0.5f;

}  // namespace

void fadeScript::Start() {
    if (isFadeIn) {
        fadeSpeed = kFadeInSpeed;
        alpha = 1;
        fadeDir = -1;
    } else {
        fadeSpeed = kFadeOutSpeed;
        alpha = 0;
        fadeDir = 1;
    }
}

void fadeScript::OnGUI() {
    auto& gui = engine().gui;
    alpha = eng::Clamp01(alpha + fadeSpeed * static_cast<float>(fadeDir) * engine().time.DeltaTime());
    gui.color = gui.color.WithAlpha(alpha);
    gui.depth = drawDepth;
    gui.DrawOverScreen(fadeOutTexture);
    // Clamp01 stops alpha exactly at 0, so this test is met.
    if (isFadeIn && alpha <= 0) engine().Destroy(gameObject());
}
