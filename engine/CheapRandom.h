// A tiny, fast random source for looks that no rule depends on (a banner's gusts), kept apart
// from the game's seeded source so that how often they draw never changes a seeded match. It
// runs four streams side by side, so that four draws cost one step of vector instructions.
#pragma once

#include <cstdint>

#include "engine/Lanes.h"

namespace eng {

class CheapRandom {
public:
    explicit CheapRandom(uint32_t seed = 1) { Seed(seed); }
    // Any seed works. Each stream starts from its own scramble of it, so that neighbouring seeds
    // and neighbouring streams do not run alike; zero, the one state xorshift cannot leave, is
    // moved off.
    void Seed(uint32_t seed) {
        for (uint32_t k = 0; k < Lanes::kCount; ++k) {
            const uint32_t mixed = Scramble(seed + k * 0x9E3779B9u);
            state_[k] = mixed ? mixed : 0x9E3779B9u;
        }
    }

    // One uniform real over [0, 1) from each stream.
    Lanes Values() {
        Lanes values;
        for (uint32_t k = 0; k < Lanes::kCount; ++k) {
            // Marsaglia's 32-bit xorshift: three shifts per draw, period 2^32 - 1.
            uint32_t s = state_[k];
            s ^= s << 13;
            s ^= s >> 17;
            s ^= s << 5;
            state_[k] = s;
            // The top 24 bits: as many as a float holds exactly, and positive as a signed integer,
            // which is the conversion vector units have.
            values.v[k] = static_cast<float>(static_cast<int32_t>(s >> 8)) * (1.f / 16777216.f);
        }
        return values;
    }

private:
    // The finishing mix of MurmurHash3: every bit of the seed reaches every bit of the state.
    static uint32_t Scramble(uint32_t x) {
        x ^= x >> 16;
        x *= 0x85EBCA6Bu;
        x ^= x >> 13;
        x *= 0xC2B2AE35u;
        x ^= x >> 16;
        return x;
    }
    uint32_t state_[Lanes::kCount];
};

}  // namespace eng
