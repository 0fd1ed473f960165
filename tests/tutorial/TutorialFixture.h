// A headless run of the real tutorial scene: the run's persistent objects (fader, ads, sound
// player), the scene as the game builds it, a stand-in menu to return to, and helpers that touch
// the screen as a learner would or bring the lessons to a prepared state through their own rule
// (a message that ends with the runner stopped passes the lesson).
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "frontend/AutoFade.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "scenes/TutorialScene.h"
#include "teams/Teams.h"
#include "tests/support/HeadlessRun.h"
#include "tutorial/TutBall.h"
#include "tutorial/TutPlayer.h"

namespace tuttest {

class TutorialTest : public testing::Test, public testsupport::HeadlessRun {
protected:
    explicit TutorialTest(int width = 540, int height = 960) : HeadlessRun(width, height) {
        tryvaro::ResetRecords();
        eng::Log::Clear();
        eng::Random::Shared().Seed(5);
        Teams::BuildCatalogue();
        engine.RegisterScene("tutorial", tryvaro::BuildTutorialScene);
        engine.RegisterScene("menu", [](eng::Engine& e) { e.CreateObject("menuRoot"); });
        tryvaro::StartRun(engine, {});
        engine.LoadSceneNow("tutorial");
        loadsAtStart_ = engine.SceneLoads();
        Frame(0);
    }
    ~TutorialTest() override { tryvaro::ResetRecords(); }

    TutPlayer& Tutor() const { return *engine.FindObjectOfType<TutPlayer>(); }
    TutBall& Kicker() const { return *Tutor().ball->GetComponent<TutBall>(); }
    eng::Vec3 Runner() const { return Tutor().gameObject().Position(); }

    eng::Vec2 PixelAt(eng::Vec2 world) const { return engine.MainCamera()->WorldToScreen(world); }
    void TapAt(eng::Vec2 pixel) {
        platform.Tap(platform.FrameIndex(), pixel);
        Frames(3);
    }
    void SwipeWorld(eng::Vec2 from, eng::Vec2 to) {
        platform.Slide(platform.FrameIndex(), 8, PixelAt(from), PixelAt(to));
        Frames(12);  // the finger lifts on the ninth frame; the ball leaves on the next
    }

    // Passes lessons through the message rule until `lesson` is set up and shows its text.
    void PrepareLesson(Lesson lesson) {
        TutPlayer& t = Tutor();
        if (!t.firstClick) {
            TapOn(t.ftButton);
            Frame();  // the opening text shows before it can be tapped
        }
        while (t.lesson < lesson) {
            t.isCentText = false;
            t.speedMag = 0;
            t.dontEnd = false;
            t.isTimer = true;
            t.tutTimer = TutPlayer::kMessageSeconds;
            Frame();
        }
    }
    // The lesson's text tapped: the lesson runs.
    void StartLesson(Lesson lesson) {
        PrepareLesson(lesson);
        TapOn(Tutor().ftButton);
    }
    // Scene loads since the tutorial was loaded.
    int SceneChanges() const { return engine.SceneLoads() - loadsAtStart_; }

private:
    int loadsAtStart_ = 0;
};

}  // namespace tuttest
