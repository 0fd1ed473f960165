// Base of every behaviour attached to an object: the engine calls its hooks in frame order.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Routine.h"

namespace eng {

class Collider;
class Engine;
class GameObject;

// A begun or ended contact as the receiving object sees it.
struct Contact {
    GameObject& other;
    Collider& otherCollider;
    Collider& ownCollider;
    const std::string& Tag() const;
    const std::string& Name() const;
};

class Component {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, started, and its object active in the scene.
    bool IsLive() const;

    // Set by components that serve outside the game's own time (a bot playing through touches, a
    // storm of them): their per-frame hook goes on while the engine holds the game.
    bool runsWhileHeld = false;

    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // The hooks called on every live component each frame; a component whose class leaves one
    // as it is comes off that hook's round after the first call.
    enum Hook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kOnGUI = 4 };

    // Hooks, in the order a frame calls them. An override of a per-frame hook does not call the
    // base one, which marks the hook as unused.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void FixedUpdate() { unusedHooks_ |= kFixedUpdate; }
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}
    virtual void Update() { unusedHooks_ |= kUpdate; }
    virtual void OnGUI() { unusedHooks_ |= kOnGUI; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The screen has changed size (a window resized, a phone turned) since the last frame: called
    // at the start of the frame, before its fixed steps, on every component that has started. A
    // component that lays itself out for the screen does it again here, so that whatever the
    // frame shows fits the screen it is drawn on; one yet to start lays out in Start.
    virtual void OnScreenResize() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    uint8_t unusedHooks_ = 0;
};

}  // namespace eng
