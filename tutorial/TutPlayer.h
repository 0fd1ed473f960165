// The tutorial's spine, on the user's tutorial runner "rugby_player_0": the five lessons as a small
// state machine (run between the flags, pass before contact, pass to the outer runner, time a
// tackle, kick at goal) played from their script, the buttons, the touches, and the moves of all
// the runners. The scene sets the skins, the fingers, the circle, the ball, the scenery and the
// other runners.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Gui.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "match/HudGeometry.h"
#include "runners/RunnerParts.h"
#include "tutorial/FingerHints.h"
#include "tutorial/LessonScript.h"

namespace eng {
struct Touch;
}

// What the run's summary reports of the tutorial.
struct TutorialTally {
    bool isPlayed = false;   // the tutorial scene has started in this run
    bool isFinished = false; // it has asked for the menu (from the last lesson or SKIP)
    int lessonsPassed = 0;
    int lessonFailures = 0;
};

// What a tackle tap meets, by where the opponent is: it dodges a tap made while it is far, a dive
// in reach brings it down, and a later one it runs through.
enum class TackleChance { TooSoon, InReach, TooLate };

class TutPlayer : public eng::Component {
public:
    static inline bool isTutPracKick = false;  // set by TutBall when the kick has landed
    static inline TutorialTally tutorialTally;

    static constexpr float kRunForce = 4.5f;
    static constexpr float kSteerForce = 5;
    static constexpr float kMessageSeconds = 1.5f;
    static constexpr float kDodgeForce = 150;

    // The opponent's local thresholds under its parent, and the runner's marks, for lesson 3.
    static constexpr float kEnemyFarY = -0.5f;       // a tap before this makes it dodge
    // The last place where a dive from the tackling spot still meets the opponent before it is
    // past, with a few frames to spare.
    static constexpr float kReachEndY = -3.5f;
    static constexpr float kEnemyPastY = -3.75f;     // it has gone past the runner
    static constexpr float kDodgedY = -2, kDodgedX = 1.3f;
    static constexpr eng::Vec3 kEnemyStart{0, 2, 0};
    static constexpr eng::Vec3 kTackleStart{-1, 5, 0};
    static constexpr eng::Vec2 kDiveTarget{0.5f, 6};

    // Set by the scene.
    eng::GuiSkin* customSkin = nullptr;
    eng::GuiSkin* buttonSkin = nullptr;
    eng::GuiSkin* ftSkin = nullptr;
    FingerHints hints;
    eng::Ref<eng::GameObject> spec;  // the dotted circle under the controlled runner
    eng::Ref<eng::GameObject> ball;
    eng::Ref<eng::GameObject> tut1, tut2;
    eng::Ref<eng::GameObject> teamMate, teamEnemy, hitEnemy;

    HudGeometry layout;  // the match HUD's geometry for the screen, which the buttons follow
    eng::Rect ftButton, botLeftButton, botRightButton, pracButton, centButton;
    // The names its buttons are listed under in the frame's list of drawn buttons.
    static constexpr const char* kTextButton = "lesson text";
    static constexpr const char* kSkipButton = "skip";
    std::string helpText;
    std::string centText;
    eng::Vec2 speed;
    float speedDir = 0;
    float speedMag = 0;
    eng::Vec3 tempCamPos;
    Lesson lesson = Lesson::Steer;
    float tutTimer = 0;
    bool isTimer = false;
    bool isCentText = false;
    bool isTutPass = false;
    bool isTutTackle = false;
    float enemyStep = 0;
    bool isEnemyStep = false;
    bool dontEnd = false;
    bool firstClick = false;
    bool kick1 = false;
    eng::Vec2 ballHold{1.1f, 1.1f};
    eng::Vec2 enemyHold{1.1f, -1.1f};

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGUI() override;
    void OnTriggerEnter(const eng::Contact& contact) override;
    // The camera, the buttons and the texts follow the screen when it turns or is resized.
    void OnScreenResize() override { LayOut(); }

    // Called by the flags and the try zone of the first lesson.
    void TutCollide();
    void TutTry();

    // What a tap now would meet; the circle shows it, red while a dive would reach.
    TackleChance Chance() const;
    bool IsTackleInReach() const;  // a tap now would reach and the circle shows red
    // The opponent's and the support runner's places under their parents.
    eng::Vec3 EnemyLocal() const;
    eng::Vec3 MateLocal() const;

private:
    void LayOut();
    void ShowMessage(const char* text);
    void Fail(const char* text);
    void RunMessageTimer(float dt);
    void AdvanceLesson();
    void SetUpAfter(Lesson passed);
    void FollowCamera(float fraction);
    static float ViewY(float runnerY);

    void LessonTouch(const eng::Touch& touch);
    void SteerTouch(const eng::Touch& touch);
    void PassTouch(const eng::Touch& touch);
    void TackleTouch(const eng::Touch& touch);
    void KickTouch(const eng::Touch& touch);
    void StartLesson();

    void StepTackle(float dt);
    void JudgeKick();
    void StepPass(float dt);
    void WatchOpponentPass();
    void FailTackle(const char* text);
    void TintCircle();

    void OnTextTap();
    void GoToMenu();

    void HoldBall(eng::GameObject& holder, eng::Vec2 at);
    void CircleOnto(eng::GameObject& runner);
    void PutRunner(eng::Vec3 at);
    void PutEnemy(eng::Vec3 local);
    void StopEnemy();
    eng::Vec2 ToWorld(eng::Vec2 screen) const;
    int Font(float fractionOfWidth) const;

    eng::RigidBody* body_ = nullptr;
    eng::RigidBody* mateBody_ = nullptr;
    eng::RigidBody* enemyBody_ = nullptr;
    RunFlag running_{"isTutRun"};
    RunFlag mateRunning_{"isTutRun"};
    RunFlag enemyRunning_{"isEnemyRunning"};
    float screenW_ = 0, screenH_ = 0;
    // A tap acts on what the circle showed when it was made; the dive under way keeps its chance.
    TackleChance chanceShown_ = TackleChance::TooSoon;
    TackleChance dive_ = TackleChance::TooSoon;
};
