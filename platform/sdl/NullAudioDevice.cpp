/*
 * Hands out loop ids by counting up from 1.
 */
#include "platform/sdl/NullAudioDevice.h"

namespace plat {

int NullAudioDevice::StartLoop(const eng::AudioClip&, float) { return nextLoop_++; }

}  // namespace plat
