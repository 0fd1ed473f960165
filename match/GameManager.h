// The match controller: the spine of a match scene. It sits on the camera object, with the match's
// MatchHud and BreakScreens beside it; it switches the match phase, runs the half clock and the
// camera, and starts play from the kick-off button.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "records/MatchController.h"
#include "records/Records.h"

class MatchHud;

class GameManager : public MatchController {
public:
    static constexpr float kHalfSeconds = 80;
    static constexpr float kCamMoveSeconds = 2;

    // Set by the scene.
    eng::AudioSource* musicOb = nullptr;

    // The half clock and its end; reset when the controller is created.
    float timer = kHalfSeconds;  // seconds left in the half
    int32_t minutes = 1;
    int32_t seconds = 20;
    std::string niceTime = "1:20";
    bool isOkToEnd = false;  // the half is over; sticky for the scene
    bool isGameEnd = false;  // this is the second half
    bool isReadyGUI = false;  // the camera reached the opponent's kick-off view
    bool isAnimating = false;  // CamMove is running
    eng::Vec3 tempCamPos;       // camera follow target
    float camDir = 1;           // the side of the ball the camera leads to
    eng::GameObject* _thisTrans = nullptr;  // own object: the camera's placement
    eng::Ref<MatchHud> hud;  // set by the HUD beside it, which is told of every phase switch

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnScreenResize() override { ZoomCamera(); }

    // Switches phase: 0-7 set that phase's flag alone; 10 (Stop) clears seven of them and leaves
    // isEnemyKickRePos as it was. Any other number is logged as an error and changes nothing.
    void GameState(int counter);
    void GameState(MatchPhase phase) override;
    // The controller of the current match scene; none between matches.
    static GameManager* Current() { return static_cast<GameManager*>(Match().instance.get()); }
    // A component beside the current match scene's controller, on its object; none between matches.
    template <class Part>
    static Part* CurrentPart() {
        GameManager* controller = Current();
        return controller ? controller->gameObject().template GetComponent<Part>() : nullptr;
    }

    // Glides the camera to a kick-off view in 2 s, then unlocks that kick-off's controls.
    eng::Routine CamMove(eng::Vec3 newCamPos);

    // The half this scene plays is over: the first (half-time screen) or the second (full time).
    bool IsFirstHalfOver() const { return isOkToEnd && !isGameEnd; }
    bool IsSecondHalfOver() const { return isOkToEnd && isGameEnd; }

    // The user tapped to start: the opponent kicks off to one of the user's runners.
    void StartPlay();
    // The referee's whistle, when the scene has a sound player.
    static void Whistle();

private:
    void RunClock(float deltaTime);
    void UpdateNiceTime();
    void EndHalfIfDue();
    void FollowCamera();
    void ZoomCamera();
    void SilenceMusicIfSoundOff();
};
