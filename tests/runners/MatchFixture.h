// A small match scene for the runner and input tests: a camera that shows the whole pitch, the
// match controller, five user runners and five passive opponents with their tap markers, the
// select circle and the input handler. There is no ball component: tests write the ball record.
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
#include "runners/Enemy.h"
#include "runners/Player.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"

namespace fixture {

inline constexpr float kRunnerScale = 0.2f;
inline constexpr float kBodyRadius = 0.36f;
inline constexpr float kMarkerRadius = 0.95f;
inline constexpr float kViewWidth = 19.25f;  // the match camera shows this many units across
inline constexpr int kRunners = 5;

// The formation lists as the ball builds them for a ball on the halfway line.
inline void FillFormations(BallState& ball) {
    const float w = 16.5f;
    const std::array<float, 5> wide{-2, -1, 0, 1, 2};
    const std::array<float, 5> narrow{-2, -0.75f, 0, 0.75f, 2};
    ball.pitchWidth = w;
    ball.startPlayerPos.clear();
    ball.startEnemyPos.clear();
    ball.tryEnemyPos.clear();
    ball.tryPlayerPos.clear();
    ball.kickEnemyPos.clear();
    ball.kickPlayerPos.clear();
    const std::array<float, 5> tryEnemyY{11.3f, 11.5f, 11, 11, 11.2f};
    const std::array<float, 5> kickPlayerY{-11, -11.2f, -11, -11.1f, -11.3f};
    for (int i = 0; i < kRunners; ++i) {
        const float x = w * wide[i] / 6;
        const float xn = w * narrow[i] / 6;
        const bool deep = i % 2 == 0;
        ball.startPlayerPos.push_back({x, deep ? -8.f : -4.f});
        ball.startEnemyPos.push_back({x, i == 2 ? 0.f : 1.f});
        ball.tryEnemyPos.push_back({xn, tryEnemyY[i]});
        ball.tryPlayerPos.push_back({xn, i == 2 ? 0.f : -1.f});
        ball.kickEnemyPos.push_back({x, deep ? 8.f : 4.f});
        ball.kickPlayerPos.push_back({xn, kickPlayerY[i]});
    }
}

// Every run-long record back to its launch value, and a known random sequence.
inline void ResetRecords(uint64_t seed) {
    GameManager::matchState = MatchState{};
    Ball::ballState = BallState{};
    PlayInput::inputState = InputState{};
    Teams::teamSelection = TeamSelection{};
    Competitions::competitionState = CompetitionState{};
    SoundEffectsHelper::ResetRecord();
    SpecialEffectsHelper::ResetRecord();
    eng::Random::Shared().Seed(seed);
    eng::Log::Clear();
}

struct Options {
    int width = 540;
    int height = 960;
    uint64_t seed = 7;
    bool withInput = true;
    // Runs once the records are reset and before the scene is built, e.g. to choose ratings.
    std::function<void()> setUp;
};

class MatchScene {
public:
    explicit MatchScene(Options options = {})
        : platform(options.width, options.height), engine(platform), options_(options) {
        ResetRecords(options.seed);
        FillFormations(Ball::ballState);
        if (options.setUp) options.setUp();
        engine.input.SetScreen(static_cast<float>(options.width), static_cast<float>(options.height), 160);
        engine.RegisterScene("fixture", [this](eng::Engine& e) { Build(e); });
        engine.LoadSceneNow("fixture");
        // Out of play, every runner on its start spot and its first move over.
        Frames(1);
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

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform.PumpEvents(engine);
            engine.Step(eng::HeadlessPlatform::kFrameSeconds);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / eng::HeadlessPlatform::kFrameSeconds + 0.5f)); }

    void Phase(MatchPhase phase) { controller->GameState(phase); }

    eng::GameObject& Runner(int slot) { return players[static_cast<size_t>(slot)]->gameObject(); }
    Player& Mate(int slot) { return *players[static_cast<size_t>(slot)]; }
    eng::GameObject& Opponent(int slot) { return *enemies[static_cast<size_t>(slot)]; }

    static void Place(eng::GameObject& runner, eng::Vec2 at) { runner.SetPosition(eng::Vec3(at)); }

    // Plays the ball's part of a frame: `slot` is the marked runner, near the ball.
    void Mark(int slot) {
        BallState& ball = Ball::ballState;
        for (int i = 0; i < kRunners; ++i) Mate(i).isClosestPlayer = i == slot;
        const eng::Vec3 at = Runner(slot).Position();
        ball.closestPlayerX = at.x;
        ball.closestPlayerY = at.y;
        ball.closestPlayerOrder = slot;
    }
    // The user runner `slot` holds the ball.
    void GiveBall(int slot) {
        Mark(slot);
        Ball::ballState.ballPlayer = &Runner(slot);
        Ball::ballState.ballPos = Runner(slot).Position().xy();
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
        auto& view = e.CreateObject("Main Camera", "MainCamera");
        view.localPosition = {0, 0, -20};
        camera = &view.AddComponent<eng::Camera>();
        const float aspect = static_cast<float>(options_.width) / static_cast<float>(options_.height);
        camera->orthographicSize = kViewWidth / (aspect * 2);

        controller = &e.CreateObject("Match").AddComponent<GameManager>();
        e.CreateObject("Effects").AddComponent<SpecialEffectsHelper>();

        for (int i = 0; i < kRunners; ++i) {
            const eng::Vec2 spot = Ball::ballState.startPlayerPos[static_cast<size_t>(i)];
            auto& runner = BuildRunner(e, "player" + std::to_string(i), "teamPlayer", PlayInput::kPlayerMarker, spot,
                                       false);
            players[static_cast<size_t>(i)] = &runner.AddComponent<Player>();
            players[static_cast<size_t>(i)]->playerOrder = i;
        }
        for (int i = 0; i < kRunners; ++i) {
            const eng::Vec2 spot = Ball::ballState.kickEnemyPos[static_cast<size_t>(i)];
            auto& runner = BuildRunner(e, "enemy" + std::to_string(i), "teamEnemy", PlayInput::kEnemyMarker, spot,
                                       true);
            auto& enemy = runner.AddComponent<Enemy>();
            enemy.enemyOrder = i;
            enemy.SetEnabled(false);  // a passive opponent: only its body, marker and slot count here
            enemies[static_cast<size_t>(i)] = &runner;
        }

        circle = &e.CreateObject("SelectCircle");
        circle->AddComponent<eng::ShapeRenderer>().Add({.kind = eng::ShapeKind::Ring, .color = {1, 0, 0, 1}});
        if (options_.withInput) {
            input = &e.CreateObject("PlayInput").AddComponent<PlayInput>();
            input->selectCircle = circle;
        }
    }

    static eng::GameObject& BuildRunner(eng::Engine& e, const std::string& name, const std::string& tag,
                                        const char* marker, eng::Vec2 at, bool triggerBody) {
        auto& runner = e.CreateObject(name, tag);
        runner.localPosition = eng::Vec3(at);
        runner.localScale = {kRunnerScale, kRunnerScale, kRunnerScale};
        runner.AddComponent<eng::RigidBody>();
        auto& body = runner.AddComponent<eng::CircleCollider>();
        body.radius = kBodyRadius / kRunnerScale;
        body.isTrigger = triggerBody;
        runner.AddComponent<eng::ShapeRenderer>();
        runner.AddComponent<eng::Animator>();
        for (const char* hand : {"hand1", "hand2"}) e.CreateObject(hand, "hand", &runner).AddComponent<eng::ShapeRenderer>();
        auto& tapMarker = e.CreateObject(marker, "marker", &runner);
        auto& area = tapMarker.AddComponent<eng::CircleCollider>();
        area.radius = kMarkerRadius / kRunnerScale;
        area.pickOnly = true;
        return runner;
    }

    Options options_;
};

}  // namespace fixture
