#include "client/race_view/spectator/multiplayer_spectator_view.h"

#include "client/app/service_locator.h"
#include "client/race/race_dispatcher.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/intro/cinematic_state_view.h"
#include "client/race_view/racers/player_bot_view.h"
#include "client/race_view/spectator/spectator_camera_controller.h"
#include "platform/engine/input/input.h"
#include "simulation/model/events.h"

namespace tandor {

// The view is made as the game starts, and a spectator who comes late hears the end of the intro at once; so it
// listens from the start when it can. The service that made it knows it from here on.
void MultiplayerSpectatorView::OnCreate() {
    if (const auto spectate = GetObject().GetInParents<SpectateService>()) spectate->AdoptSpectator(*this, GetObject());
    CameraController->EvtChangeBotCameraView.Subscribe(*this, &MultiplayerSpectatorView::OnSpectatorChangedTarget);
    if (ServiceLocator::ContainsInstanceOf<CinematicStateView>()) ListenToIntro();
}

void MultiplayerSpectatorView::OnStart() {
    _raceEnded = false;
    RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(*this,
                                                         [this](const sim::EventRaceEnded&) { _raceEnded = true; });
    StartRoutine(WaitForIntro());
}

Routine MultiplayerSpectatorView::WaitForIntro() {
    co_await WaitUntil([] { return ServiceLocator::ContainsInstanceOf<CinematicStateView>(); });
    ListenToIntro();
}

void MultiplayerSpectatorView::ListenToIntro() {
    ServiceLocator::Get<CinematicStateView>()->EvtTimelineCinematicEnded.Subscribe(
        *this, &MultiplayerSpectatorView::OnCinematicIntroEnded);
}

void MultiplayerSpectatorView::OnDestroy() {
    RaceDispatcher().UnsubscribeEvents(*this);
    if (const auto intro = ServiceLocator::TryGet<CinematicStateView>()) {
        intro->EvtTimelineCinematicEnded.Unsubscribe(*this);
    }
}

// Spectated races have human racers only.
void MultiplayerSpectatorView::OnSpectatorChangedTarget(sim::PlayerSlot, BotView& view) {
    // The racer left behind must not go on looking back.
    const bool lookingBack = _lookingBack;
    if (lookingBack) LookBack(false);
    targetBotView = dynamic_cast<PlayerBotView*>(&view);
    if (lookingBack) LookBack(true);
}

void MultiplayerSpectatorView::OnCinematicIntroEnded() {
    cinematicEnded = true;
    CameraController->SetActive(true);
}

void MultiplayerSpectatorView::OnUpdate() {
    if (!cinematicEnded || _raceEnded) return;
    if (Input::KeyDown(Key::R)) LookBack(true);
    if (Input::KeyUp(Key::R)) LookBack(false);
}

void MultiplayerSpectatorView::LookBack(bool enable) {
    _lookingBack = enable;
    if (targetBotView) targetBotView->SetRearCameraState(enable);
    if (const Ref<tandor::CameraController> rig = CameraController->ShoulderCamController())
        rig->SetCameraState(!enable);
}

}  // namespace tandor
