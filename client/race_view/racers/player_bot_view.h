#pragma once

#include <memory>

#include "client/race_view/racers/bot_view.h"

namespace tandor {

class BotWrapper;
class CustomDrivonDataContainer;
class DrivonWrapper;

/// The racer of a human player, local or remote: the default avatar, or the one that the player owns.
class PlayerBotView : public BotView {
public:
    /// Sounds when the local player asks for a boost that the racer cannot pay for.
    Ref<AudioSource> engineAudioSource;
    /// Looks back at the racer from ahead.
    Ref<Object> rearCamera;

    void SetRearCameraState(bool enable) { rearCamera->SetActive(enable); }
    void OnRearViewStateUpdated(bool enable);
    void OnTryingToBoostWithoutEnoughHealth();

protected:
    void OnViewDestroyed() override;
    void Init(const sim::RuntimePlayer& runtimePlayer, bool fromReconnection) override;
    void SetPlayersRefs() override;
    void SetBotAvatar(const sim::RuntimePlayer& runtimePlayer, bool fromReconnection) override;
    void OnRaceEnd(const sim::EventRaceEnded& event) override;
    void VFXActivated(const VFXData& data) override;
    void VFXDeactivated(const VFXData& data) override;

private:
    bool IsLocalPlayer() const;
    void LogBotStats(const std::shared_ptr<BotWrapper>& racer) const;
    Routine SetupCustomBot(sim::RuntimePlayer runtimePlayer, bool fromReconnection);
    void WearCustomBot(Object& model);
    void FinishAvatar(const sim::RuntimePlayer& runtimePlayer, bool fromReconnection);
    Routine CoolEngineAudioDown();

    std::shared_ptr<DrivonWrapper> _drivonDataWrapper;
    Ref<CustomDrivonDataContainer> _drivonDataContainer;
    bool _engineAudioReady = true;
    bool _raceEnded = false;
};

}  // namespace tandor
