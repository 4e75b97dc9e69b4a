#pragma once

#include "platform/engine/objects/object.h"
#include "platform/sim/values/handles.h"

namespace tandor {

class BotView;
class PlayerBotView;
class SpectatorCameraController;

/// What a spectator watches the race through: it holds the spectator's cameras, remembers the racer followed, turns the
/// cameras on when the intro ends and looks back while R is held.
class MultiplayerSpectatorView : public Component {
public:
    /// Its object stays inactive until the intro is over.
    Ref<SpectatorCameraController> CameraController;
    /// Empty until the shoulder camera follows someone, and for a racer who is not a player's.
    Ref<PlayerBotView> targetBotView;
    bool cinematicEnded = false;

    bool RaceEnded() const { return _raceEnded; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Routine ListenToIntro();
    void OnSpectatorChangedTarget(sim::PlayerSlot player, BotView& view);
    void OnCinematicIntroEnded();
    void LookBack(bool enable);

    bool _raceEnded = false;
    bool _lookingBack = false;
};

/// The template that `SpectateService` makes the view from.
void BuildMultiplayerSpectatorView(Object& root);

}  // namespace tandor
