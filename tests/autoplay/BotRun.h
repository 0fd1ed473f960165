// A whole headless run as the app makes it: the records reset, the random source seeded, the
// run's persistent objects (and, if asked, the bot) made, and the match scene loaded.
#pragma once

#include <cstdint>
#include <string_view>

#include "autoplay/Bot.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/GameManager.h"
#include "match/MatchStats.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"

namespace bottest {

// About three minutes of game time: far more than any half takes.
constexpr int kHalfFrameCap = 60 * 200;

class BotRun {
public:
    struct Options {
        uint64_t seed = 1;
        bool bot = true;
    };

    explicit BotRun(Options options) {
        tryvaro::ResetRecords();
        eng::Log::Clear();
        eng::Random::Shared().Seed(options.seed);
        tryvaro::RegisterScenes(engine);
        tryvaro::StartRun(engine, {});
        if (options.bot) Bot::Attach(engine, options.seed);
        engine.LoadSceneNow("level");
    }

    void Frame() {
        platform.PumpEvents(engine);
        engine.Step(eng::HeadlessPlatform::kFrameSeconds);
        ++frames;
    }
    // Plays until the moment of play ("halftime", "fulltime") or the frame cap; true if reached.
    bool PlayUntil(std::string_view event, int cap = kHalfFrameCap) {
        while (frames < cap) {
            Frame();
            if (tryvaro::ReachedEvent(event)) return true;
        }
        return false;
    }

    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
    int frames = 0;
};

}  // namespace bottest
