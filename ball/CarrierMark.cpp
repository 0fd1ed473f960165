/*
 * Polls the shared ball record every frame, so the ring follows each change of carrier.
 */
#include "ball/CarrierMark.h"

#include "engine/Object.h"
#include "records/Records.h"

namespace tryvaro {

void CarrierMark::Start() { ring_ = gameObject().FindChild("ring"); }

// An inactive carrier counts as none; the object then keeps its last position, with the ring
// hidden.
void CarrierMark::Update() {
    eng::GameObject* carrier = BallRecord().ballPlayer.get();
    const bool held = carrier && carrier->ActiveInHierarchy();
    if (ring_ && ring_->ActiveSelf() != held) ring_->SetActive(held);
    if (held) gameObject().SetPosition({carrier->Position().x, carrier->Position().y, 0});
}

}  // namespace tryvaro
