#include "tutorial/FingerHints.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& finger, bool shown) {
    if (finger) finger->SetActive(shown);
}

}  // namespace

void FingerHints::HideAll() {
    for (const auto* finger : {&finger1, &finger2, &finger3}) Show(*finger, false);
}

void FingerHints::ShowPassHint(Lesson lesson) {
    if (lesson == Lesson::OuterPass) Show(finger2, true);
    if (lesson == Lesson::Pass) Show(finger1, true);
}

void FingerHints::HidePassHints() {
    Show(finger1, false);
    Show(finger2, false);
}

void FingerHints::ShowKickHint(bool shown) { Show(finger3, shown); }
