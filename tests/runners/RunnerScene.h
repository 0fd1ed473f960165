// The part of the match scene the runner and input tests need, built by the scene's own
// builders: the camera with its (then switched-off) match controller, the five user runners, five
// passive opponents on their kick-off spots, the select circle and the input handler. There is
// no ball component: tests write the ball record.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ball/Ball.h"
#include "effects/SoundEffectsHelper.h"
#include "effects/SpecialEffectsHelper.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "input/PlayInput.h"
#include "match/GameManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/Records.h"
#include "runners/Enemy.h"
#include "runners/Player.h"
#include "teams/Competitions.h"
#include "scenes/LevelScene.h"
#include "teams/Teams.h"
#include "tests/support/FrameStepping.h"
#include "tests/support/LevelParts.h"

namespace fixture {

inline constexpr int kRunners = 5;

struct Options {
    int width = 540;
    int height = 960;
    uint64_t seed = 7;
    // Runs once the records are reset and before the scene is built, e.g. to choose ratings.
    std::function<void()> setUp;
};

class MatchScene {
public:
    explicit MatchScene(Options options = {})
        : platform(options.width, options.height), engine(platform), options_(options) {
        leveltest::ResetRecords(options.seed);
        leveltest::BuildFormations();
        if (options.setUp) options.setUp();
        engine.input.SetScreen(static_cast<float>(options.width), static_cast<float>(options.height), 160);
        engine.RegisterScene("fixture", [this](eng::Engine& e) { Build(e); });
        engine.LoadSceneNow("fixture");
        // Out of play, every runner on its start spot and its first move over. The controller has
        // set the camera's zoom; its clock, camera moves and HUD are not under test here.
        Frames(1);
        leveltest::SwitchOffController(*controller);
        // The kick-off glide it began is cut short, so the view stays on the whole pitch.
        engine.tweens.Stop(controller->gameObject());
        controller->gameObject().SetPosition(sceneView_);
        Phase(MatchPhase::Stop);
        Seconds(1.1f);
    }

    eng::HeadlessPlatform platform;
    eng::Engine engine;
    eng::Camera* camera = nullptr;
    GameManager* controller = nullptr;
    std::array<Player*, kRunners> players{};
    std::array<eng::GameObject*, kRunners> enemies{};
    eng::GameObject* circle = nullptr;
    PlayInput* input = nullptr;
    SoundEffectsHelper* sounds = nullptr;

    static inline const eng::AudioClip kHit{"hit", 8000, {0.1f}};
    static inline const eng::AudioClip kWhistle{"whistle", 8000, {0.1f}};
    static inline const eng::AudioClip kKick{"kick", 8000, {0.1f}};

    void Frames(int count) { testsupport::StepFrames(platform, engine, count); }
    void Seconds(float seconds) { Frames(testsupport::FramesIn(seconds)); }

    void Phase(MatchPhase phase) { controller->GameState(phase); }

    eng::GameObject& Runner(int slot) { return players[static_cast<size_t>(slot)]->gameObject(); }
    Player& Mate(int slot) { return *players[static_cast<size_t>(slot)]; }
    eng::GameObject& Opponent(int slot) { return *enemies[static_cast<size_t>(slot)]; }

    static void Place(eng::GameObject& runner, eng::Vec2 at) { runner.SetPosition(eng::Vec3(at)); }

    // Plays the ball's part of a frame: `slot` is the marked runner, near the ball.
    void Mark(int slot) {
        BallState& ball = BallRecord();
        for (int i = 0; i < kRunners; ++i) Mate(i).isClosestPlayer = i == slot;
        const eng::Vec3 at = Runner(slot).Position();
        ball.closestPlayerX = at.x;
        ball.closestPlayerY = at.y;
        ball.closestPlayerOrder = slot;
    }
    // The user runner `slot` holds the ball.
    void GiveBall(int slot) {
        Mark(slot);
        BallRecord().ballPlayer = &Runner(slot);
        BallRecord().ballPos = Runner(slot).Position().xy();
    }

    eng::Vec2 ScreenOf(eng::Vec2 world) const { return camera->WorldToScreen(world); }
    eng::Vec2 ScreenOf(const eng::GameObject& object) const { return ScreenOf(object.Position().xy()); }

    void Push(int finger, eng::PointerAction action, eng::Vec2 screen) { engine.input.Push({finger, action, screen}); }
    // A finger down and up again over two frames.
    void TapScreen(eng::Vec2 screen, int finger = 0) {
        Push(finger, eng::PointerAction::Down, screen);
        Frames(1);
        Push(finger, eng::PointerAction::Up, screen);
        Frames(1);
    }
    void TapWorld(eng::Vec2 world) { TapScreen(ScreenOf(world)); }
    void TapObject(const eng::GameObject& object) { TapScreen(ScreenOf(object)); }

    // A sound player carrying three short clips, so that tests can count what was played.
    void AddSounds() {
        auto& object = engine.CreateObject("SoundEffects");
        sounds = &object.AddComponent<SoundEffectsHelper>();
        sounds->hitSound = &kHit;
        sounds->whistleSound = &kWhistle;
        sounds->kickSound = &kKick;
        Frames(1);
    }
    int Played(std::string_view clip) { return platform.Audio().CountOneShots(clip); }

private:
    void Build(eng::Engine& e) {
        controller = &tryvaro::level::BuildCamera(e);
        camera = controller->gameObject().GetComponent<eng::Camera>();
        sceneView_ = controller->gameObject().Position();
        e.CreateObject("Effects").AddComponent<SpecialEffectsHelper>();
        tryvaro::level::BuildTeams(e);
        const auto users = e.FindObjectsWithTag("teamPlayer");
        const auto opponents = e.FindObjectsWithTag("teamEnemy");
        for (size_t i = 0; i < kRunners; ++i) {
            players[i] = users[i]->GetComponent<Player>();
            players[i]->playerOrder = static_cast<int32_t>(i);
            auto* enemy = opponents[i]->GetComponent<Enemy>();
            enemy->enemyOrder = static_cast<int32_t>(i);
            enemy->SetEnabled(false);  // a passive opponent: only its body, marker and slot count here
            // Out of the user runners' way, where the user's kick-off finds them.
            opponents[i]->localPosition = eng::Vec3(BallRecord().kickEnemyPos[i]);
            enemies[i] = opponents[i];
        }
        input = &tryvaro::level::BuildInput(e);
        circle = input->selectCircle.get();
    }

    Options options_;
    eng::Vec3 sceneView_;  // where the scene puts the camera
};

}  // namespace fixture
