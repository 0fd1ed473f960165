// A tiny, fast random source for looks that no rule depends on (a banner's gusts), kept apart
// from the game's seeded source so that how often they draw never changes a seeded match.
#pragma once

#include <cstdint>

namespace eng {

class CheapRandom {
public:
    explicit CheapRandom(uint32_t seed = 1) { Seed(seed); }
    // Any seed works; zero, the one state xorshift cannot leave, is moved off.
    void Seed(uint32_t seed) { state_ = seed ? seed : 0x9E3779B9u; }

    // Uniform real over [0, 1).
    float Value() { return static_cast<float>(Next() >> 8) * (1.f / 16777216.f); }

private:
    // Marsaglia's 32-bit xorshift: three shifts per draw, period 2^32 - 1.
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    uint32_t state_;
};

}  // namespace eng
