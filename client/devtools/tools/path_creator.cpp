/*
 * Edits and samples a spline of cubic Bezier curves, and offers components that follow it or turn
 * toward the pointer. Neighbouring curves share their end point, so n curves have 3n + 1 points
 * and n + 1 modes, and every edit must keep both sizes in step. Edits go through EnforceMode,
 * which repositions one handle to suit the joint's mode.
 */
#include "client/devtools/tools/path_creator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/input/input.h"
#include "platform/engine/objects/transform.h"
#include "platform/engine/render/scene/camera.h"

namespace tandor {

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

void PathCreator::Reset() {
    points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes = {BezierControlPointMode::Mirrored, BezierControlPointMode::Mirrored};
}

void PathCreator::SetControlPoint(int index, Vec3 point) {
    if (index % 3 == 0) {
        // The checked access comes before the unchecked ones below, so a bad index throws before
        // any handle has moved.
        const Vec3 delta = point - points.at(index);
        if (index > 0) points[index - 1] += delta;
        if (index + 1 < ControlPointCount()) points[index + 1] += delta;
    }
    points.at(index) = point;
    EnforceMode(index);
}

void PathCreator::SetControlPointMode(int index, BezierControlPointMode mode) {
    // Maps a joint and its two handles to one mode: points 2, 3 and 4 all give joint 1.
    modes.at((index + 1) / 3) = mode;
    EnforceMode(index);
}

void PathCreator::EnforceMode(int index) {
    const int joint = (index + 1) / 3;
    const BezierControlPointMode mode = modes.at(joint);
    // The first and last joints have a handle on one side only, so there is nothing to match.
    if (mode == BezierControlPointMode::Free || joint == 0 || joint == static_cast<int>(modes.size()) - 1) return;

    const int middle = joint * 3;
    // The edited handle stays and the opposite one moves. For index 4 the middle is 3, point 4 is
    // fixed and point 2 is enforced; editing the joint itself keeps the handle before it.
    const bool fixedBefore = index <= middle;
    const int fixed = fixedBefore ? middle - 1 : middle + 1;
    const int enforced = fixedBefore ? middle + 1 : middle - 1;
    // Runs from the fixed handle to the joint, so adding it to the joint lands on the far side at
    // the same distance, which is the mirrored case.
    Vec3 tangent = points[middle] - points[fixed];
    if (mode == BezierControlPointMode::Aligned) {
        const float length = glm::length(tangent);
        // Aligned takes the direction only and keeps the enforced handle's own distance.
        tangent = (length > 0.00001f ? tangent / length : Vec3{}) * glm::distance(points[middle], points[enforced]);
    }
    points[enforced] = points[middle] + tangent;
}

void PathCreator::AddCurve() {
    const Vec3 last = points.back();
    for (float step = 1; step <= 3; ++step) points.push_back(last + Vec3{step, 0, 0});
    modes.push_back(modes.back());
    // The former end joint is now an inner one: with 7 points this is index 3, and point 4 is
    // moved to suit point 2.
    EnforceMode(ControlPointCount() - 4);
}

void PathCreator::RemovePoint() {
    if (CurveCount() < 2) return;
    points.resize(points.size() - 3);
    modes.pop_back();
    // At least two modes remain after the pop, so the one before the last exists.
    modes.back() = modes[modes.size() - 2];
    EnforceMode(ControlPointCount() - 4);
}

Vec3 PathCreator::GetLocalPoint(float t) const {
    int first = 0;
    float local = 1;
    // At t = 1 the curve number would equal CurveCount and read past the points, so the end is
    // handled apart. With 2 curves, t = 0.75 gives s = 1.5: curve 1, halfway, from point 3.
    if (t < 1) {
        const float s = std::clamp(t, 0.f, 1.f) * static_cast<float>(CurveCount());
        const int i = static_cast<int>(s);
        local = s - static_cast<float>(i);
        first = i * 3;
    } else {
        first = ControlPointCount() - 4;
    }
    return Bezier::GetPoint(points[first], points[first + 1], points[first + 2], points[first + 3], local);
}

Vec3 PathCreator::GetPoint(float t) const {
    return GetTransform().TransformPoint(GetLocalPoint(t));
}

void PathTracer::OnUpdate() {
    if (m_path) GetTransform().SetPosition(m_path->GetPoint(Progress));
}

void LookAtMouse::OnUpdate() {
    const auto camera = gfx::Camera::Main();
    if (!camera) return;
    const auto screen = camera->WorldToScreen(GetTransform().Position());
    if (!screen) return;
    const Vec2 pointer = Input::MousePosition();
    // The factor turns radians into degrees.
    const float degrees = std::atan2(pointer.y - screen->y, pointer.x - screen->x) * 57.29578f;
    GetTransform().SetRotation(AngleAxis(degrees, FORWARD));
}

}  // namespace tandor
