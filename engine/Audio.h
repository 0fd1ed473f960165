// Sound as the game asks for it: one-shots at a world point and looping sources, through a device.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

// What a backend plays into: a mixer in the window build, a recorder headless.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void PlayOneShot(const AudioClip& clip, float gain) = 0;
    virtual int StartLoop(const AudioClip& clip, float gain) = 0;
    virtual void StopLoop(int loopId) = 0;
    virtual void SetLoopGain(int loopId, float gain) = 0;
    // False where nothing is heard, so that clips played into it need no samples.
    virtual bool PlaysSamples() const { return true; }
};

class Audio {
public:
    explicit Audio(AudioDevice& device) : device_(&device) {}

    Vec3 listener;           // the camera's position
    float fullVolumeDistance = 25;  // nearer than this a clip plays at full volume

    void PlayClipAtPoint(const AudioClip& clip, Vec3 point, float volume = 1);
    float GainAt(Vec3 point) const;
    AudioDevice& Device() { return *device_; }

private:
    AudioDevice* device_;
};

// A looping source on an object; disabling it (or its object) silences it.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool playOnAwake = true;

    void Play();
    void Stop();
    bool IsPlaying() const { return loopId_ != 0; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int loopId_ = 0;
};

}  // namespace eng
