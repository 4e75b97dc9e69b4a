#pragma once

#include "platform/engine/objects/component.h"
#include "platform/sim/values/handles.h"

namespace tandor {

/// Shows one racer on the track.
class BotView : public Component {
public:
    sim::PlayerSlot PlayerRef() const { return _playerRef; }

private:
    sim::PlayerSlot _playerRef;
};

}  // namespace tandor
