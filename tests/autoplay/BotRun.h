// A whole headless run as the app makes it: the records reset, the random source seeded, the
// run's persistent objects (and, if asked, the bot, with its menu plan if given) made, and the
// first scene (the match scene unless told otherwise) loaded.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "autoplay/Bot.h"
#include "autoplay/MenuPlan.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/GameManager.h"
#include "match/MatchStats.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "tests/support/HeadlessRun.h"

namespace bottest {

// About three minutes of game time: far more than any half takes.
constexpr int kHalfFrameCap = testsupport::FramesIn(200);

class BotRun : public testsupport::HeadlessRun {
public:
    struct Options {
        uint64_t seed = 1;
        bool bot = true;
        std::optional<MenuPlan> plan;
        const char* scene = "level";
    };

    explicit BotRun(Options options) {
        tryvaro::ResetRecords();
        eng::Log::Clear();
        eng::Random::Shared().Seed(options.seed);
        tryvaro::RegisterScenes(engine);
        tryvaro::StartRun(engine, {});
        if (options.bot && options.plan)
            bot = &Bot::Attach(engine, options.seed, std::move(*options.plan));
        else if (options.bot)
            bot = &Bot::Attach(engine, options.seed);
        engine.LoadSceneNow(options.scene);
    }

    // One frame, counted.
    void Frame() {
        HeadlessRun::Frame();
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

    eng::Ref<Bot> bot;
    int frames = 0;
};

}  // namespace bottest
