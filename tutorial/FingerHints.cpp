/*
 * Shows and hides the tutorial's three fingers, keeping no record of which are shown.
 */
#include "tutorial/FingerHints.h"

void FingerHints::HideAll() {
    for (const auto* finger : {&finger1, &finger2, &finger3}) eng::SetShown(*finger, false);
}

// Lessons other than the two passing ones show nothing, so StartLesson calls this without
// checking.
void FingerHints::ShowPassHint(Lesson lesson) {
    if (lesson == Lesson::OuterPass) eng::SetShown(finger2, true);
    if (lesson == Lesson::Pass) eng::SetShown(finger1, true);
}

void FingerHints::HidePassHints() {
    eng::SetShown(finger1, false);
    eng::SetShown(finger2, false);
}

void FingerHints::ShowKickHint(bool shown) { eng::SetShown(finger3, shown); }
