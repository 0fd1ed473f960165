// Synthesises every sound clip of the game into PCM at start-up, so no audio file ships with it.
#pragma once

#include "engine/AudioClip.h"

#include <string_view>
#include <vector>

class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;
    // Every clip is normalised to this peak, leaving headroom for the mixer.
    static constexpr float kPeak = 0.8f;

    // All clips of the game, one field per sound the effects player names.
    struct Bank {
        eng::AudioClip whistle;
        eng::AudioClip kick;
        eng::AudioClip hit;
        eng::AudioClip cheer;
        eng::AudioClip win;
        eng::AudioClip click;
        eng::AudioClip music;

        std::vector<const eng::AudioClip*> All() const;
        // The clip called `name` ("whistle", "kick", ...), or nullptr.
        const eng::AudioClip* Find(std::string_view name) const;
    };

    // Builds every clip, on the calling thread; meant to run once at start-up.
    static Bank BuildAll();

    // Referee's pea whistle: a trilling tone near 3 kHz, about 0.75 s.
    static eng::AudioClip Whistle();
    // Boot on ball: a punchy low thump under a leather slap, about 0.15 s.
    static eng::AudioClip Kick();
    // Tackle: a heavy low body thud followed by the fall to the ground, about 0.3 s.
    static eng::AudioClip Hit();
    // Crowd cheer: a swelling roar of many voices and claps that fades out, about 2.5 s.
    static eng::AudioClip Cheer();
    // Victory fanfare: a brass arpeggio that settles into a held major chord, about 2 s.
    static eng::AudioClip Win();
    // Menu click: a very short, soft tick of about 40 ms.
    static eng::AudioClip Click();
    // Menu theme: an upbeat loop whose last sample runs straight into its first.
    static eng::AudioClip Music();
};
