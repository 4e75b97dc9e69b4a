/*
 * Turns flat outlines anticlockwise, draws them inwards and cuts them into triangles by clipping
 * ears. Nothing is kept between calls. Inset and Triangulate take left of the direction of travel
 * as the inside, so they need an anticlockwise outline, which Anticlockwise gives.
 */
#include "platform/engine/render/mesh/polygon.h"

#include <algorithm>
#include <numeric>

namespace tandor::gfx {
namespace {

/// Positive where the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 Inward(Vec2 from, Vec2 to) {
    // A repeated point gives no direction, and normalising a zero vector would spread NaN into the
    // corner.
    return from == to ? Vec2(0) : glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

bool IsEar(const Polygon& polygon, Vec2 a, Vec2 b, Vec2 c) {
    // Points are compared by value, so a repeat of one of the corners does not block the ear.
    return Turn(a, b, c) > 0 && std::ranges::none_of(polygon, [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

}  // namespace

Polygon Anticlockwise(Polygon polygon) {
    float area = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) area += Turn(polygon[0], polygon[i - 1], polygon[i]);
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

Polygon Inset(const Polygon& polygon, float distance) {
    // A very sharp corner would otherwise travel far out of the shape.
    constexpr float BLUNTEST = 0.25f;

    Polygon inner;
    for (std::size_t i = 0, count = polygon.size(); i < count; ++i) {
        const Vec2 before = Inward(polygon[(i + count - 1) % count], polygon[i]);
        const Vec2 after = Inward(polygon[i], polygon[(i + 1) % count]);
        // At a right angle the dot is 0, so both edges move by exactly `distance`. On a straight
        // run it is 1, which halves the sum of two equal normals.
        inner.push_back(polygon[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), BLUNTEST));
    }
    return inner;
}

std::vector<std::uint32_t> Triangulate(const Polygon& polygon) {
    std::vector<std::uint32_t> left(polygon.size()), triangles;
    std::iota(left.begin(), left.end(), 0);

    // A full round without an ear ends the loop, perhaps with corners left over. A square gives 0
    // 1 2, then 0 2 3.
    for (std::size_t misses = 0; left.size() >= 3 && misses < left.size();) {
        if (IsEar(polygon, polygon[left[0]], polygon[left[1]], polygon[left[2]])) {
            triangles.insert(triangles.end(), left.begin(), left.begin() + 3);
            left.erase(left.begin() + 1);
            misses = 0;
        } else {
            std::rotate(left.begin(), left.begin() + 1, left.end());
            ++misses;
        }
    }
    return triangles;
}

}  // namespace tandor::gfx
