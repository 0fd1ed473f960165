// The one seedable source of randomness: every draw in the game goes through it.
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
        return std::uniform_int_distribution<int>(a, b - 1)(gen_);
    }
    // Uniform real over [a, b].
    float Range(float a, float b) { return a + (b - a) * Value(); }
    // Uniform real over [0, 1].
    float Value() {
        return static_cast<float>(gen_() - std::mt19937_64::min()) /
               static_cast<float>(std::mt19937_64::max() - std::mt19937_64::min());
    }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
