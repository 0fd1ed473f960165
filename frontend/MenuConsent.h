// The targeted-ads consent of the menu: the question asked once a run, the confirmation of
// switching targeted ads off, and the switch on the shared panel that says which way they are.
// Part of the menu component, which it runs its delayed question on; the menu scene hands it
// the two pop-ups and the switch's label.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/UiText.h"
#include "frontend/MenuNavigation.h"

class MenuConsent {
public:
    static constexpr float kConsentDelaySeconds = 0.75f;  // from leaving the tutorial offer to the question

    MenuConsent(eng::Component& menu, MenuNavigation& nav) : menu_(menu), nav_(nav) {}

    // Set by the scene: the question, the confirmation, and the switch's label.
    eng::Ref<eng::GameObject> gdprOb, gdprOb2;
    eng::Ref<eng::UiText> gdprText;

    // The question has not been answered yet this run.
    static bool IsOpen();
    // The question, as the only pop-up in view.
    void ShowPopUp();
    // The question, a moment from now, unless it has been answered by then.
    void AskSoon();
    void WriteSwitch();
    // Accept on the question. No click sound.
    void Accept();
    // The switch: back on at once, or off after the confirmation. No click sound.
    void PressSwitch();
    // On the confirmation: switch targeted ads off (isYes) or keep them. No click sound.
    void Confirm(bool isYes);

private:
    eng::Routine AskAfterDelay();

    eng::Component& menu_;
    MenuNavigation& nav_;
};
