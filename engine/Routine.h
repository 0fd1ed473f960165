// Timed sequences written as C++20 coroutines: a component starts one, it awaits seconds, the
// next frame or a tween, and it stops when its owner goes.
#pragma once

#include "engine/Coroutine.h"
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Component;

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, Tween };
    Kind kind = Kind::None;
    double until = 0;      // Seconds: game time at which to resume
    long afterFrame = 0;   // NextFrame: resume on a later frame than this
    uint32_t tweenId = 0;  // Tween: resume when this tween completes
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from a pool so that starting routines in play does not touch the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

using RoutineId = uint32_t;

// Runs the routines of every component; resumes them between frames.
class Routines {
public:
    // Routines alive at once in a busy scene, with room to spare.
    static constexpr std::size_t kRoutinesRoom = 128;

    // Also takes the memory that routine frames are cut from, once for the program, before
    // anything plays.
    Routines();
    ~Routines();

    // Runs the routine at once up to its first wait, as a timed sequence starts in the frame that asks.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    int Count() const;

    // The frame's clock, set at the start of every frame so waits begun in it count from it.
    void SetClock(double now, long frame) {
        now_ = now;
        frame_ = frame;
    }
    // Resumes every routine whose wait for seconds or the next frame is over.
    void Tick(double now, long frame);
    // Resumes the routines that wait for this tween.
    void WakeTween(uint32_t tweenId);

    // The time and frame the awaiters read while a routine runs.
    static double Now() { return current_ ? current_->now_ : 0; }
    static long Frame() { return current_ ? current_->frame_ : 0; }

private:
    struct Entry {
        RoutineId id = 0;
        Routine::Handle handle;
        Component* owner = nullptr;
        bool stopRequested = false;
        bool resuming = false;  // on the stack now, perhaps under a routine it started
    };
    void Resume(std::size_t index);
    void Compact();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    RoutineId running_ = 0;
    double now_ = 0;
    long frame_ = 0;
    bool needsCompact_ = false;
    static inline Routines* current_ = nullptr;
};

// Awaitables.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Kind::Seconds, Routines::Now() + seconds, 0, 0};
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Kind::NextFrame, 0, Routines::Frame(), 0};
    }
    void await_resume() const noexcept {}
};

}  // namespace eng
