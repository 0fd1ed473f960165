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
}

}  // namespace tryvaro
