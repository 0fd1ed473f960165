// A headless match scene around the ball: five runners a side with bodies and colliders, the
// posts, the two in-goal zones, a few spectators and a (switched-off) match controller.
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
#include "runners/Enemy.h"
#include "runners/Player.h"
#include "teams/Competitions.h"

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
    static constexpr float kRunnerScale = 0.2f;
    static constexpr float kPostsY = 12.1f;
    static constexpr float kTryLineY = 12;

    void SetUp() override {
        ResetRecords();
        eng::Random::Shared().Seed(11);
        engine.RegisterScene("level", [this](eng::Engine& e) { BuildLevel(e); });
        engine.LoadSceneNow("level");
        Frames(1);  // the ball's set-up runs before the first frame
    }
    void TearDown() override { ResetRecords(); }

    static void ResetRecords() {
        GameManager::matchState = MatchState{};
        Ball::ballState = BallState{};
        PlayInput::inputState = InputState{};
        Competitions::competitionState = CompetitionState{};
        SoundEffectsHelper::ResetRecord();
    }

    void BuildLevel(eng::Engine& e) {
        eng::GameObject& camera = e.CreateObject("Main Camera", "MainCamera");
        camera.localPosition = {0, 0, -20};
        camera.AddComponent<eng::Camera>();
        // The controller only switches phases here; its clock and camera are not under test.
        camera.AddComponent<GameManager>().SetEnabled(false);
        if (!SoundEffectsHelper::Instance)
            e.CreateObject("SoundEffects").AddComponent<SoundEffectsHelper>().cheerSound = &cheer;

        BuildBall(e);
        for (size_t i = 0; i < kRunners; ++i) {
            const float x = -6.f + 3 * static_cast<float>(i);
            // The runners' own play is not under test: the ball only reads and writes their fields.
            users[i] = &BuildRunner(e, "teamPlayer", {x, -6});
            users[i]->AddComponent<Player>().SetEnabled(false);
            opponents[i] = &BuildRunner(e, "teamEnemy", {x, 6});
            opponents[i]->AddComponent<Enemy>().SetEnabled(false);
        }
        for (const float end : {1.f, -1.f}) {
            eng::GameObject& posts = e.CreateObject("posts", "posts");
            posts.localPosition = {0.2f, end * kPostsY, 0};
            auto& between = posts.AddComponent<eng::BoxCollider>();
            between.isTrigger = true;
            between.size = {2.8f, 0.3f};
        }
        BuildTryZone(e, "farInGoal", +1);
        BuildTryZone(e, "nearInGoal", -1);
        for (int i = 0; i < 3; ++i) e.CreateObject("fan", "spec").AddComponent<eng::ShapeRenderer>();
    }

    void BuildBall(eng::Engine& e) {
        eng::GameObject& ball = e.CreateObject("Ball", "ball");
        ball.AddComponent<eng::RigidBody>().isKinematic = true;
        ball.AddComponent<eng::CircleCollider>().radius = 0.2f;
        auto& animator = ball.AddComponent<eng::Animator>();
        animator.BindTrigger("kick", 0.5f, [](eng::GameObject&, float) {});
        animator.BindTrigger("conv", 0.5f, [](eng::GameObject&, float) {});
        ball.AddComponent<Ball>();
        ball.AddComponent<ContactLog>();
        e.CreateObject("ball", "Untagged", &ball).AddComponent<eng::ShapeRenderer>();
        eng::GameObject& kickHit = e.CreateObject("kickhit", "Untagged", &ball);
        auto& hit = kickHit.AddComponent<eng::CircleCollider>();
        hit.isTrigger = true;
        hit.radius = 0.3f;
    }

    static eng::GameObject& BuildRunner(eng::Engine& e, const std::string& tag, eng::Vec2 at) {
        eng::GameObject& runner = e.CreateObject(tag == "teamPlayer" ? "user runner" : "opponent runner", tag);
        runner.localPosition = eng::Vec3(at, 0);
        runner.localScale = {kRunnerScale, kRunnerScale, kRunnerScale};
        auto& body = runner.AddComponent<eng::RigidBody>();
        body.linearDamping = 0;
        runner.AddComponent<eng::CircleCollider>().radius = 2;  // 0.4 on the pitch
        runner.AddComponent<ContactLog>();
        return runner;
    }

    static void BuildTryZone(eng::Engine& e, const std::string& name, float end) {
        eng::GameObject& zone = e.CreateObject(name, "inGoal");
        zone.localPosition = {0, end * (kTryLineY + 2), 0};
        auto& area = zone.AddComponent<eng::BoxCollider>();
        area.isTrigger = true;
        area.size = {17, 4};
        zone.AddComponent<Boundaries>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform.PumpEvents(engine);
            engine.Step(eng::HeadlessPlatform::kFrameSeconds);
        }
    }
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

    static MatchState& match() { return GameManager::matchState; }
    static BallState& ballState() { return Ball::ballState; }
    static InputState& input() { return PlayInput::inputState; }
    static void Phase(MatchPhase phase) { match().instance->GameState(phase); }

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
