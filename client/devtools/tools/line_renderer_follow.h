#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// A line drawn through points, as a thin beam.
class LineRenderer : public Component {
public:
    std::vector<Vec3> positions;
    float width = 0.08f;
    Color color = WHITE;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    Vec3 GetPosition(int index) const { return positions.at(index); }

protected:
    void OnCreate() override;
};

/// Walks its object along the points of a line, in equal steps that together take `moveTime`.
class LineRendererFollow : public Component {
public:
    Ref<LineRenderer> toFollow;
    float moveTime = 1;
    /// Turns to face the way it goes.
    bool forward = false;
    float stepTime = 0;
    int linePositionIndex = 0;

    void GoToNextPosition();

protected:
    void OnStart() override;
};

}  // namespace tandor
