/*
 * Fades one-shots by distance from the listener, fixed as they start, while a source's loop plays
 * at its plain volume. A nonzero loop id marks a running loop.
 */
#include "engine/Audio.h"

#include <algorithm>

#include "engine/Engine.h"

namespace eng {

float Audio::GainAt(Vec3 point) const {
    const float distance = Distance(point, listener);
    if (distance <= fullVolumeDistance) return 1;
    // At the default 25, a point 100 away gets 0.25.
    return fullVolumeDistance / distance;  // inverse-distance roll-off beyond it
}

void Audio::PlayClipAtPoint(const AudioClip& clip, Vec3 point, float volume) {
    device_->PlayOneShot(clip, std::max(0.f, volume) * GainAt(point));
}

void AudioSource::Play() {
    // Start and OnEnable can both ask to play; the id check prevents a second loop.
    if (!clip || loopId_ != 0) return;
    loopId_ = engine().audio.Device().StartLoop(*clip, volume);
}

void AudioSource::Stop() {
    if (loopId_ == 0) return;
    engine().audio.Device().StopLoop(loopId_);
    loopId_ = 0;
}

void AudioSource::Start() {
    if (playOnAwake && Enabled()) Play();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
