/*
 * Runs the view of a player's racer on top of BotView. Init finds out whether the racer is the
 * local player's, subscribes to input if so, and then hands over to the base. SetBotAvatar picks a
 * custom model, loaded in a routine, or the built-in one, and both paths end in FinishAvatar.
 * Logging and colours depend on _isOwnAvatar, so Init has to set it before an avatar is chosen. At
 * the race's end the rear camera takes over for the main player, and rear-view input no longer has
 * an effect.
 */
#include "client/race_view/racers/player_bot_view.h"

#include <algorithm>

#include "client/accounts/players/players_data_manager.h"
#include "client/app/remote_config/remote_config_records.h"
#include "client/app/remote_config/remote_configs.h"
#include "client/content/avatars/custom_drivon_data_container.h"
#include "client/content/avatars/drivons_addressables_manager.h"
#include "client/content/racers/drivon_wrapper.h"
#include "client/kit/theme.h"
#include "client/race/input/input_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/entity_view.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/racers/skin_damage_controller.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/content/content.h"
#include "platform/engine/objects/world.h"
#include "simulation/model/sim_game.h"

namespace tandor {
namespace {

constexpr double ENGINE_AUDIO_COOLDOWN_SECONDS = 3;

/// Null when owned racers are switched off, or the player or the choice is not known.
std::shared_ptr<BotWrapper> SelectedRacerOf(const sim::RuntimePlayer& player) {
    if (!RemoteConfigs::Get<GeneralSettings>().DrivonsEnabled || !player.playfabId) return nullptr;
    const auto record = ServiceLocator::Get<PlayersDataManager>()->ContainsPlayerData(*player.playfabId);
    return record ? record->TryGetSelectedDrivon() : nullptr;
}

void DestroyEarlierCameraRig() {
    const auto rig = World::Current().Root().GetInChildren<CameraController>(Search::All);
    if (rig) rig->GetObject().Destroy();
}

}  // namespace

bool PlayerBotView::IsLocalPlayer() const {
    return std::ranges::count(_game->LocalPlayers(), PlayerRef()) > 0;
}

void PlayerBotView::Init(const sim::RuntimePlayer& runtimePlayer, bool fromReconnection) {
    SetRearCameraState(false);
    _isOwnAvatar = IsLocalPlayer();
    if (_isOwnAvatar) {
        if (fromReconnection) DestroyEarlierCameraRig();
        RaceDispatcher().On<sim::EventTryBoostWithoutHealth>().Subscribe(
            *this, [this](const sim::EventTryBoostWithoutHealth& event) {
                if (event.bot.PlayerId == PlayerRef()) OnTryingToBoostWithoutEnoughHealth();
            });
        if (const auto input = ServiceLocator::TryGet<InputManager>()) {
            input->RearViewStateUpdated.Subscribe(*this, &PlayerBotView::OnRearViewStateUpdated);
        }
    }
    BotView::Init(runtimePlayer, fromReconnection);
}

void PlayerBotView::SetPlayersRefs() {
    if (ServiceLocator::ContainsInstanceOf<SpectateService>()) return;
    if (!IsLocalPlayer()) return PlayersRefContainer::AddOpponentPlayerRef(PlayerRef(), false);

    PlayersRefContainer::SetMainPlayerRef(PlayerRef());
    PlayersRefContainer::SetMainPlayerEntityRef(_entityView->EntityRef());
    Log::Info("[PlayerBotView]::SetPlayersRefs()::PlayersRefContainer.MainPlayerRef = {0}", PlayerRef().ToString());
}

void PlayerBotView::SetBotAvatar(const sim::RuntimePlayer& runtimePlayer, bool fromReconnection) {
    const std::shared_ptr<BotWrapper> racer = SelectedRacerOf(runtimePlayer);
    if (racer && _isOwnAvatar) LogBotStats(racer);

    _drivonDataWrapper = AsDrivon(racer);
    // The wrapper is kept even when its racer is not downloaded and AVATAR_PIM is worn instead, so
    // OnViewDestroyed releases it in that case too.
    if (_drivonDataWrapper && _drivonDataWrapper->isDrivonDownloaded) {
        StartRoutine(SetupCustomBot(runtimePlayer, fromReconnection));
        return;
    }
    WearAvatar(AVATAR_PIM);
    FinishAvatar(runtimePlayer, fromReconnection);
}

// The player is taken by value because the routine goes on after SetBotAvatar has returned, when a
// reference could dangle. The manager likewise lives in the routine's own frame across both waits.
Routine PlayerBotView::SetupCustomBot(sim::RuntimePlayer runtimePlayer, bool fromReconnection) {
    const auto manager = std::make_shared<DrivonsAddressablesManager>();
    try {
        // After a reconnection the download step runs again, although the racer is already marked
        // as downloaded.
        if (fromReconnection) co_await manager->DownloadDrivon(_drivonDataWrapper);
        const Ref<Object> model = co_await manager->LoadDrivon(_drivonDataWrapper);
        WearCustomBot(*model);
    } catch (const ContentError& error) {
        // Without an avatar the player would have neither racer nor camera.
        Log::Error("[PlayerBotView]::SetupCustomBot()::{0}", error.what());
        WearAvatar(AVATAR_PIM);
    }
    FinishAvatar(runtimePlayer, fromReconnection);
}

void PlayerBotView::WearCustomBot(Object& model) {
    _drivonDataContainer = model.Get<CustomDrivonDataContainer>();
    animator = model.Get<Animator>();

    // Starting from the built-in avatar's data keeps the fields that are not replaced below, such
    // as the effects container.
    _botAvatarData = FindAvatar(AVATAR_PIM);
    _botAvatarData.AnimatorController = _drivonDataContainer->AnimatorController;
    _botAvatarData.BotBody.clear();
    _botAvatarData.BotEyes = nullptr;
    for (const auto& [part, renderer] : _drivonDataContainer->BotBodyDict()) {
        // The face takes the place of the eyes, and the other parts count as body. Without the
        // clearing above, BotBody would still list the built-in avatar's renderers as well.
        if (part == DrivonsAddressablesManager::FaceTypeName) {
            _botAvatarData.BotEyes = renderer;
        } else {
            _botAvatarData.BotBody.push_back(renderer);
        }
    }
    model.Get<CustomSkinDamageController>()->SetController(PlayerRef(), *_botAvatarData.initVFXContainer);

    // AvatarObject still points to the built-in avatar here, so this reference has to be taken
    // before the last line replaces the field. Copying parent, scale and position puts the custom
    // model in the same place.
    const Object& standIn = *_botAvatarData.AvatarObject;
    model.SetParent(standIn.Parent());
    model.transform.localScale = standIn.transform.localScale;
    model.transform.localPosition = standIn.transform.localPosition;
    _botAvatarData.AvatarObject = model;
}

void PlayerBotView::FinishAvatar(const sim::RuntimePlayer& runtimePlayer, bool fromReconnection) {
    // Two players may wear the same avatar, so its lights say whose it is.
    for (const auto& renderer : _botAvatarData.AvatarObject->GetAllInChildren<gfx::MeshRenderer>()) {
        renderer->OwnMaterial().Set("_Accent", _isOwnAvatar ? theme::Cyan : theme::Pink);
    }
    // The qualified call goes to the base version; an unqualified one would come back to this
    // class's SetBotAvatar and start over. It waits until _botAvatarData is filled, which for a
    // custom racer is only after loading.
    BotView::SetBotAvatar(runtimePlayer, fromReconnection);
}

void PlayerBotView::LogBotStats(const std::shared_ptr<BotWrapper>& racer) const {
    const BotData& stats = *racer->botData;
    Log::Info(
        "Local Bot Stats \nMaxSpeed Score: {0} MaxSpeed: {1} \nAcc Score: {2} Acc: {3}\n"
        "Durability Score: {4} Durability: {5}\nWillpower Score: {6} Willpower: {7}\n",
        stats.MaxSpeedScore, stats.MaxSpeed, stats.AccelerationScore, stats.Acceleration, stats.DurabilityScore,
        stats.Durability, stats.WillpowerScore, stats.Willpower);

    const auto drivon = AsDrivon(racer);
    if (!drivon) return;
    const DrivonData& parts = drivon->DrivonData();
    Log::Info(
        "Local Bot Body Parts \nFace: {0}\nShoulders: {1}\nTop Body: {2}\nBottom Body: {3}\nArms: {4}\nLegs: {5}\n",
        parts.face.TraitType, parts.shoulders.TraitType, parts.top_body.TraitType, parts.bottom_body.TraitType,
        parts.arms.TraitType, parts.legs.TraitType);
}

void PlayerBotView::VFXActivated(const VFXData& data) {
    if (data.Material && _drivonDataContainer) _drivonDataContainer->SetBotMaterial(data.Material);
}

void PlayerBotView::VFXDeactivated(const VFXData& data) {
    if (data.Material && _drivonDataContainer) _drivonDataContainer->ResetToOriginalMaterials();
}

void PlayerBotView::OnRearViewStateUpdated(bool enable) {
    // A change is ignored before the cinematic has ended, after the race has, or while there is no
    // race camera. Past this line the two cameras are switched in opposite directions, so one
    // replaces the other.
    if (!CinematicEnded || _raceEnded || !CameraController()) return;
    SetRearCameraState(enable);
    CameraController()->SetCameraState(!enable);
}

void PlayerBotView::OnRaceEnd(const sim::EventRaceEnded& event) {
    // This is set first, so that a later rear-view change cannot switch the race camera back on.
    _raceEnded = true;
    BotView::OnRaceEnd(event);
    if (PlayerRef() != PlayersRefContainer::MainPlayerRef()) return;

    SetRearCameraState(true);
    CameraController()->Disable();
}

void PlayerBotView::OnTryingToBoostWithoutEnoughHealth() {
    // Two conditions hold the sound back: the cooldown, which begins along with the sound, and the
    // sound itself if it lasts longer. With 3 seconds, a second try after 2 is silent, and one
    // after 4 is heard if the clip has ended.
    if (!_engineAudioReady || engineAudioSource->IsPlaying()) return;
    engineAudioSource->Play();
    StartRoutine(CoolEngineAudioDown());
}

Routine PlayerBotView::CoolEngineAudioDown() {
    _engineAudioReady = false;
    co_await Delay(ENGINE_AUDIO_COOLDOWN_SECONDS);
    _engineAudioReady = true;
}

void PlayerBotView::OnViewDestroyed() {
    BotView::OnViewDestroyed();
    if (_drivonDataWrapper) _drivonDataWrapper->ReleaseHandle();
}

}  // namespace tandor
