#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

class PlayerBotView;

/// The overlay of the debug camera, which looks at the local racer from behind with a field of view of its own.
class DebugScreen : public Component {
public:
    static constexpr const char* NO_VIEW = "No Player Bot View found.";

    void ActivateScreen();
    void DeactivateScreen();
    void SetFOV(int fov);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Found on the first activation, and kept.
    Ref<PlayerBotView> _playerBotView;
};

}  // namespace tandor
