#include "tutorial/TutBall.h"

#include "effects/SoundEffectsHelper.h"
#include "engine/Engine.h"
#include "tutorial/TutPlayer.h"

namespace {

// Seen from above the ball rises towards the viewer, then drops onto the line of the swipe's end.
constexpr float kRiseDepth = -5;
constexpr float kLandDepth = -3;

}  // namespace

void TutBall::Start() {
    if (!tutballAnim) tutballAnim = gameObject().GetComponent<eng::Animator>();
    groundArt_ = gameObject().FindChild("ball");
    flightArt_ = gameObject().FindChild("kickhit");
    ShowFlight(false);
    if (musicOb && !SoundEffectsHelper::isSoundOn) musicOb->SetEnabled(false);
}

void TutBall::Update() {
    if (!isTutKick || isAnimating) return;
    isTutKick = false;
    StartRoutine(Kick_TutConversion());
}

eng::Routine TutBall::Kick_TutConversion() {
    isAnimating = true;
    gameObject().SetParent(nullptr);
    ShowFlight(true);
    if (tutballAnim) tutballAnim->SetTrigger("conv");
    co_await engine().tweens.MoveCurved(gameObject(), {kickTut1.x, kickTut1.y, kRiseDepth},
                                        {kickTut2.x, kickTut2.y, kLandDepth}, kFlightSeconds, eng::Ease::EaseOutCubic);
    ShowFlight(false);
    const eng::Vec3 landed = gameObject().Position();
    gameObject().SetPosition({landed.x, landed.y, 0});
    TutPlayer::isTutPracKick = true;
    isAnimating = false;
}

// In the air the ball has the look that swells and shrinks with its height.
void TutBall::ShowFlight(bool inFlight) {
    if (groundArt_) groundArt_->SetActive(!inFlight);
    if (flightArt_) flightArt_->SetActive(inFlight);
}
