/*
 * Places a racer on the track and plays out what the simulation reports about it. OnCreate hides
 * the avatars and waits for the entity; OnEntityInstantiated then learns the player and runs
 * SetPlayersRefs and Init, which set the start pose, build the animation and subscribe to the
 * race. From then on events drive the racer. The dispatcher is shared, so handlers for a single
 * racer's events compare the player with _playerRef first.
 */
#include "client/race_view/racers/bot_view.h"

#include <algorithm>
#include <stdexcept>

#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/entity_view.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/start_simulation_service.h"
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/intro/cinematic_state_view.h"
#include "client/race_view/racers/head/bot_head_icons_ui.h"
#include "client/race_view/racers/outline_setter.h"
#include "client/race_view/track/race_path.h"
#include "platform/engine/render/scene/camera.h"
#include "simulation/model/sim_game.h"

namespace tandor {

using namespace sim;

void BotView::OnCreate() {
    _entityView = GetObject().Get<EntityView>();
    _entityView->OnEntityInstantiated.Subscribe(*this, &BotView::OnEntityInstantiated);
    for (const BotAvatarData& avatar : botAvatarsData) {
        // Nothing shows until WearAvatar switches the chosen one on.
        avatar.AvatarObject->SetActive(false);
        avatar.initVFXContainer->SetActive(false);
    }
    ServiceLocator::Get<CinematicStateView>()->EvtTimelineCinematicEnded.Subscribe(*this,
                                                                                   &BotView::OnCinematicIntroEnded);
}

void BotView::OnEntityInstantiated(SimGame& game) {
    _game = game;
    // Read first, because SetPlayersRefs and Init both depend on it.
    _playerRef = game.Verified().Get<PlayerID>(_entityView->EntityRef());
    const RuntimePlayer* record = game.Verified().GetPlayerData(_playerRef);

    SetPlayersRefs();
    // A player without data is set up from an empty record.
    Init(record ? *record : RuntimePlayer{}, StartSimulationService::IsRejoin());
    // Comes last, as restoring effects needs the avatar and the audio manager that Init provides.
    StartRoutine(CheckVFXAfterReconnection());
}

void BotView::Init(const RuntimePlayer& runtimePlayer, bool fromReconnection) {
    // Both services are needed at once: SetBotAvatar reads the path, and ResetSpeed plays the
    // hover sound.
    _racePath = ServiceLocator::Get<RacePath>();
    _audioManager = ServiceLocator::Get<AudioManager>();
    SetBotAvatar(runtimePlayer, fromReconnection);
    ResetSpeed();
    if (const auto scene = ServiceLocator::TryGet<RaceSceneSimulationManager>())
        scene->RegisterBotView(*this, _playerRef);
}

const BotView::BotAvatarData& BotView::FindAvatar(std::string_view id) const {
    if (std::ranges::count(botAvatarsData, id, &BotAvatarData::Id) != 1) {
        throw std::logic_error(Format("A racer needs exactly one avatar called {0}", id));
    }
    return *std::ranges::find(botAvatarsData, id, &BotAvatarData::Id);
}

void BotView::WearAvatar(std::string_view id) {
    // An avatar worn before is not switched off, so a second call with another id would leave both
    // visible.
    _botAvatarData = FindAvatar(id);
    _botAvatarData.AvatarObject->SetActive(true);
    _botAvatarData.initVFXContainer->SetActive(true);
}

void BotView::SetBotAvatar(const RuntimePlayer&, bool fromReconnection) {
    const Pose start = _racePath->RaceLine().PoseAt(0);
    // Before the first move event, the player's index decides the lane.
    const int laneDirection = _racePath->DirectionOf(_playerRef.Index());
    // The rotation goes first, because CalculateNextPosition shifts the racer along the
    // transform's own right-hand side.
    GetTransform().SetRotation(start.rotation);
    GetTransform().SetPosition(CalculateNextPosition(laneDirection, start.position));

    // An override that wants a camera has to set _isOwnAvatar before it calls this method.
    if (_isOwnAvatar) CreateCameraRig(fromReconnection);
    // The handlers use _botAnimationController, which is made further down, so no race event may
    // be dispatched before this method is through.
    SubscribeSimCallbacks();

    // The animator starts empty, then takes the states of the avatar being worn.
    animator->ClearStates();
    _botAvatarData.AnimatorController(*animator);
    _botAnimationController.emplace(animator);

    botHeadIconsUI->InitiateBoffStunHitsUIManager(_playerRef, true);
    GetObject().GetInChildren<OutlineSetter>()->Configure();

    // Listeners add the lane's offset themselves, so they get the point on the race line.
    BotMoveEvent.Raise(start.position, laneDirection, start.rotation);
}

void BotView::CreateCameraRig(bool fromReconnection) {
    _cameraController = Object::Create("RaceCamera", cameraControllerTemplate)->Get<tandor::CameraController>();
    _cameraController->Init(*this);
    // A player who rejoins does not wait for the intro. Otherwise the camera stays off until
    // OnCinematicIntroEnded, unless the intro is already over.
    if (fromReconnection) CinematicEnded = true;
    _cameraController->SetActive(CinematicEnded);
}

// The intro and the racer may be ready in either order: an existing rig is switched on here, and a
// later one reads the flag.
void BotView::OnCinematicIntroEnded() {
    if (_cameraController) _cameraController->SetActive(true);
    CinematicEnded = true;
}

void BotView::OnViewDestroyed() {
    // The main player's reference is emptied, while an opponent is just taken off the list.
    if (_playerRef == PlayersRefContainer::MainPlayerRef()) {
        PlayersRefContainer::SetMainPlayerRef({});
    } else {
        PlayersRefContainer::RemoveOpponentPlayerRef(_playerRef);
    }
}

void BotView::SubscribeSimCallbacks() {
    SimDispatcher& race = RaceDispatcher();
    race.On<EventBotPositionChanged>().Subscribe(*this, &BotView::Move);
    race.On<EventBotDead>().Subscribe(*this, &BotView::OnBotDead);
    race.On<EventBotRespawn>().Subscribe(*this, &BotView::OnBotRespawn);
    race.On<EventRaceEnded>().Subscribe(*this, &BotView::OnRaceEnd);
    race.On<EventBotCollision>().Subscribe(*this, &BotView::OnBotCollision);
    race.On<EventBotHealthChanged>().Subscribe(*this, &BotView::OnBotHit);
    race.On<EventReactionStart>().Subscribe(*this, &BotView::ActivateReactIcon);
    race.On<EventReactionEnd>().Subscribe(*this, &BotView::DeactivateReactIcon);
    SubscribeEffectCallbacks();
}

void BotView::Move(const EventBotPositionChanged& event) {
    // A position of 0 is skipped, which leaves the racer in its start pose until it has moved.
    if (event.Transform.Position.CurrentValue == 0 || event.bot.PlayerId != _playerRef) return;

    const float speed = event.bot.Velocity.GetTotalSpeed().AsFloat();
    if (_cameraController) _cameraController->SetFieldOfView(speed);

    const Pose onLine = _racePath->RaceLine().PoseAt(_racePath->DistanceOf(event.Transform.Position));
    const int laneDirection = _racePath->DirectionOf(event.Transform.Lane.CurrentValue.AsInt());
    const Vec3 target = CalculateNextPosition(laneDirection, onLine.position);
    Transform& place = GetTransform();
    place.SetRotation(onLine.rotation);
    // The speed is the weight of the blend: at 0 the racer stays, at 0.5 it covers half the gap to
    // the target.
    place.SetPosition(Lerp(place.Position(), target, speed));

    BotMoveEvent.Raise(onLine.position, laneDirection, onLine.rotation);
    _botAnimationController->UpdateLocomotion(event.bot, event.Transform);
}

Vec3 BotView::CalculateNextPosition(int laneDirection, Vec3 pathPoint) const {
    // With lanes 3 apart, a direction of -1 puts the racer 3 to the left of the path, and 0 puts
    // it on the path. The default height of -0.2 sinks it slightly below.
    const float sideways = _racePath->DistanceBetweenLanes() * static_cast<float>(laneDirection);
    return pathPoint + UP * heighFromTrackPath + GetTransform().Right() * sideways;
}

void BotView::OnBotDead(const EventBotDead& event) {
    if (event.bot.PlayerId != _playerRef) return;
    _botAnimationController->PlayDeadAnimation();
    Silence();
    RemoveAllVFXOnDead();
}

void BotView::OnBotRespawn(const EventBotRespawn& event) {
    if (event.bot.PlayerId != _playerRef) return;
    // Sweeps up effects that were shown after the knock-out.
    RemoveAllVFXOnDead();
    _botAnimationController->PlayRecoverAnimation();
    // Has to be cleared before ResetSpeed, which does nothing while the racer is silenced.
    _isSilenced = false;
    ResetSpeed();
}

// Concerns every racer, so there is no player check: whoever is not the winner plays the losing
// pose.
void BotView::OnRaceEnd(const EventRaceEnded& event) {
    Silence();
    RemoveAllVFX();
    if (event.winner == _playerRef) {
        _botAnimationController->PlayWin(true);
    } else {
        _botAnimationController->PlayLose(true);
    }
}

void BotView::OnBotCollision(const EventBotCollision& event) {
    const CardData* card = _game->Verified().Cards().GetCardData(event.playedCardId);
    // A card called "bomb" asks for the sound "bomb_Collision"; an unknown card makes no sound.
    if (card) _audioManager->TryPlayOneShotSfx(card->Id + "_Collision", audioSource);
}

void BotView::OnBotHit(const EventBotHealthChanged& event) {
    // Health that changes for another reason, healing for instance, gets no gesture.
    if (event.bot.PlayerId == _playerRef && event.reason == EHealthChangeReason::Attack) {
        _botAnimationController->PlayTakeDamageAnimation();
    }
}

void BotView::ActivateReactIcon(const EventReactionStart& event) {
    if (event.bot.PlayerId == _playerRef) botHeadIconsUI->ActivateReaction();
}

void BotView::DeactivateReactIcon(const EventReactionEnd& event) {
    if (event.bot.PlayerId == _playerRef) botHeadIconsUI->DeactivateReaction();
}

void BotView::SpeedUp() {
    if (!_isSilenced) _audioManager->PlayBotHoverSpeed(audioSource);
}

void BotView::SlowDown() {
    if (!_isSilenced) _audioManager->PlayBotHoverSlow(audioSource);
}

void BotView::ResetSpeed() {
    if (!_isSilenced) _audioManager->PlayBotHover(audioSource);
}

void BotView::Silence() {
    _isSilenced = true;
    audioSource->Stop();
}

void BotView::EnableDebugCamera() {
    debugCamera->SetActive(true);
}

void BotView::DisableDebugCamera() {
    debugCamera->SetActive(false);
}

void BotView::ChangeFOVDebugCamera(float newFov) {
    debugCamera->fieldOfView = newFov;
}

Bot BotView::GetPlayerBot(const SimFrame& frame, PlayerSlot player) {
    Bot found;
    for (const Bot& bot : frame.All<Bot>()) {
        // The record is copied out of the frame. The loop does not stop at a match, so the last
        // one would count.
        if (bot.PlayerId == player) found = bot;
    }
    return found;
}

}  // namespace tandor
