#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

// Space is left-handed: x to the right, y up, z forward. Angles are in degrees.

namespace tandor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * PI / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / PI;
}

/// Gives 0 for what is not a number.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// Goes beyond the ends when `t` does.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies from `from` (0) to `to` (1); 0 when the two are the same.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

/// Rolls about z, then pitches about x, then turns about y.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);

/// Turns z towards `forward`. No rotation when that has no length.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat Slerp(Quat from, Quat to, float t);

/// An upright rectangle, from its lower left corner to its upper right.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    /// Inside out where the two do not overlap, and then it contains no point.
    Rect Intersection(Rect other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(Rect other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }

    bool operator==(const Rect&) const = default;
};

/// A colour as it shows on screen, with straight alpha; each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace tandor
