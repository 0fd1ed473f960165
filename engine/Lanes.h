// Four floats worked side by side: a loop of this fixed length, over values that are plainly
// apart from each other, is what the compiler turns into one vector instruction at our usual
// optimisation (-O2), with no run-time checks and no scalar tail. The desktop's baseline vector
// unit (SSE2) holds four floats; a build without one (the browser's, as yet) runs the same loops
// one float at a time.
#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/Math.h"

namespace eng {

struct Lanes {
    static constexpr size_t kCount = 4;  // the pair swaps below are written for four
    float v[kCount];

    static Lanes All(float value) {
        Lanes all;
        for (size_t k = 0; k < kCount; ++k) all.v[k] = value;
        return all;
    }
    static Lanes Load(const float* from) {
        Lanes loaded;
        for (size_t k = 0; k < kCount; ++k) loaded.v[k] = from[k];
        return loaded;
    }
    void Store(float* to) const {
        for (size_t k = 0; k < kCount; ++k) to[k] = v[k];
    }
};

namespace lanes_detail {
template <class Op>
Lanes Each(Lanes a, Lanes b, Op op) {
    Lanes out;
    for (size_t k = 0; k < Lanes::kCount; ++k) out.v[k] = op(a.v[k], b.v[k]);
    return out;
}
template <class Op>
Lanes Each(Lanes a, float b, Op op) {
    Lanes out;
    for (size_t k = 0; k < Lanes::kCount; ++k) out.v[k] = op(a.v[k], b);
    return out;
}
}  // namespace lanes_detail

inline Lanes operator+(Lanes a, Lanes b) { return lanes_detail::Each(a, b, [](float x, float y) { return x + y; }); }
inline Lanes operator-(Lanes a, Lanes b) { return lanes_detail::Each(a, b, [](float x, float y) { return x - y; }); }
inline Lanes operator*(Lanes a, Lanes b) { return lanes_detail::Each(a, b, [](float x, float y) { return x * y; }); }
// Each lane with one value: looped over directly, as a vector of it made beforehand is, in some
// loops, made anew through memory at every pass.
inline Lanes operator+(Lanes a, float b) { return lanes_detail::Each(a, b, [](float x, float y) { return x + y; }); }
inline Lanes operator*(Lanes a, float b) { return lanes_detail::Each(a, b, [](float x, float y) { return x * y; }); }
inline Lanes Min(Lanes a, Lanes b) { return lanes_detail::Each(a, b, [](float x, float y) { return std::min(x, y); }); }
inline float Min(float a, float b) { return std::min(a, b); }

// Each lane's partner in the pairs (0, 1) and (2, 3).
inline Lanes SwapPairs(Lanes a) { return {{a.v[1], a.v[0], a.v[3], a.v[2]}}; }
// Each lane's partner in the pair (1, 2); the outer lanes are their own.
inline Lanes SwapMiddle(Lanes a) { return {{a.v[0], a.v[2], a.v[1], a.v[3]}}; }

// Three coordinates of four points.
struct Lanes3 {
    Lanes x, y, z;
    static Lanes3 All(Vec3 v) { return {Lanes::All(v.x), Lanes::All(v.y), Lanes::All(v.z)}; }
};
inline Lanes3 operator+(const Lanes3& a, const Lanes3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Lanes3 operator-(const Lanes3& a, const Lanes3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Lanes3 operator*(const Lanes3& a, Lanes s) { return {a.x * s, a.y * s, a.z * s}; }

}  // namespace eng
