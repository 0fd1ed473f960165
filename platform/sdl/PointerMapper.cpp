/*
 * Touches, mouse buttons and keys all end up in Press, Move and Release, which keep one list of
 * held pointers and queue the matching events. A source and key pair names a press until its
 * release. Positions are flipped to engine coordinates as they are stored, so SetScreen has to
 * come before the input it applies to. The caller reads Events and then calls ClearEvents, which
 * also counts down the ids that are resting.
 */
#include "platform/sdl/PointerMapper.h"

#include <algorithm>

namespace plat {

using eng::PointerAction;
using eng::Vec2;

void PointerMapper::FingerDown(int64_t finger, Vec2 pixel) { Press(Source::Finger, finger, pixel); }

void PointerMapper::FingerMove(int64_t finger, Vec2 pixel) {
    if (Held* held = Find(Source::Finger, finger)) Move(*held, pixel);
}

void PointerMapper::FingerUp(int64_t finger, Vec2 pixel) {
    // Release reports the last stored position, so a lift at a new place queues a Move first.
    if (Held* held = Find(Source::Finger, finger)) Move(*held, pixel);
    Release(Source::Finger, finger, PointerAction::Up);
}

void PointerMapper::LeftButton(bool down, Vec2 pixel) {
    if (!down) {
        MouseMove(pixel);
        // The second finger lifts before the first, as it can only be pressed while the left
        // button is held. Either Release does nothing if its press was never taken.
        Release(Source::MouseSecond, 0, PointerAction::Up);
        Release(Source::Mouse, 0, PointerAction::Up);
        return;
    }
    // Only the press is checked: a mouse already held when a finger lands stays down until its own
    // release.
    if (!AnyFinger()) Press(Source::Mouse, 0, pixel);
}

void PointerMapper::RightButton(bool down, Vec2 pixel) {
    if (!down) {
        Release(Source::MouseSecond, 0, PointerAction::Up);
        return;
    }
    if (Find(Source::Mouse, 0)) Press(Source::MouseSecond, 0, pixel);
}

void PointerMapper::MouseMove(Vec2 pixel) {
    for (const Source source : {Source::Mouse, Source::MouseSecond})
        if (Held* held = Find(source, 0)) Move(*held, pixel);
}

std::vector<Vec2> PointerMapper::KeySpots(PointerKey key) const {
    const float w = screen_.x, h = screen_.y;
    switch (key) {
    case PointerKey::HoldLeft: return {{w / 8, h * 7 / 8}};
    case PointerKey::HoldRight: return {{w * 7 / 8, h * 7 / 8}};
    case PointerKey::TapCentre: return {{w / 2, h / 2}};
    case PointerKey::TwoFingers: return {{w / 4, h / 2}, {w * 3 / 4, h / 2}};
    // On a 540 by 960 screen this is (121.5, 136).
    case PointerKey::Back: return {{w * 1.35f / 6, h * 0.85f / 6}};  // the match's "BACK TO MENU"
    }
    return {};
}

bool PointerMapper::BackSpotInUse(const eng::DrawList& frame) const {
    const Vec2 spot = KeySpots(PointerKey::Back).front();
    return std::any_of(frame.screen.begin(), frame.screen.end(), [&](const eng::ScreenItem& item) {
        // Text brings its own rectangle; a shape's is worked out below from its centre and size,
        // and an invisible shape counts as nothing.
        eng::Rect area = item.text.rect;
        if (item.kind == eng::ScreenItem::Kind::Shape) {
            if (item.shape.color.a <= 0) return false;
            const Vec2 size = item.shape.size;
            area = {item.shape.center.x - size.x / 2, item.shape.center.y - size.y / 2, size.x, size.y};
        }
        // A full-screen fade or backdrop is nothing to press.
        const bool wholeScreen = area.width >= screen_.x && area.height >= screen_.y;
        return !wholeScreen && area.Contains(spot);
    });
}

void PointerMapper::Key(PointerKey key, bool down) {
    const std::vector<Vec2> spots = KeySpots(key);
    // Each spot is held under its own key: TwoFingers has the value 3, so its fingers are 24 and
    // 25, and the release finds them by the same numbers.
    for (int finger = 0; finger < static_cast<int>(spots.size()); ++finger) {
        if (down)
            Press(Source::Key, KeyFinger(key, finger), spots[size_t(finger)]);
        else
            Release(Source::Key, KeyFinger(key, finger), PointerAction::Up);
    }
}

void PointerMapper::CancelAll() {
    while (!held_.empty()) Release(held_.front().source, held_.front().key, PointerAction::Cancel);
}

void PointerMapper::ClearEvents() {
    events_.clear();
    // A count of 1 frees the id at this call; a count of 2 keeps it back for one more frame.
    for (Resting& resting : resting_) --resting.frames;
    std::erase_if(resting_, [](const Resting& r) { return r.frames <= 0; });
}

PointerMapper::Held* PointerMapper::Find(Source source, int64_t key) {
    const auto found =
        std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.source == source && h.key == key; });
    // The pointer leads into held_, so it holds only until the next press or release changes the
    // list.
    return found == held_.end() ? nullptr : &*found;
}

bool PointerMapper::AnyFinger() const {
    return std::any_of(held_.begin(), held_.end(), [](const Held& h) { return h.source == Source::Finger; });
}

int PointerMapper::FreeId() const {
    // With 0 and 2 held and 1 resting, the answer is 3.
    for (int id = 0;; ++id) {
        const bool held = std::any_of(held_.begin(), held_.end(), [id](const Held& h) { return h.id == id; });
        const bool rests = std::any_of(resting_.begin(), resting_.end(), [id](const Resting& r) { return r.id == id; });
        if (!held && !rests) return id;
    }
}

void PointerMapper::Press(Source source, int64_t key, Vec2 pixel) {
    if (Find(source, key)) return;  // key repeat, or a press SDL reported twice
    const Held held{source, key, FreeId(), ToEngine(pixel)};
    held_.push_back(held);
    events_.push_back({held.id, PointerAction::Down, held.position});
}

void PointerMapper::Move(Held& held, Vec2 pixel) {
    const Vec2 position = ToEngine(pixel);
    if (position == held.position) return;
    held.position = position;
    events_.push_back({held.id, PointerAction::Move, position});
}

void PointerMapper::Release(Source source, int64_t key, PointerAction action) {
    const Held* held = Find(source, key);
    if (!held) return;
    const int id = held->id;
    // events_ goes back only to the last ClearEvents, so a Down found here means the engine has
    // not yet taken this press.
    const bool pressedThisFrame = std::any_of(events_.begin(), events_.end(), [id](const eng::PointerEvent& e) {
        return e.id == id && e.action == PointerAction::Down;
    });
    resting_.push_back({id, pressedThisFrame ? 2 : 1});
    // The position is read through held, so this has to come before the erase.
    events_.push_back({id, action, held->position});
    held_.erase(held_.begin() + (held - held_.data()));
}

}  // namespace plat
