// A headless engine for one test, and a component whose hooks a test fills in and whose calls it journals.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/FrameStepping.h"

namespace enginetest {

using Journal = std::vector<std::string>;

// Writes "label:Hook" for every hook the engine calls, then runs the test's handler if one is set.
class Probe : public eng::Component {
public:
    using Handler = std::function<void(Probe&)>;
    using ContactHandler = std::function<void(Probe&, const eng::Contact&)>;

    std::string label = "probe";
    Journal* journal = nullptr;
    Handler onAwake, onStart, onFixedUpdate, onUpdate, onGui, onEnable, onDestroy;
    ContactHandler onContact;  // any of the four contact hooks
    std::vector<std::string> contacts;  // "TriggerEnter other/tag", in arrival order

    void Awake() override { Call("Awake", onAwake); }
    void Start() override { Call("Start", onStart); }
    void FixedUpdate() override { Call("FixedUpdate", onFixedUpdate); }
    void Update() override { Call("Update", onUpdate); }
    void OnGUI() override { Call("OnGUI", onGui); }
    void OnEnable() override { Call("OnEnable", onEnable); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Call("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnScreenResize() override { Note("OnScreenResize"); }
    void OnTriggerEnter(const eng::Contact& c) override { Touch("TriggerEnter", c); }
    void OnTriggerExit(const eng::Contact& c) override { Touch("TriggerExit", c); }
    void OnCollisionEnter(const eng::Contact& c) override { Touch("CollisionEnter", c); }
    void OnCollisionExit(const eng::Contact& c) override { Touch("CollisionExit", c); }

    void Note(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what);
    }

private:
    void Call(const char* hook, const Handler& handler) {
        Note(hook);
        if (handler) handler(*this);
    }
    void Touch(const char* kind, const eng::Contact& contact) {
        contacts.push_back(std::string(kind) + " " + contact.Name() + "/" + contact.Tag());
        Note(kind);
        if (onContact) onContact(*this, contact);
    }
};

class EngineTest : public testing::Test {
protected:
    EngineTest() { eng::Log::Clear(); }

    // Runs whole frames as the app does: the backend's events, then one fixed-length frame.
    void Frames(int count) {
        testsupport::StepFrames(platform, engine, count);
    }
    void Seconds(double seconds) { Frames(testsupport::FramesIn(seconds)); }
    Probe& AddProbe(eng::GameObject& object, std::string label, Journal* notes = nullptr) {
        Probe& probe = object.AddComponent<Probe>();
        probe.label = std::move(label);
        probe.journal = notes;
        return probe;
    }

    Journal journal;  // outlives the engine, whose objects still write to it as they go
    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
};

}  // namespace enginetest
