// The game's one sound-effect player: plays each effect once at the camera, and holds the user's
// sound and music switches, which the settings store keeps from run to run.
#pragma once

#include "effects/SoundSynth.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Engine;
class Settings;
}

class SoundEffectsHelper : public eng::Component {
public:
    // The depth of each sound along the viewing axis; the distance to the listener sets its loudness.
    static constexpr float kHitVol = 15;
    static constexpr float kCheerVol = 10;
    static constexpr float kWhistleVol = 7.5f;
    static constexpr float kWinVol = -17;
    static constexpr float kKickVol = -18.5f;
    static constexpr float kClickVol = -20;

    static inline eng::Ref<SoundEffectsHelper> Instance;
    static inline bool isSoundOn = true;
    static inline bool isMusicOn = true;

    const eng::AudioClip* hitSound = nullptr;
    const eng::AudioClip* cheerSound = nullptr;
    const eng::AudioClip* whistleSound = nullptr;
    const eng::AudioClip* kickSound = nullptr;
    const eng::AudioClip* winSound = nullptr;
    const eng::AudioClip* clickSound = nullptr;

    // Every clip of the game, synthesised on first use and kept for the run.
    static const SoundSynth::Bank& Clips();
    // The same clips by name only, without samples, for a device where nothing is heard.
    static const SoundSynth::Bank& SilentClips();
    // The clips the engine's audio device needs: a run without sound skips synthesising them.
    static const SoundSynth::Bank& ClipsFor(eng::Engine& engine);
    // The live player, or a new one carrying the game's clips on its own object.
    static SoundEffectsHelper& Ensure(eng::Engine& engine);
    // Puts the switches back to their start-of-run values and forgets the player.
    static void ResetRecord();
    // Writes both switches to the store, where the next run's player finds them.
    static void KeepSwitches(eng::Settings& settings);

    void MakeHitSound();
    void MakeCheerSound();
    void MakeWhistleSound();
    void MakeWinSound();
    void MakeKickSound();
    void MakeClickSound();
    // Plays the clip once at full volume at (camera x, camera y, vol).
    void MakeSound(const eng::AudioClip& clip, float vol);

    void Awake() override;

private:
    void PlayIfOn(const eng::AudioClip* clip, float vol);
};
