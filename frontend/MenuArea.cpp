#include "frontend/MenuArea.h"

#include <algorithm>

#include "ads/guiScript.h"
#include "engine/Engine.h"
#include "frontend/AutoFade.h"

namespace tryvaro {

eng::Rect MenuArea::UsableArea(eng::Vec2 screen, float bannerHeight) {
    return {0, 0, screen.x, std::max(screen.y - std::max(bannerHeight, 0.f), 1.f)};
}

void MenuArea::Apply() {
    eng::UiCanvas* root = canvas.get();
    if (!root) return;
    const AutoFade* fader = AutoFade::inst.get();
    const guiScript* ad = fader ? fader->_ad.get() : nullptr;
    const eng::Input& input = engine().input;
    root->area = UsableArea({input.ScreenWidth(), input.ScreenHeight()}, ad ? ad->BannerHeightInPixels() : 0);
    Fit(*root, root->area.width > root->area.height);
}

void MenuArea::Fit(eng::UiCanvas& canvas, bool wide) {
    canvas.fitWidth = wide ? 2 * eng::UiCanvas::kReferenceWidth : eng::UiCanvas::kReferenceWidth;
    canvas.fitHeight = wide ? kWideHeight : kColumnHeight;
}

bool MenuArea::IsWide(const eng::UiCanvas& canvas) { return canvas.fitWidth > eng::UiCanvas::kReferenceWidth; }

// Each column in the middle of its half of the width.
float MenuArea::SideX(const eng::UiCanvas& canvas) { return IsWide(canvas) ? -canvas.Width() / 4 : 0; }

float MenuArea::ContentX(const eng::UiCanvas& canvas) { return -SideX(canvas); }

// On a tall screen the margins beyond the one column hide what waits there.
float MenuArea::ParkX(const eng::UiCanvas& canvas) { return canvas.BandWidth(); }

}  // namespace tryvaro
