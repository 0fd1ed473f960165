/*
 * Reads the holder from the shared ball record each frame, so a change of carrier needs no call
 * here.
 */
#include "scenes/CarrierMark.h"

#include "ball/Ball.h"
#include "engine/Object.h"

namespace tryvaro {

void CarrierMark::Start() { ring_ = gameObject().FindChild("ring"); }

void CarrierMark::Update() {
    eng::GameObject* carrier = Ball::ballState.ballPlayer.get();
    // A carrier hidden in the scene counts as none.
    const bool held = carrier && carrier->ActiveInHierarchy();
    if (ring_ && ring_->ActiveSelf() != held) ring_->SetActive(held);
    if (held) gameObject().SetPosition({carrier->Position().x, carrier->Position().y, 0});
}

}  // namespace tryvaro
