// The pointing fingers of the tutorial scene, shown by TutPlayer: one under the support runner
// for the first pass, one under the outer runner for the second, and one between the kicker and
// the posts. The scene places them and hands them over; all start hidden.
#pragma once

#include "engine/Object.h"
#include "tutorial/LessonScript.h"

class FingerHints {
public:
    eng::Ref<eng::GameObject> finger1;  // the first pass
    eng::Ref<eng::GameObject> finger2;  // the pass to the outer runner
    eng::Ref<eng::GameObject> finger3;  // the kick

    void HideAll();
    // The finger of a passing lesson, shown as the lesson starts.
    void ShowPassHint(Lesson lesson);
    // The pass has gone: its finger has done its work.
    void HidePassHints();
    void ShowKickHint(bool shown);
};
