/*
 * Shows the question, the confirmation and the switch's label according to the answer held by
 * AutoFade::inst, and sends changes back through RestrictAds. A pop-up's buttons act only while it
 * is shown. Without a fader nothing is asked or changed.
 */
#include "frontend/MenuConsent.h"

#include "frontend/AutoFade.h"
#include "frontend/MenuKit.h"

using menu_kit::IsShown;
using eng::SetShown;

bool MenuConsent::IsOpen() {
    const AutoFade* fader = AutoFade::inst.get();
    return fader && !fader->isGDRPDone;
}

void MenuConsent::AskSoon() { menu_.StartRoutine(AskAfterDelay()); }

eng::Routine MenuConsent::AskAfterDelay() {
    co_await eng::WaitSeconds{kConsentDelaySeconds};
    if (IsOpen()) ShowPopUp();
}

void MenuConsent::ShowPopUp() {
    // Whatever else was open steps aside for the question.
    nav_.Show(MenuNavigation::kOtherGames, false);
    nav_.Show(MenuNavigation::kPopUp, false);
    // A panel already resting out of view is not slid again.
    if (!nav_.RestsRight(MenuNavigation::kRatingPanel)) nav_.SlideRight(MenuNavigation::kRatingPanel);
    SetShown(gdprOb2, false);
    SetShown(gdprOb, true);
}

void MenuConsent::WriteSwitch() {
    const AutoFade* fader = AutoFade::inst.get();
    menu_kit::SetText(gdprText, !fader || fader->AreTargetedAdsOn() ? "Targeted Ads On" : "Targeted Ads Off");
}

void MenuConsent::Accept() {
    AutoFade* fader = AutoFade::inst.get();
    // A second tap on the way out finds the question gone.
    if (!fader || !IsShown(gdprOb)) return;
    fader->RestrictAds(false);
    SetShown(gdprOb, false);
}

void MenuConsent::PressSwitch() {
    AutoFade* fader = AutoFade::inst.get();
    // The switch does nothing until the question is answered, or while the confirmation is up.
    if (!fader || !fader->isGDRPDone || IsShown(gdprOb2)) return;
    if (fader->AreTargetedAdsOn()) {
        SetShown(gdprOb2, true);
    } else {
        fader->RestrictAds(false);
        WriteSwitch();
    }
}

void MenuConsent::Confirm(bool isYes) {
    // A late tap on a closed confirmation changes nothing; keeping the ads on just closes it.
    if (!IsShown(gdprOb2)) return;
    AutoFade* fader = AutoFade::inst.get();
    if (isYes && fader) {
        fader->RestrictAds(true);
        WriteSwitch();
    }
    SetShown(gdprOb2, false);
}
