// Small value types shared by every subsystem: points, colours and rectangles.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// Whether two values made only of floats are the same bit for bit: what a cache of work done
// from them asks, as the same bits give the same results, and cheaper than comparing float by
// float with the care equality takes over signed zeros and NaNs.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
    // One float as one word: the compiler does not always make its four bytes' memcmp one compare.
    // (Copied, as the browser's library has no std::bit_cast.)
    if constexpr (sizeof(T) == sizeof(uint32_t)) {
        uint32_t wordA = 0, wordB = 0;
        std::memcpy(&wordA, &a, sizeof wordA);
        std::memcpy(&wordB, &b, sizeof wordB);
        return wordA == wordB;
    } else {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
}

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }

// A solid arrowhead `height` across, centred on `centre` and pointing along the unit `direction`:
// the tip, then the two barbs. The steering buttons and the diagrams that explain them share it.
constexpr std::array<Vec2, 3> ArrowHead(Vec2 centre, float height, Vec2 direction) {
    const Vec2 across{-direction.y, direction.x};
    const Vec2 back = centre - direction * (height * 0.28f);
    return {centre + direction * (height * 0.5f), back + across * (height * 0.5f), back - across * (height * 0.5f)};
}

// Colour with float channels in [0, 1]; multiplying two colours tints one by the other.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Colour with four 8-bit channels, as team colours are written.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    static constexpr Color32 FromColor(Color c) {
        auto channel = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.f + 0.5f); };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
};

// Screen rectangle in GUI pixels: x from the left edge, y from the top edge.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // The whole of `r`, edges included.
    constexpr bool Encloses(const Rect& r) const {
        return r.x >= x && r.y >= y && r.x + r.width <= x + width && r.y + r.height <= y + height;
    }
    // Some area in common; rectangles that only touch have none.
    constexpr bool Overlaps(const Rect& r) const {
        return x < r.x + r.width && r.x < x + width && y < r.y + r.height && r.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Grown by `by` on every side (shrunk where it is negative).
    constexpr Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    // Grown (or shrunk) by `factor` about its middle.
    constexpr Rect ScaledAboutCentre(float factor) const {
        const Vec2 centre = Center();
        return {centre.x - width * factor * 0.5f, centre.y - height * factor * 0.5f, width * factor, height * factor};
    }
};

}  // namespace eng
