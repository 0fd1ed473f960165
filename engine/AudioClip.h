// A sound clip held in memory as mono float PCM; the game synthesises all of its clips.
#pragma once

#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  // mono, in [-1, 1]
    float Seconds() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.f; }
};

}  // namespace eng
