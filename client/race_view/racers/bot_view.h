#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/race_view/racers/bot_animation_controller.h"
#include "client/race_view/racers/i_bot_view.h"
#include "platform/base/event.h"
#include "platform/engine/math.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/render/material/material.h"
#include "simulation/model/events.h"

namespace tandor {

namespace gfx {
class Camera;
}
namespace sim {
class SimGame;
struct CardEffectData;
}  // namespace sim
class AudioManager;
class AudioSource;
class BotHeadIconsUI;
class EntityView;
class ParticleSystem;
class RacePath;
class VFX;

/// Shows one racer: places it on the track, and answers its events with poses, effects and sounds.
class BotView : public Component, public IBotView {
public:
    static constexpr const char* AVATAR_BASIC = "basic";
    static constexpr const char* AVATAR_PIM = "pim";
    static constexpr const char* VFX_SPEED = "speed-lines";
    static constexpr const char* SFX_SPEED = "SFX_Speed";
    static constexpr const char* VFX_BOT_COLLISION = "generic-collision";
    static constexpr const char* SFX_BOT_COLLISION = "SFX_Bot_Collision";

    /// One of the models that the racer can wear.
    struct BotAvatarData {
        std::string Id;
        Ref<Object> AvatarObject;
        /// Adds the states, which find their bones by name.
        std::function<void(Animator&)> AnimatorController;
        std::vector<Ref<gfx::MeshRenderer>> BotBody;
        Ref<gfx::MeshRenderer> BotEyes;
        Ref<Object> initVFXContainer;
    };

    /// An effect that has been built on this racer.
    struct VFXData {
        Ref<tandor::VFX> VFX;
        gfx::Material Material;
    };

    /// After each placement: the point on the race line, the lane's direction from it, and the rotation.
    Event<Vec3, int, Quat> BotMoveEvent;
    bool CinematicEnded = false;

    Template cameraControllerTemplate;
    Ref<AudioSource> audioSource;
    Ref<Animator> animator;
    float heighFromTrackPath = -0.2f;
    std::vector<BotAvatarData> botAvatarsData;
    Ref<BotHeadIconsUI> botHeadIconsUI;
    Ref<ParticleSystem> shadow;
    Ref<gfx::Camera> debugCamera;

    sim::PlayerSlot PlayerRef() const override { return _playerRef; }
    bool IsOwnAvatar() const override { return _isOwnAvatar; }
    Ref<tandor::CameraController> CameraController() const override { return _cameraController; }
    const std::vector<Ref<gfx::MeshRenderer>>& BotBody() const override { return _botAvatarData.BotBody; }
    Ref<gfx::MeshRenderer> BotEyes() const { return _botAvatarData.BotEyes; }
    Ref<ParticleSystem> Shadow() const { return shadow; }

    void SpeedUp() override;
    void SlowDown() override;
    void ResetSpeed() override;

    void EnableDebugCamera();
    void DisableDebugCamera();
    void ChangeFOVDebugCamera(float newFov);

    void ActivateReactIcon(const sim::EventReactionStart& event);
    void DeactivateReactIcon(const sim::EventReactionEnd& event);

    /// Builds the effect on first use. An empty sound id is silent; an unknown effect is reported, and gives null.
    const VFXData* ShowVFX(const std::string& vfxId, const std::string& sfxId = {});

    /// An empty record for a player without a racer.
    static sim::Bot GetPlayerBot(const sim::SimFrame& frame, sim::PlayerSlot player);

protected:
    void OnCreate() override;
    void OnDestroy() override { OnViewDestroyed(); }

    virtual void OnViewDestroyed();
    virtual void Init(const sim::RuntimePlayer& runtimePlayer, bool fromReconnection);
    virtual void SetPlayersRefs() = 0;
    /// An override chooses the avatar first.
    virtual void SetBotAvatar(const sim::RuntimePlayer& runtimePlayer, bool fromReconnection);
    virtual void OnRaceEnd(const sim::EventRaceEnded& event);
    virtual void VFXActivated(const VFXData&) {}
    virtual void VFXDeactivated(const VFXData&) {}

    /// Throws unless exactly one variant has the id.
    const BotAvatarData& FindAvatar(std::string_view id) const;
    void WearAvatar(std::string_view id);

    Ref<sim::SimGame> _game;
    Ref<EntityView> _entityView;
    bool _isOwnAvatar = false;
    BotAvatarData _botAvatarData;

private:
    void OnEntityInstantiated(sim::SimGame& game);
    void OnCinematicIntroEnded();
    void CreateCameraRig(bool fromReconnection);
    void SubscribeSimCallbacks();

    void Move(const sim::EventBotPositionChanged& event);
    Vec3 CalculateNextPosition(int laneDirection, Vec3 pathPoint) const;

    void OnBotDead(const sim::EventBotDead& event);
    void OnBotRespawn(const sim::EventBotRespawn& event);
    void OnBotCollision(const sim::EventBotCollision& event);
    void OnBotHit(const sim::EventBotHealthChanged& event);
    void Silence();

    void SubscribeEffectCallbacks();
    void ApplyWindupVFX(const sim::EventCardPlayed& event);
    void CardEffectStarted(const sim::EventCardEffectStarted& event);
    void RemoveVFX(const sim::EventCardEffectEnded& event);
    void ForceRemoveVFX(const sim::EventVFXRemoved& event);
    void OnCollisionMovement(const sim::EventBotCollisionMovement& event);
    void ToggleSpeedVFXAndSFX(sim::PlayerSlot player, bool enable);
    const sim::CardEffectData* FindEffectData(int cardId, const std::string& cardEffectId, bool isFromInput) const;
    /// Null unless the event's effect has something to show on this racer.
    template <class EffectEvent>
    const sim::CardEffectData* FindShownEffect(const EffectEvent& event) const;
    const VFXData* CreateNewVFX(const std::string& vfxId);
    void HideVFX(const std::string& vfxId);
    void RemoveAllVFX();
    void RemoveAllVFXOnDead();
    Routine CheckVFXAfterReconnection();
    void CheckShieldVFXAfterReconnection(const sim::SimFrame& frame);
    void RestoreVFX(const sim::CardEffectData* effect);

    sim::PlayerSlot _playerRef;
    Ref<tandor::CameraController> _cameraController;
    Ref<RacePath> _racePath;
    Ref<AudioManager> _audioManager;
    std::optional<BotAnimationController> _botAnimationController;
    std::map<std::string, VFXData> _vfxs;
    /// Knocked out or finished: effects that end now must not bring the hover sound back.
    bool _isSilenced = false;
};

}  // namespace tandor
