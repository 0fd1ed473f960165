/*
 * Fits the menu canvas into the screen space left by the ad banner.
 */
#include "scenes/MenuArea.h"

#include <algorithm>

#include "ads/guiScript.h"
#include "engine/Engine.h"
#include "frontend/AutoFade.h"
#include "scenes/EdgeAnchor.h"

namespace tryvaro {

// A banner taller than the screen still leaves a height of 1, and a negative one counts as 0.
eng::Rect MenuArea::UsableArea(eng::Vec2 screen, float bannerHeight) {
    const float height = std::max(screen.y - std::max(bannerHeight, 0.f), 1.f);
    // The layout needs kMinHalfHeight above and below the middle for every reference-width canvas.
    const float widest = height * eng::UiCanvas::kReferenceWidth / (2 * EdgeAnchor::kMinHalfHeight);
    const float width = std::min(screen.x, widest);
    return {(screen.x - width) * 0.5f, 0, width, height};
}

// Dividing pixels by the scale gives canvas units; half the screen plus half the content puts a
// parked panel wholly out of view.
float MenuArea::ParkingDistance(const eng::UiCanvas& canvas) {
    const float halfWidth = eng::UiCanvas::kReferenceWidth * 0.5f;  // the widest a panel's content reaches
    const float shownHalfWidth = canvas.engine().input.ScreenWidth() / canvas.Scale() * 0.5f;
    return std::max(eng::UiCanvas::kReferenceWidth, shownHalfWidth + halfWidth);
}

// Without a fader or an ad the banner height is 0.
void MenuArea::Apply() {
    eng::UiCanvas* root = canvas.get();
    if (!root) return;
    const AutoFade* fader = AutoFade::inst.get();
    const guiScript* ad = fader ? fader->_ad.get() : nullptr;
    const eng::Input& input = engine().input;
    root->area = UsableArea({input.ScreenWidth(), input.ScreenHeight()}, ad ? ad->BannerHeightInPixels() : 0);
}

}  // namespace tryvaro
