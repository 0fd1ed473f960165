/*
 * Scales each turn by the frame time, whatever the frame rate.
 */
#include "demo/Spinner.h"

#include "engine/Engine.h"

namespace tryvaro {

void Spinner::Update() { gameObject().localRotation += degreesPerSecond * engine().time.DeltaTime(); }

}  // namespace tryvaro
