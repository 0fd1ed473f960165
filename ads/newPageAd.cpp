/*
 * Runs the break as a coroutine that sets the text before the ad is shown, since an ad already
 * showing no longer counts as loaded.
 */
#include "ads/newPageAd.h"

#include "ads/guiScript.h"
#include "frontend/AutoFade.h"
#include "frontend/LoadTextScript.h"

void newPageAd::Start() {
    if (!isAnimating) StartRoutine(requestNewAd());
}

eng::Routine newPageAd::requestNewAd() {
    isAnimating = true;
    co_await eng::WaitSeconds{kBreakSeconds};
    AutoFade* fader = AutoFade::inst.get();
    if (!fader) co_return;
    if (LoadTextScript* text = loadText.get()) text->SetAdText(fader->_ad && fader->_ad->IsPageAdLoaded());
    fader->gmShowAd();
}
