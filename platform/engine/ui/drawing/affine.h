/*
 * Describes a transform of the plane by where it sends the two unit axes and the origin. Direction
 * applies the axes alone, for vectors that have no place, and the call operator adds the origin;
 * composition and inversion are built from these two.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/math.h"

namespace tandor::ui {

/// Moves, turns and scales points of the plane.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    static Affine Moving(Vec2 offset) { return {.origin = offset}; }
    static Affine Scaling(Vec2 factor) { return {{factor.x, 0}, {0, factor.y}}; }

    /// Anticlockwise.
    static Affine Turning(float degrees) {
        const float sine = std::sin(Radians(degrees));
        const float cosine = std::cos(Radians(degrees));
        return {{cosine, sine}, {-sine, cosine}};
    }

    Vec2 Direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        // Moving({10, 0}) * Scaling({2, 2}) sends (1, 1) to (12, 2).
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }

    // The determinant: negative if the transform mirrors, zero if it flattens.
    float AreaFactor() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    float Scale() const { return std::sqrt(std::abs(AreaFactor())); }
    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// Its points are not numbers if everything was squeezed flat.
    Affine Inverse() const {
        const float factor = 1 / AreaFactor();
        Affine inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The upright rectangle around the moved one.
    Rect Bounds(Rect rect) const {
        const Vec2 center = (*this)(rect.Center());
        // Absolute values add up both axes' reach whatever their signs: a square of side 2 turned
        // by 45 degrees reaches 1.41 from its centre.
        const Vec2 reach = (glm::abs(xAxis) * rect.Size().x + glm::abs(yAxis) * rect.Size().y) / 2.0f;
        return {center - reach, center + reach};
    }
};

}  // namespace tandor::ui
