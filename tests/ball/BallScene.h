// The part of the match scene around the ball, built by the scene's own builders: the ball, five
// runners a side (their own play switched off), the posts, the two in-goal zones, a few
// spectators and the (switched-off) match controller.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "ball/Ball.h"
#include "ball/Boundaries.h"
#include "effects/SoundEffectsHelper.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "input/PlayInput.h"
#include "match/GameManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/MatchController.h"
#include "runners/Enemy.h"
#include "runners/Player.h"
#include "scenes/LevelScene.h"
#include "teams/Competitions.h"
#include "tests/support/FrameStepping.h"
#include "tests/support/LevelParts.h"

// Counts the trigger contacts its object begins, by the other object's tag, so that a test can
// tell "nothing scored" from "nothing touched".
class ContactLog : public eng::Component {
public:
    std::map<std::string, int> begun;
    void OnTriggerEnter(const eng::Contact& contact) override { ++begun[contact.Tag()]; }
};

class BallScene : public ::testing::Test {
protected:
    static constexpr size_t kRunners = 5;

    void SetUp() override {
        leveltest::ResetRecords(11);
        engine.RegisterScene("level", [this](eng::Engine& e) { BuildLevel(e); });
        engine.LoadSceneNow("level");
        Frames(1);  // the ball's set-up runs before the first frame
    }
    void TearDown() override { tryvaro::ResetRecords(); }

    void BuildLevel(eng::Engine& e) {
        // The controller only switches phases here; its clock, camera and HUD are not under test.
        leveltest::SwitchOffController(tryvaro::level::BuildCamera(e));
        if (!SoundEffectsHelper::Instance)
            e.CreateObject("SoundEffects").AddComponent<SoundEffectsHelper>().cheerSound = &cheer;
        tryvaro::level::BuildTeams(e);
        const auto userRunners = e.FindObjectsWithTag("teamPlayer");
        const auto opponentRunners = e.FindObjectsWithTag("teamEnemy");
        for (size_t i = 0; i < kRunners; ++i) {
            // The runners' own play is not under test: the ball only reads and writes their fields.
            users[i] = userRunners[i];
            users[i]->GetComponent<Player>()->SetEnabled(false);
            opponents[i] = opponentRunners[i];
            opponents[i]->GetComponent<Enemy>()->SetEnabled(false);
            const float x = -6.f + 3 * static_cast<float>(i);
            users[i]->localPosition = {x, -6, 0};
            opponents[i]->localPosition = {x, 6, 0};
            users[i]->AddComponent<ContactLog>();
            opponents[i]->AddComponent<ContactLog>();
        }
        tryvaro::level::BuildPostsTriggers(e);
        tryvaro::level::BuildTryZones(e);
        tryvaro::level::BuildBall(e).AddComponent<ContactLog>();
        for (int i = 0; i < 3; ++i) e.CreateObject("fan", "spec").AddComponent<eng::ShapeRenderer>();
    }

    void Frames(int count) { testsupport::StepFrames(platform, engine, count); }
    // Frames until `done` holds, at most `limit`; returns how many ran.
    template <class Done>
    int FramesUntil(Done done, int limit = 600) {
        int count = 0;
        while (!done() && count < limit) {
            Frames(1);
            ++count;
        }
        return count;
    }

    static MatchState& match() { return Match(); }
    static BallState& ballState() { return BallRecord(); }
    static InputState& input() { return Inputs(); }
    static void Phase(MatchPhase phase) { SwitchPhase(phase); }

    eng::GameObject& ball() const { return *engine.Find("Ball"); }
    // Runners in the order the scene made them, which is their slot order.
    eng::GameObject& user(int slot) const { return *users.at(static_cast<size_t>(slot)); }
    eng::GameObject& opponent(int slot) const { return *opponents.at(static_cast<size_t>(slot)); }
    static bool Marked(const eng::GameObject& runner) {
        if (const auto* player = runner.GetComponent<Player>()) return player->isClosestPlayer;
        return runner.GetComponent<Enemy>()->isClosestEnemy;
    }
    // The ball's animation trigger was fired: still waiting for its clip or already playing.
    bool Fired(std::string_view trigger) const {
        const auto* animator = ball().GetComponent<eng::Animator>();
        return animator->IsTriggerSet(trigger) || animator->IsPlaying(trigger);
    }
    static int MarkedCount(const std::array<eng::GameObject*, kRunners>& side) {
        int marked = 0;
        for (const eng::GameObject* runner : side) marked += Marked(*runner);
        return marked;
    }
    static void Place(const std::array<eng::GameObject*, kRunners>& side, const std::array<eng::Vec2, kRunners>& spots) {
        for (size_t i = 0; i < kRunners; ++i) side[i]->SetPosition(eng::Vec3(spots[i], 0));
    }
    // Gives the ball to a runner as a kick landing would.
    void GiveBallTo(eng::GameObject& carrier) {
        ball().SetParent(&carrier, true);
        ball().localPosition = {1.1f, 1.1f, 0};
        ballState().ballPlayer = &carrier;
    }
    std::array<eng::GameObject*, kRunners> users{};
    std::array<eng::GameObject*, kRunners> opponents{};
    eng::AudioClip cheer{"cheer", 44100, {0.1f, 0.f}};
    eng::HeadlessPlatform platform{540, 960};
    eng::Engine engine{platform};
};
