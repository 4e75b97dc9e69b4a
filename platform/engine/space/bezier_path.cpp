/*
 * Joins the anchors with cubic pieces that share a heading at each anchor, then tabulates the
 * length travelled at equal parameter steps. The table turns a distance into a piece and a
 * parameter for a pose, and turns a place on the nearest chord back into a distance. Both lookups
 * count on STEPS_PER_SEGMENT steps for each piece, so the pieces must be complete before they are
 * measured.
 */
#include "platform/engine/space/bezier_path.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tandor {
namespace {

constexpr int STEPS_PER_SEGMENT = 64;

/// As a share of the distance between the anchors. With this, eight anchors on a circle give that circle.
constexpr float HANDLE_LENGTH = 0.347f;

}  // namespace

Vec3 BezierPath::Segment::Point(float t) const {
    const float s = 1 - t;
    return s * s * s * start + 3 * s * s * t * startHandle + 3 * s * t * t * endHandle + t * t * t * end;
}

// A third of the true derivative; the factor does not matter, as PoseAt takes only a direction
// from it.
Vec3 BezierPath::Segment::Tangent(float t) const {
    const float s = 1 - t;
    return s * s * (startHandle - start) + 2 * s * t * (endHandle - startHandle) + t * t * (end - endHandle);
}

BezierPath::BezierPath(std::vector<Anchor> anchors, Ends ends) : _ends(ends) {
    const int count = static_cast<int>(anchors.size());
    if (count < 2) throw std::invalid_argument("A path needs two anchors.");

    auto anchor = [&](int i) {
        // A closed path wraps, so -1 is the last anchor. An open one repeats its end anchor, which
        // makes the difference there zero.
        return anchors[ends == Ends::Closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    auto unit = [](Vec3 vector) { return glm::length(vector) > 1e-6f ? glm::normalize(vector) : Vec3(0); };
    auto heading = [&](int i) {
        const Vec3 leaving = unit(anchor(i + 1).position - anchor(i).position);
        // Bisects the arriving and leaving directions, both at unit length so that the longer side
        // weighs no more. At an open end one of them is zero and the other decides; where the path
        // turns straight back they cancel, and the leaving one is taken.
        const Vec3 between = unit(leaving + unit(anchor(i).position - anchor(i - 1).position));
        return between == Vec3(0) ? leaving : between;
    };

    for (int i = 0; i < (ends == Ends::Closed ? count : count - 1); ++i) {
        const Anchor from = anchor(i), to = anchor(i + 1);
        const float reach = glm::distance(from.position, to.position) * HANDLE_LENGTH;
        // Negated so that a NaN position is refused too.
        if (!(reach > 1e-4f)) throw std::invalid_argument("Two anchors of a path coincide.");
        _segments.push_back({from.position, from.position + heading(i) * reach, to.position - heading(i + 1) * reach,
                             to.position, from.bank, to.bank});
    }
    Measure();
}

// Adds up chords, in double so that many small additions lose little. Two pieces give 129 entries,
// with the joint at index 64.
void BezierPath::Measure() {
    double length = 0;
    _distances = {0};
    for (const Segment& segment : _segments) {
        for (float step = 0; step < STEPS_PER_SEGMENT; ++step) {
            length +=
                glm::distance(segment.Point(step / STEPS_PER_SEGMENT), segment.Point((step + 1) / STEPS_PER_SEGMENT));
            _distances.push_back(static_cast<float>(length));
        }
    }
}

Pose BezierPath::PoseAt(float distance) const {
    // On a loop of length 10, -3 becomes 7 and 23 becomes 3.
    if (_ends == Ends::Closed) distance -= std::floor(distance / Length()) * Length();
    distance = std::isfinite(distance) ? std::clamp(distance, 0.f, Length()) : 0;

    // The first and last entries are left out of the search, so `after` has a predecessor and the
    // full length falls in the last step, not past the table.
    const auto after = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const auto step = after - _distances.begin() - 1;
    const float within = (distance - after[-1]) / std::max(after[0] - after[-1], 1e-9f);
    const Segment& segment = _segments[step / STEPS_PER_SEGMENT];
    // Step 70 with `within` at 0.5 is piece 1 at t = 6.5 / 64.
    const float t = (step % STEPS_PER_SEGMENT + within) / STEPS_PER_SEGMENT;

    // Smoothstep is flat at both ends, so the roll does not change speed abruptly at an anchor.
    const float bank = glm::mix(segment.startBank, segment.endBank, glm::smoothstep(0.f, 1.f, t));
    return {segment.Point(t), LookRotation(segment.Tangent(t)) * AngleAxis(-bank, FORWARD)};
}

// Projects the point onto the chord of every step, so the cost grows with the number of pieces. Of
// equally near places the first wins.
float BezierPath::ClosestDistance(Vec3 point) const {
    float closest = 0, leastGap = INFINITY;
    Vec3 from = _segments.front().start;
    for (std::size_t step = 0; step + 1 < _distances.size(); ++step) {
        const Vec3 to = _segments[step / STEPS_PER_SEGMENT].Point((step % STEPS_PER_SEGMENT + 1.f) / STEPS_PER_SEGMENT);
        const float within = Clamp01(glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
        const float gap = glm::distance(point, Lerp(from, to, within));
        if (gap < leastGap) {
            leastGap = gap;
            closest = Lerp(_distances[step], _distances[step + 1], within);
        }
        from = to;
    }
    return closest;
}

std::vector<Pose> BezierPath::Poses(float from, float to, float spacing) const {
    if (!(spacing > 0)) throw std::invalid_argument("The spacing must be positive.");
    // From 0 to 10 at spacing 4 makes 3 steps, so poses at 0, 3.33, 6.67 and 10. Equal ends still
    // give two poses.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / spacing)));
    std::vector<Pose> poses;
    for (int step = 0; step <= steps; ++step)
        poses.push_back(PoseAt(glm::mix(from, to, static_cast<float>(step) / steps)));
    return poses;
}

}  // namespace tandor
