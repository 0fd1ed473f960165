// The tutorial ball's kick at goal: on a swipe of the last lesson it flies a curved path to where
// the finger was lifted and reports its landing; it also silences the scene's music when sound is off.
#pragma once

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class TutBall : public eng::Component {
public:
    static constexpr float kFlightSeconds = 1.5f;

    eng::AudioSource* musicOb = nullptr;  // the scene's looping music; set by the scene
    bool isAnimating = false;             // the kick is in the air
    bool isTutKick = false;               // a kick has been asked for
    eng::Vec2 kickTut1, kickTut2;         // the swipe's start and end, in world units
    eng::Animator* tutballAnim = nullptr;

    void Start() override;
    void Update() override;

    eng::Routine Kick_TutConversion();

private:
    void ShowFlight(bool inFlight);

    eng::Ref<eng::GameObject> groundArt_;  // the ball's look on the grass and in a runner's hands
    eng::Ref<eng::GameObject> flightArt_;  // its look in the air
};
