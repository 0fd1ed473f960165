#include "demo/DemoFade.h"

#include "engine/Engine.h"

namespace tryvaro {

namespace {
constexpr int kTopDepth = -1000;  // lower depth draws on top: over every other GUI item
}

void DemoFade::Start() { StartRoutine(Fade()); }

void DemoFade::OnGUI() {
    if (alpha_ <= 0) return;
    auto& gui = engine().gui;
    gui.depth = kTopDepth;
    gui.DrawOverScreen(eng::Color(0, 0, 0, alpha_));
}

// Fades out, then after each pause dips to `dipAlpha` and back out again, for ever.
eng::Routine DemoFade::Fade() {
    for (float target = 0;; target = target > 0 ? 0.f : dipAlpha) {
        const float from = alpha_;
        for (float elapsed = 0; elapsed < fadeSeconds; elapsed += engine().time.DeltaTime()) {
            alpha_ = eng::Lerp(from, target, elapsed / fadeSeconds);
            co_await eng::NextFrame{};
        }
        alpha_ = target;
        if (target == 0) co_await eng::WaitSeconds{pauseSeconds};
    }
}

}  // namespace tryvaro
