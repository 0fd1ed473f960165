// A soak test's hand: fingers landing, sliding, lifting and being cancelled at random all over
// (and just off) the screen, now and then with an event no screen should send. It sits on an
// object kept across scenes and draws from its own seeded source, so a storm can be replayed.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Random.h"

namespace eng {
class Engine;
}

class TouchStorm : public eng::Component {
public:
    static constexpr int kFingers = 4;
    static constexpr int kFirstId = 200;  // apart from the bot's fingers and a real screen's

    static TouchStorm& Attach(eng::Engine& engine, uint64_t seed);

    // Its touches go on while the game is held: they alone must find the way out of a pause.
    explicit TouchStorm(uint64_t seed) : random_(seed) { runsWhileHeld = true; }

    void Update() override;

    int32_t EventsSent() const { return eventsSent_; }

private:
    void OneEvent();
    void Send(int finger, eng::PointerAction action);

    eng::Random random_;
    std::array<bool, kFingers> down_{};
    int32_t eventsSent_ = 0;
};
