/*
 * Uses a lesson's enum value both as the index of its opening text and as the number to step on
 * from.
 */
#include "tutorial/LessonScript.h"

#include <cstddef>
#include <iterator>

namespace {

// By lesson, in the order of the enum.
constexpr const char* kOpenings[] = {
    "\n\nPRESS and HOLD\nthe RED BUTTONS\nto MOVE sideways.\n\nTry this now to run\nbetween the flags.",
    "\n\nWell done!\nNow try to pass before\ngetting tackled.\n\nTAP A PLAYER\nwho's behind you to pass.",
    "\n\nYou can also\nskip players out.\n\nTAP on the OUTER\nplayer, then score!",
    "\n\nLet's try to make a tackle.\n\nIf the dotted circle is RED,\nTAP ANYWHERE\nto attempt a tackle.\nTIMING is key here.",
    "\n\nLastly,\nlet's kick at goal.\n\nSWIPE BETWEEN\nTHE POSTS\nto kick.",
    "\n\nCongratulations!\nYou are ready.\n\nUse PRACTICE MODE\nto tune your skills\nbefore playing matches.",
};
// Finished is 5, so six texts are needed; this checks their count, not their order.
static_assert(std::size(kOpenings) == static_cast<size_t>(Lesson::Finished) + 1, "one opening text a lesson");

}  // namespace

const char* LessonScript::Opening(Lesson lesson) { return kOpenings[static_cast<size_t>(lesson)]; }

// Kick (4) gives Finished (5), and Finished gives itself, so the result stays within the table
// that Opening reads.
Lesson LessonScript::Next(Lesson lesson) {
    return lesson == Lesson::Finished ? lesson : static_cast<Lesson>(static_cast<int>(lesson) + 1);
}
