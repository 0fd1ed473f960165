/*
 * Stands in for the audio device, pointer and browser: sounds and opened links go into lists that
 * can be queried, and touches come from a script. Gesture helpers break down into single events,
 * which Script files by frame. PumpEvents then hands the engine the events of the current frame
 * and advances the frame counter by one. Frame numbers therefore count pumps, not time.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>

#include "engine/Engine.h"

namespace eng {

namespace {
constexpr size_t kMaxRecordedSounds = 100000;  // a soak run must not grow without bound
constexpr size_t kSoundsRoom = 1024;  // more than a whole match plays, so that playing one allocates nothing
}

HeadlessAudio::HeadlessAudio() { oneShots_.reserve(kSoundsRoom); }

void HeadlessAudio::PlayOneShot(const AudioClip& clip, float gain) {
    // Past the cap new sounds are dropped without notice, so CountOneShots stops rising.
    if (oneShots_.size() < kMaxRecordedSounds) oneShots_.push_back({clip.name, gain});
}

int HeadlessAudio::StartLoop(const AudioClip& clip, float gain) {
    loops_.push_back({nextLoop_, clip.name, gain});
    // Each loop takes a new id, so stopping one already stopped removes nothing, even if the same
    // clip plays again.
    return nextLoop_++;
}

void HeadlessAudio::StopLoop(int loopId) {
    std::erase_if(loops_, [loopId](const Loop& l) { return l.id == loopId; });
}

void HeadlessAudio::SetLoopGain(int loopId, float gain) {
    for (auto& loop : loops_)
        if (loop.id == loopId) loop.gain = gain;
}

int HeadlessAudio::CountOneShots(std::string_view clip) const {
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [&](const Played& p) { return p.clip == clip; }));
}

std::vector<std::string> HeadlessAudio::PlayingLoops() const {
    std::vector<std::string> names;
    for (const auto& loop : loops_) names.push_back(loop.clip);
    return names;
}

HeadlessPlatform::HeadlessPlatform(int width, int height, float dpi) : width_(width), height_(height), dpi_(dpi) {
    script_.reserve(64);
}

// Kept in frame order (events of one frame in the order given), so each frame reads only its own.
void HeadlessPlatform::Script(int frame, PointerEvent event) {
    // The search starts at the first undelivered event, which keeps nextScripted_ valid. With
    // frames 3, 5, 5 pending, a new 5 goes last and a 4 goes after the 3.
    const auto at = std::upper_bound(script_.begin() + static_cast<std::ptrdiff_t>(nextScripted_), script_.end(),
                                     frame, [](int f, const Scripted& s) { return f < s.frame; });
    script_.insert(at, {frame, event});
}

void HeadlessPlatform::Tap(int frame, Vec2 position, int id) { Hold(frame, 1, position, id); }

void HeadlessPlatform::Hold(int frame, int frames, Vec2 position, int id) {
    Script(frame, {id, PointerAction::Down, position});
    // At least one frame separates press and release, even when frames is zero or negative.
    Script(frame + std::max(frames, 1), {id, PointerAction::Up, position});
}

void HeadlessPlatform::Slide(int frame, int frames, Vec2 from, Vec2 to, int id) {
    frames = std::max(frames, 1);
    Script(frame, {id, PointerAction::Down, from});
    // With frame 10 and frames 4, the press is at 10, moves at 11 to 14, the last exactly on `to`,
    // and the release at 15.
    for (int i = 1; i <= frames; ++i) Script(frame + i, {id, PointerAction::Move, Lerp(from, to, float(i) / frames)});
    Script(frame + frames + 1, {id, PointerAction::Up, to});
}

void HeadlessPlatform::TwoFingers(int frame, Vec2 a, Vec2 b, int frames) {
    Hold(frame, frames, a, 0);
    Hold(frame, frames, b, 1);
}

bool HeadlessPlatform::PumpEvents(Engine& engine) {
    engine.input.SetScreen(static_cast<float>(width_), static_cast<float>(height_), dpi_);
    while (nextScripted_ < script_.size() && script_[nextScripted_].frame < frame_) ++nextScripted_;
    // Events scripted for a frame already pumped were skipped above and never reach the engine.
    for (; nextScripted_ < script_.size() && script_[nextScripted_].frame == frame_; ++nextScripted_)
        engine.input.Push(script_[nextScripted_].event);
    ++frame_;
    return true;
}

bool HeadlessPlatform::OpenURL(std::string_view url) {
    // A refused link is not recorded.
    if (failUrls) return false;
    urls_.emplace_back(url);
    return true;
}

}  // namespace eng
