#pragma once

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"
#include "platform/sim/values/handles.h"

namespace tandor {

/// Shows one racer on the track.
class BotView : public Component {
public:
    /// The point on the race line, the direction of the lane and the rotation, after every move.
    Event<Vec3, int, Quat> BotMoveEvent;

    sim::PlayerSlot PlayerRef() const { return _playerRef; }

private:
    sim::PlayerSlot _playerRef;
};

}  // namespace tandor
