// The one seedable source of randomness: every draw in the game goes through it. A seed plays the
// same match on every platform: the 64-bit Mersenne Twister's output is fixed by the C++ standard,
// and ranges are mapped with the arithmetic below rather than a standard-library distribution,
// whose output differs from one library to the next.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    // The run's shared source; the app seeds it once from --seed, tests seed it per case.
    static Random& Shared() {
        static Random shared;
        return shared;
    }
    void Seed(uint64_t seed) { gen_.seed(seed); }

    // Uniform integer over the half-open range [a, b); returns a when the range is empty.
    int Range(int a, int b) {
        if (b <= a) return a;
        const auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
        const uint32_t offset = Below(span, [this] { return static_cast<uint32_t>(gen_() >> 32); });
        return static_cast<int>(static_cast<int64_t>(a) + offset);
    }
    // Uniform real over [a, b].
    float Range(float a, float b) { return a + (b - a) * Value(); }
    // Uniform real over [0, 1].
    float Value() {
        return static_cast<float>(gen_() - std::mt19937_64::min()) /
               static_cast<float>(std::mt19937_64::max() - std::mt19937_64::min());
    }

    // Uniform integer in [0, span) from 32-bit words (Lemire's multiply-shift): the word w scaled
    // to w × span / 2^32 lands in [0, span); the few words whose low half falls below
    // 2^32 mod span would make some results likelier than others, so those are drawn again.
    // span must be positive.
    template <class NextWord>
    static uint32_t Below(uint32_t span, NextWord&& nextWord) {
        uint64_t scaled = static_cast<uint64_t>(nextWord()) * span;
        auto low = static_cast<uint32_t>(scaled);
        if (low < span) {
            const uint32_t biased = (0u - span) % span;  // 2^32 mod span
            while (low < biased) {
                scaled = static_cast<uint64_t>(nextWord()) * span;
                low = static_cast<uint32_t>(scaled);
            }
        }
        return static_cast<uint32_t>(scaled >> 32);
    }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
