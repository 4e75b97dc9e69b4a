#pragma once

#include "platform/engine/objects/object.h"
#include "platform/engine/space/bezier_path.h"

namespace tandor::test {

/// A sample race scene that uses most of the renderer. Its models are the assets "robot.model", "pip.model" and
/// "pad.model".
class NeonCircuit {
public:
    NeonCircuit();

    /// Puts the followed robot at a distance along the road, with its rival ahead.
    void DriveTo(float distance);

private:
    Pose InLane(float distance, int lane) const;
    Ref<Object> Place(const std::string& model, Pose pose);

    void AddRoad();
    void AddSkyline();
    void AddPickups();
    void AddRobots();
    void AddCamera();

    BezierPath _path;
    Ref<Object> _root, _robot, _rival;
};

}  // namespace tandor::test
