#include "engine/Routine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <string>

#include "engine/Log.h"

namespace eng {

namespace {

// Size-class free lists for coroutine frames; frames are reused, never returned to the heap.
constexpr std::size_t kClassBytes = 128;
constexpr std::size_t kClasses = 32;  // frames up to 4 KiB are pooled
// The link overlays the first bytes of a dead frame, so a free list needs no storage of its own.
struct FreeFrame {
    FreeFrame* next;
};
std::array<FreeFrame*, kClasses> freeFrames{};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the sanitizer then sees a frame used after its routine ended
#else
constexpr bool kPooled = true;
#endif

// New frames are cut from one block taken before play, big enough for every routine a whole
// competition has alive at once many times over, so that the first match of a run allocates no
// more than the tenth; its pages cost memory only once a frame is cut from them.
constexpr std::size_t kArenaBytes = 256 * 1024;
struct Arena {
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};
Arena arena;

void ReserveFrames() {
    if (!kPooled || arena.next) return;
    arena.next = static_cast<std::byte*>(::operator new(kArenaBytes));
    arena.end = arena.next + kArenaBytes;
}

void* NewFrame(std::size_t bytes) {
    if (static_cast<std::size_t>(arena.end - arena.next) < bytes) return ::operator new(bytes);
    void* frame = arena.next;
    arena.next += bytes;
    return frame;
}

// Sizes 1 to 128 give class 0, 129 gives 1 and 4096 gives 31. A result of kClasses or more sends
// the frame to the heap.
std::size_t ClassOf(std::size_t size) { return kPooled ? (size + kClassBytes - 1) / kClassBytes - 1 : kClasses; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClasses) return ::operator new(size);
    if (FreeFrame* frame = freeFrames[cls]) {
        freeFrames[cls] = frame->next;
        return frame;
    }
    return NewFrame((cls + 1) * kClassBytes);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* free = static_cast<FreeFrame*>(frame);
    free->next = freeFrames[cls];
    freeFrames[cls] = free;
}

// Returning from here takes the coroutine to its final suspend point, where Resume finds it done
// and destroys it; the exception goes no further.
void Routine::promise_type::unhandled_exception() {
    Log::Error("A timed sequence stopped on an exception");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routines::Routines() {
    entries_.reserve(kRoutinesRoom);
    ReserveFrames();
}

Routines::~Routines() {
    for (auto& entry : entries_)
        if (entry.handle) entry.handle.destroy();
}

// Ids begin at 1, leaving 0 for an empty routine. The returned id may belong to a routine that has
// already finished, as its first stretch runs inside this call.
RoutineId Routines::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    const RoutineId id = nextId_++;
    entries_.push_back({id, handle, owner, false, false});
    Resume(entries_.size() - 1);
    return id;
}

// Calls nest when a routine starts or wakes another, so the previous current_ and running_ are
// saved and put back.
void Routines::Resume(size_t index) {
    Routines* previous = current_;
    current_ = this;
    const RoutineId previousRunning = running_;
    Entry& entry = entries_[index];
    running_ = entry.id;
    entry.resuming = true;
    Routine::Handle handle = entry.handle;
    // Cleared before resuming, so that WakeTween called from inside the routine cannot match its
    // old wait and resume it while it runs.
    handle.promise().wait = {};
    handle.resume();
    running_ = previousRunning;
    current_ = previous;
    // The entry may have moved if the routine started others; find it again by its handle.
    for (auto& e : entries_) {
        if (e.handle != handle) continue;
        e.resuming = false;
        if (handle.done() || e.stopRequested) {
            handle.destroy();
            e.handle = {};
            needsCompact_ = true;
        }
        break;
    }
}

void Routines::Stop(RoutineId id) {
    for (auto& entry : entries_) {
        if (entry.id != id || !entry.handle) continue;
        // A coroutine may not be destroyed while it is executing, so a routine that stops itself
        // is just marked here.
        if (entry.resuming) {
            entry.stopRequested = true;  // destroyed once it suspends
        } else {
            entry.handle.destroy();
            entry.handle = {};
            needsCompact_ = true;
        }
    }
}

void Routines::StopAll(const Component* owner) {
    for (auto& entry : entries_)
        if (entry.owner == owner && entry.handle) Stop(entry.id);
}

bool Routines::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && e.handle && !e.stopRequested; });
}

int Routines::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return e.handle && !e.stopRequested; }));
}

void Routines::Tick(double now, long frame) {
    now_ = now;
    frame_ = frame;
    // Routines started during this pass wait for the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].handle || entries_[i].stopRequested) continue;
        const RoutineWait& wait = entries_[i].handle.promise().wait;
        // The small tolerance absorbs rounding in the summed time: a wait until 1.5 is over at
        // 1.4999995. A NextFrame wait begun in frame 10 ends in frame 11.
        const bool due = (wait.kind == RoutineWait::Kind::Seconds && now + 1e-6 >= wait.until) ||
                         (wait.kind == RoutineWait::Kind::NextFrame && frame > wait.afterFrame) ||
                         wait.kind == RoutineWait::Kind::None;
        if (due) Resume(i);
    }
    Compact();
}

void Routines::WakeTween(uint32_t tweenId) {
    // The size is read anew on each turn because a resumed routine may add entries.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].handle || entries_[i].stopRequested) continue;
        const RoutineWait& wait = entries_[i].handle.promise().wait;
        if (wait.kind == RoutineWait::Kind::Tween && wait.tweenId == tweenId) Resume(i);
    }
}

void Routines::Compact() {
    // Erasing shifts indices that a pass further up the stack may still be using, so it waits
    // until no routine runs.
    if (!needsCompact_ || running_ != 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
    needsCompact_ = false;
}

}  // namespace eng
