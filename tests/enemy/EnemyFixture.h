// A small match for the opponent tests: the match controller, the effect players, opponents built
// as the match scene builds them, and user runners that are passive bodies unless a test gives
// them their component. There is no ball component: tests (or BallStandIn) write the ball record.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ball/Ball.h"
#include "effects/SoundEffectsHelper.h"
#include "effects/SpecialEffectsHelper.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "input/PlayInput.h"
#include "match/BreakScreens.h"
#include "match/GameManager.h"
#include "match/MatchHud.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/Records.h"
#include "runners/Enemy.h"
#include "runners/Player.h"
#include "scenes/RunnerArt.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"
#include "tests/support/FrameStepping.h"
#include "tests/support/LevelParts.h"

namespace enemytest {

inline constexpr int kRunners = 5;

inline void ResetRecords(uint64_t seed) {
    leveltest::ResetRecords(seed);
    leveltest::BuildFormations();
}

class EnemyTest : public testing::Test {
protected:
    static inline const eng::AudioClip kHit{"hit", 8000, {0.1f}};

    explicit EnemyTest(uint64_t seed = 11) { ResetRecords(seed); }
    ~EnemyTest() override { ResetRecords(1); }

    // The controller, the effect players and `opponents` opponents on their kick-off spots, with
    // no phase set; the user runners come from AddUserRunner.
    void Build(int opponents = kRunners) {
        auto& match = engine.CreateObject("Match");
        controller = &match.AddComponent<GameManager>();
        match.AddComponent<MatchHud>();
        match.AddComponent<BreakScreens>();
        engine.CreateObject("Effects").AddComponent<SpecialEffectsHelper>();
        sounds = &engine.CreateObject("SoundEffects").AddComponent<SoundEffectsHelper>();
        sounds->hitSound = &kHit;
        for (int i = 0; i < opponents; ++i) {
            const eng::Vec2 spot = BallRecord().startEnemyPos[static_cast<size_t>(i)];
            auto& runner = tryvaro::BuildRunner(engine, {"enemy" + std::to_string(i), "teamEnemy", "hitObEn", -1, true},
                                                spot);
            runner.AddComponent<eng::Animator>();
            auto& enemy = runner.AddComponent<Enemy>();
            enemy.enemyOrder = i;
            enemies.push_back(&enemy);
        }
        Frames(1);  // wakes everything; too short for a physics step
        // The controller opened with the opponent's kick-off; each test chooses its own phase.
        Phase(MatchPhase::Stop);
    }

    // A user runner; passive (a body with an animator) unless `withPlayer`.
    eng::GameObject& AddUserRunner(eng::Vec2 at, bool withPlayer = false) {
        const int order = static_cast<int>(users.size());
        auto& runner = tryvaro::BuildRunner(engine, {"player" + std::to_string(order), "teamPlayer", "hitOb", 1, false},
                                            at);
        runner.AddComponent<eng::Animator>();
        if (withPlayer) runner.AddComponent<Player>().playerOrder = order;
        users.push_back(&runner);
        BallRecord().gamePlayers.push_back(&runner);
        return runner;
    }

    // Five passive user runners on their kick-off spots, as the ball's list of them expects.
    void AddUserTeam() {
        for (const eng::Vec2 spot : std::vector<eng::Vec2>(BallRecord().startPlayerPos)) AddUserRunner(spot);
    }

    void Frames(int count) { testsupport::StepFrames(platform, engine, count); }
    void Seconds(float seconds) { Frames(testsupport::FramesIn(seconds)); }

    void Phase(MatchPhase phase) { controller->GameState(phase); }

    Enemy& Opp(int slot) { return *enemies.at(static_cast<size_t>(slot)); }
    eng::GameObject& OppObject(int slot) { return Opp(slot).gameObject(); }
    static void Place(eng::GameObject& runner, eng::Vec2 at) { runner.SetPosition(eng::Vec3(at)); }
    static eng::Vec2 At(const eng::GameObject& runner) { return runner.Position().xy(); }

    // Plays the ball's election: opponent `slot` is the closest of its side.
    void MarkOpponent(int slot) {
        BallState& ball = BallRecord();
        for (size_t i = 0; i < enemies.size(); ++i) enemies[i]->isClosestEnemy = static_cast<int>(i) == slot;
        const eng::Vec2 at = At(OppObject(slot));
        ball.closestEnemyX = at.x;
        ball.closestEnemyY = at.y;
        ball.closestEnemyOrder = slot;
    }
    // The user runner `runner` is the closest of its side.
    static void MarkUser(const eng::GameObject& runner) {
        BallRecord().closestPlayerX = runner.Position().x;
        BallRecord().closestPlayerY = runner.Position().y;
    }
    // `carrier` holds the ball, which sits at its feet.
    static void GiveBall(eng::GameObject& carrier) {
        BallRecord().ballPlayer = &carrier;
        BallRecord().ballPos = carrier.Position().xy();
    }

    // A contact as the engine reports it to the opponent `slot`.
    void Touch(int slot, eng::GameObject& other) {
        auto* own = OppObject(slot).GetComponent<eng::CircleCollider>();
        auto* theirs = other.GetComponent<eng::CircleCollider>();
        ASSERT_TRUE(own && theirs);
        Opp(slot).OnTriggerEnter(eng::Contact{other, *theirs, *own});
    }

    // Dust clouds still in the air.
    int Clouds() const {
        int count = 0;
        for (const eng::GameObject* object : engine.FindObjectsWithTag("Untagged"))
            count += object->name == "CloudEffect";
        return count;
    }
    int HitSounds() { return platform.Audio().CountOneShots("hit"); }

    MatchState& match = Match();
    BallState& ball = BallRecord();
    InputState& input = Inputs();

    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
    GameManager* controller = nullptr;
    SoundEffectsHelper* sounds = nullptr;
    std::vector<Enemy*> enemies;
    std::vector<eng::GameObject*> users;
};

}  // namespace enemytest
