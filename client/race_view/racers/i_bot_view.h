#pragma once

#include <vector>

#include "platform/base/ref.h"
#include "platform/sim/values/handles.h"

namespace tandor {

namespace gfx {
class MeshRenderer;
}
class CameraController;

/// What a visual effect knows of the racer that wears it.
class IBotView {
public:
    virtual sim::PlayerSlot PlayerRef() const = 0;
    /// True for the local player's racer.
    virtual bool IsOwnAvatar() const = 0;
    /// Empty unless this is the own avatar.
    virtual Ref<tandor::CameraController> CameraController() const = 0;
    virtual const std::vector<Ref<gfx::MeshRenderer>>& BotBody() const = 0;

    // These switch the hover sound.
    virtual void SpeedUp() = 0;
    virtual void SlowDown() = 0;
    virtual void ResetSpeed() = 0;

protected:
    ~IBotView() = default;
};

}  // namespace tandor
