#pragma once

#include <vector>

#include "platform/engine/space/pose.h"

namespace tandor {

/// A smooth curve through anchors, measured by distance along it. A closed path loops past its end and before its
/// start; an open one stops there.
class BezierPath {
public:
    /// A point that the path passes through.
    struct Anchor {
        Vec3 position{};
        /// Degrees; positive lowers the right-hand side, as for a turn to the right.
        float bank = 0;
    };

    enum class Ends { Closed, Open };

    /// Throws `std::invalid_argument` unless there are two anchors or more, each apart from the next.
    explicit BezierPath(std::vector<Anchor> anchors, Ends ends = Ends::Closed);

    float Length() const { return _distances.back(); }

    Vec3 PointAt(float distance) const { return PoseAt(distance).position; }
    /// Looks along the path, upright but for the bank.
    Quat RotationAt(float distance) const { return PoseAt(distance).rotation; }
    Pose PoseAt(float distance) const;

    /// How far along the path its nearest point to `point` lies.
    float ClosestDistance(Vec3 point) const;

    /// Evenly spaced poses that include both ends and lie at most `spacing` apart, to sweep a shape along.
    std::vector<Pose> Poses(float from, float to, float spacing) const;

private:
    /// One cubic piece.
    struct Segment {
        Vec3 start, startHandle, endHandle, end;
        float startBank, endBank;

        Vec3 Point(float t) const;
        Vec3 Tangent(float t) const;
    };

    void Measure();

    Ends _ends;
    std::vector<Segment> _segments;
    /// The distance at each of the equal steps of the curve's parameter.
    std::vector<float> _distances;
};

}  // namespace tandor
