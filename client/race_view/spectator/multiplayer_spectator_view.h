#pragma once

#include "platform/engine/objects/object.h"

namespace tandor {

class PlayerBotView;
class SpectatorCameraController;

/// What a spectator watches the race through: it holds the spectator's cameras, remembers the racer followed, turns the
/// cameras on when the intro ends and looks back while R is held.
class MultiplayerSpectatorView : public Component {
public:
    Ref<SpectatorCameraController> CameraController;
    Ref<PlayerBotView> targetBotView;
    bool cinematicEnded = false;
};

/// The template that `SpectateService` makes the view from.
void BuildMultiplayerSpectatorView(Object& root);

}  // namespace tandor
