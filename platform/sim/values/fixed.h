#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

namespace tandor::sim {

/// A 64-bit number with 16 fraction bits, which gives the same results on every processor.
///
/// Whole numbers convert to it by themselves, floats only through `FromFloat`. Overflow wraps.
class Fixed {
public:
    static constexpr int FRACTION_BITS = 16;
    static constexpr std::int64_t RAW_ONE = 1 << FRACTION_BITS;

    constexpr Fixed() = default;

    template <std::integral Whole>
        requires(!std::same_as<Whole, bool>)
    constexpr Fixed(Whole whole) : _raw(static_cast<std::int64_t>(whole) << FRACTION_BITS) {}

    static constexpr Fixed FromRaw(std::int64_t raw) {
        Fixed value;
        value._raw = raw;
        return value;
    }

    /// Scales in single precision and truncates, so 0.1 is raw 6553. Saturates; what is not a number gives 0.
    static Fixed FromFloat(float value);

    constexpr std::int64_t Raw() const { return _raw; }

    /// The whole part, rounded down.
    constexpr int AsInt() const { return static_cast<int>(_raw >> FRACTION_BITS); }
    constexpr float AsFloat() const { return static_cast<float>(_raw) / RAW_ONE; }
    std::string ToString() const;

    friend constexpr auto operator<=>(Fixed, Fixed) = default;
    friend constexpr Fixed operator+(Fixed a, Fixed b) { return Wrap(a.Wide() + b._raw); }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return Wrap(a.Wide() - b._raw); }
    constexpr Fixed operator-() const { return Wrap(-Wide()); }

    /// Rounds down.
    friend constexpr Fixed operator*(Fixed a, Fixed b) { return Wrap((a.Wide() * b._raw) >> FRACTION_BITS); }

    /// Rounds towards zero. Dividing by zero gives zero, since no peer may stop in the middle of a tick.
    friend constexpr Fixed operator/(Fixed a, Fixed b) { return b._raw ? Wrap(a.Wide() * RAW_ONE / b._raw) : Fixed(); }

    constexpr Fixed& operator+=(Fixed other) { return *this = *this + other; }
    constexpr Fixed& operator-=(Fixed other) { return *this = *this - other; }
    constexpr Fixed& operator*=(Fixed other) { return *this = *this * other; }
    constexpr Fixed& operator/=(Fixed other) { return *this = *this / other; }

private:
    constexpr __int128_t Wide() const { return _raw; }
    static constexpr Fixed Wrap(__int128_t raw) { return FromRaw(static_cast<std::int64_t>(raw)); }

    std::int64_t _raw = 0;
};

/// `0.1_fx` is truncated like a number from a balancing file, by the compiler.
consteval Fixed operator""_fx(long double value) {
    return Fixed::FromRaw(static_cast<std::int64_t>(value * Fixed::RAW_ONE));
}

constexpr Fixed Min(Fixed a, Fixed b) {
    return b < a ? b : a;
}
constexpr Fixed Max(Fixed a, Fixed b) {
    return a < b ? b : a;
}
constexpr Fixed Abs(Fixed value) {
    return value < 0 ? -value : value;
}

/// Unlike `std::clamp`, this is defined when the bounds cross.
constexpr Fixed Clamp(Fixed value, Fixed lowest, Fixed highest) {
    return value < lowest ? lowest : Min(value, highest);
}

/// A point or a size in the plane.
struct FixedVector2 {
    Fixed X;
    Fixed Y;
};

/// Whether two upright boxes overlap or touch. Extents are half sizes.
constexpr bool BoxIntersectsBox(FixedVector2 aCenter, FixedVector2 aExtents, FixedVector2 bCenter,
                                FixedVector2 bExtents) {
    return Abs(aCenter.X - bCenter.X) <= aExtents.X + bExtents.X &&
           Abs(aCenter.Y - bCenter.Y) <= aExtents.Y + bExtents.Y;
}

}  // namespace tandor::sim
