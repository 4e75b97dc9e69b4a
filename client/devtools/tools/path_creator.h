#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// How the two handles of a joint of a path move together.
enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

struct Bezier {
    /// The cubic curve's point at t, which is held within 0 to 1.
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
};

/// A spline of cubic curves joined end to end, with a continuity mode at each joint. Points are in the object's
/// space: curve k runs through points 3k to 3k + 3.
class PathCreator : public Component {
public:
    std::vector<Vec3> points;
    std::vector<BezierControlPointMode> modes;

    PathCreator() { Reset(); }

    void Reset();
    int CurveCount() const { return (static_cast<int>(points.size()) - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(points.size()); }
    Vec3 GetControlPoint(int index) const { return points.at(index); }
    /// Moving a joint takes its handles along.
    void SetControlPoint(int index, Vec3 point);
    /// The mode of the joint that the point belongs to, as its middle or one of its handles.
    BezierControlPointMode GetControlPointMode(int index) const { return modes.at((index + 1) / 3); }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void AddCurve();
    /// Removes the last curve, but keeps at least one.
    void RemovePoint();
    /// In world space, at a progress from 0 to 1 along the whole path.
    Vec3 GetPoint(float t) const;
    /// The same in the object's own space.
    Vec3 GetLocalPoint(float t) const;

private:
    void EnforceMode(int index);
};

/// Places its object on a path at a progress.
class PathTracer : public Component {
public:
    Ref<PathCreator> m_path;
    float Progress = 0;

protected:
    void OnUpdate() override;
};

/// Turns its object in the screen's plane to face the pointer.
class LookAtMouse : public Component {
protected:
    void OnUpdate() override;
};

}  // namespace tandor
