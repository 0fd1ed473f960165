/*
 * Replays queued pointer events onto the live touches once a frame, so that a press and its
 * release are seen in separate frames. BeginFrame retires finished touches, resets the rest, then
 * hands held-over events and new ones to Apply in that order. Apply changes the touch, or puts the
 * event back in deferred_ when it would hide an earlier change of the same finger.
 */
#include "engine/Input.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace eng {

namespace {
bool HasEventFor(const std::vector<PointerEvent>& events, int fingerId) {
    return std::any_of(events.begin(), events.end(), [fingerId](const PointerEvent& e) { return e.id == fingerId; });
}
bool IsReleased(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }
}  // namespace

Input::Input() {
    queue_.reserve(32);
    deferred_.reserve(32);
    frameEvents_.reserve(64);
    touches_.reserve(10);
}

void Input::Push(const PointerEvent& event) { queue_.push_back(event); }

void Input::SetScreen(float width, float height, float dpi) {
    screenWidth_ = width;
    screenHeight_ = height;
    dpi_ = dpi;
}

Touch* Input::Find(int fingerId) {
    for (auto& touch : touches_)
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

// The pointer leads into touches_, so it must not be kept past the next BeginFrame.
const Touch* Input::FindTouch(int fingerId) const {
    for (const auto& touch : touches_)
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

void Input::BeginFrame() {
    // A finished touch stays readable for one frame and goes before new events apply, which frees
    // its finger id for a new press.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // A release arriving in the same frame as its press waits one frame, so the game sees both.
    frameEvents_.assign(deferred_.begin(), deferred_.end());
    frameEvents_.insert(frameEvents_.end(), queue_.begin(), queue_.end());
    // Emptied before the loop because Apply fills deferred_ again for the next frame.
    deferred_.clear();
    queue_.clear();
    for (const auto& event : frameEvents_) Apply(event);
}

// Down, Up, Down from one finger in one frame spread over three: the first shows Began and defers
// the rest, the second shows Ended and defers the last Down, the third shows Began again.
void Input::Apply(const PointerEvent& event) {
    // A finger's events keep their order: those behind a deferred one wait with it.
    if (HasEventFor(deferred_, event.id)) {
        deferred_.push_back(event);
        return;
    }
    Touch* touch = Find(event.id);
    const bool released = touch && IsReleased(*touch);
    switch (event.action) {
    case PointerAction::Down:
        if (released) {
            deferred_.push_back(event);  // pressed again in the frame it was lifted: a new touch next frame
            return;
        }
        if (touch) {
            Log::Warning("Touch " + std::to_string(event.id) + " began twice; treated as a move");
            touch->deltaPosition = event.position - touch->position;
            touch->position = event.position;
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            return;
        }
        touches_.push_back({event.id, event.position, {}, TouchPhase::Began});
        return;
    case PointerAction::Move:
        if (!touch || released) {
            Log::Warning("Move for unknown touch " + std::to_string(event.id) + " ignored");
            return;
        }
        // Moves within a frame add up: from 10 to 13 and then 18 gives a delta of 8.
        touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
        touch->position = event.position;
        // A press that also moved in its first frame still reads as Began, or the game would miss
        // it.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        return;
    case PointerAction::Up:
    case PointerAction::Cancel:
        if (!touch || released) {
            Log::Warning("Release for unknown touch " + std::to_string(event.id) + " ignored");
            return;
        }
        if (touch->phase == TouchPhase::Began) {
            deferred_.push_back(event);
            return;
        }
        touch->deltaPosition = event.position - touch->position;
        touch->position = event.position;
        touch->phase = event.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        return;
    }
    Log::Warning("Touch event with unknown phase " + std::to_string(static_cast<int>(event.action)) +
                 " ignored");
}

}  // namespace eng
