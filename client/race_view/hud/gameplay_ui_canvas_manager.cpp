/*
 * Starts the race's instruments and keeps them on one racer, whose slot is held in _watched. Init
 * subscribes to the countdown, the loading and the end of the race, so it has to run before those
 * events are raised. GameLoaded then picks the racer, fills each instrument from the verified
 * frame and only afterwards listens for position changes. A spectator has a second way into
 * GameLoaded through OnStart, and its camera moves _watched from racer to racer.
 */
#include "client/race_view/hud/gameplay_ui_canvas_manager.h"

#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/ai/ai_win_rate_controller.h"
#include "client/race/connection_flow.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/photon_quantum_helper.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race/start_simulation_service.h"
#include "client/race_view/hud/counters/laps_ui.h"
#include "client/race_view/hud/counters/position_badge_ui.h"
#include "client/race_view/hud/counters/pulse_cells_ui.h"
#include "client/race_view/hud/counters/speedometer.h"
#include "client/race_view/hud/health/health_bar_canvas_manager.h"
#include "client/race_view/hud/log/action_logs_ui_manager.h"
#include "client/race_view/hud/warnings/incoming_attack_ui_manager.h"
#include "client/race_view/results/race_result_popup_ui.h"
#include "client/race_view/spectator/spectated_camera.h"
#include "client/race_view/spectator/spectator_camera_controller.h"
#include "platform/engine/animation/tweens.h"
#include "platform/engine/input/input.h"
#include "simulation/rules/racers.h"

namespace tandor {
namespace {

/// All zero for a racer who is not there.
sim::Bot GetPlayerBot(const sim::SimFrame& frame, sim::PlayerSlot slot) {
    const sim::Bot* bot = sim::FindBot(frame, slot);
    return bot ? *bot : sim::Bot();
}

}  // namespace

void GameplayUICanvasManager::Init() {
    RaceDispatcher().On<sim::EventCountdownChanged>().Subscribe(*this, &GameplayUICanvasManager::DoCountDownStep);
    RaceDispatcher().On<sim::EventGameplayLoaded>().Subscribe(*this, &GameplayUICanvasManager::GameLoaded);
    RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(*this, &GameplayUICanvasManager::RaceFinished);

    // The relay, the starter and the win rate controller are each optional here: without one, its
    // part is skipped and the rest of the HUD still starts.
    if (const auto relay = ServiceLocator::TryGet<PhotonConnectionService>()) {
        relay->EventClientDisconnected.Subscribe(*this, &GameplayUICanvasManager::OnLostConnection);
    }
    if (const auto starter = ServiceLocator::TryGet<StartSimulationService>()) {
        starter->OnGameStartFromReconnection.Subscribe(*this, &GameplayUICanvasManager::OnGameStartedFromReconnection);
    }
    if (const auto winRate = ServiceLocator::TryGet<AIWinRateController>()) {
        const auto balancing = ServiceLocator::TryGet<BalancingManager>();
        winRate->Init(balancing ? balancing->GetConstantsDatabase() : nullptr);
    }
    raceResultPopup->HidePopup();
}

void GameplayUICanvasManager::OnStart() {
    if (ServiceLocator::ContainsInstanceOf<SpectateService>()) StartRoutine(WaitGameLoadedIfSpectator());
}

// A spectator may arrive when the loading event has already been raised. Once a verified frame
// shows a match under way, this builds the event itself and hands it to GameLoaded; in any other
// state it leaves the start to the real event.
Routine GameplayUICanvasManager::WaitGameLoadedIfSpectator() {
    while (!PhotonQuantumHelper::HasAVerifiedFrame()) co_await NextFrame();
    sim::SimGame& game = *SimRunner::DefaultGame();
    if (game.Verified().Singleton<sim::GameplayState>().state != sim::EGameplayState::Match) co_return;

    sim::EventGameplayLoaded missed;
    missed.SetGame(game);
    GameLoaded(missed);
}

void GameplayUICanvasManager::OnUpdate() {
    if (Input::KeyUp(Key::Escape)) ToggleOptions();
}

void GameplayUICanvasManager::ToggleOptions() {
    optionsScreen->SetActive(!optionsScreen->IsActiveSelf());
}

void GameplayUICanvasManager::DoCountDownStep(const sim::EventCountdownChanged&) {
    // Steps beyond the last sprite are ignored, which also keeps the index in range and makes an
    // empty list harmless.
    if (_counter >= countDownSprites.size()) return;
    if (_counter == 0) SendConnectionFlow("in-game", "countdown-step:start");

    imageCountDown->SetActive(true);
    imageCountDown->sprite = countDownSprites[_counter++];
    // _counter has already moved on, so it equals the size at the last sprite. With four sprites,
    // the first three steps play the counting sound and the fourth plays the go sound and reports
    // the end.
    if (_counter < countDownSprites.size()) {
        ServiceLocator::Get<AudioManager>()->PlayStartCountDown();
    } else {
        ServiceLocator::Get<AudioManager>()->PlayStartCountDownGo();
        SendConnectionFlow("in-game", "countdown-step:end");
    }

    // The previous step's tween may still be shrinking the image, and a finished one has left it
    // at 0. Ending it and restoring the full scale lets each sprite start at its own size.
    Tween::KillAll(imageCountDown);
    imageCountDown->GetTransform().localScale = Vec3(1);
    tween::Scale(imageCountDown, 0, 0.9f).SetEase(Ease::InBack);
}

void GameplayUICanvasManager::GameLoaded(const sim::EventGameplayLoaded& event) {
    // Both the event and WaitGameLoadedIfSpectator can lead here. A second pass would initialise
    // the instruments again and subscribe the position handler twice.
    if (std::exchange(_loaded, true)) return;
    SendConnectionFlow("in-game", "photon-gameplayLoaded-event");

    const bool isSpectator = ServiceLocator::ContainsInstanceOf<SpectateService>();
    _watched = isSpectator ? PlayersRefContainer::SpectatorInitialPlayerRef : PlayersRefContainer::MainPlayerRef();
    const sim::SimFrame& frame = event.Game().Verified();
    const sim::Bot bot = GetPlayerBot(frame, _watched);

    if (isSpectator)
        StartRoutine(FollowSpectatedCamera());
    else
        incomingAttackUIManager->Init(bot, frame);
    actionLogsUIManager->InitializeSystem();
    healthBarCanvasManager->InitHealthBarsUI(frame, isSpectator);
    lapsUI->Init(GetCurrentLap(bot), frame.Constants().NUM_LAPS);
    // PositionInRace counts from 0, so the leader's 0 is shown as 1.
    positionBadgeUI->InitPlayerPosition(bot.PositionInRace + 1);
    pulseCellsUI->InitUI(bot);
    instruments->blocksPointer = true;
    tween::Fade(instruments, 1, 0.3f);
    // Subscribed last, so that the handler finds the laps and the badge initialised and _watched
    // set.
    RaceDispatcher().On<sim::EventBotPositionChanged>().Subscribe(*this,
                                                                  &GameplayUICanvasManager::BotPositionChangedHandler);
}

void GameplayUICanvasManager::BotPositionChangedHandler(const sim::EventBotPositionChanged& event) {
    // The laps change only with the watched racer's own events, while the badge below is refreshed
    // by those of every racer.
    if (event.bot.PlayerId == _watched)
        lapsUI->UpdateRaceLaps(GetCurrentLap(event.bot), event.bot.Lap.MaxValue.AsInt());

    // Nothing else gives the badge its place. A racer who stands still raises no event, and is overtaken all the same.
    positionBadgeUI->SetPosition(GetPlayerBot(event.Game().Verified(), _watched).PositionInRace + 1);
}

Routine GameplayUICanvasManager::FollowSpectatedCamera() {
    // The camera may not exist yet when the race loads, and there is nothing to subscribe to until
    // it does.
    co_await WaitUntil([] { return static_cast<bool>(SpectatedCamera()); });
    SpectatedCamera()->EvtChangeBotCameraView.Subscribe(
        *this, [this](sim::PlayerSlot slot, BotView&) { SpectatorChangedTargetBot(slot); });
}

// The pulses are redrawn at once from the verified frame, and the logs of the former racer are
// cleared. The laps and the badge are not touched here: they read _watched when position events
// arrive.
void GameplayUICanvasManager::SpectatorChangedTargetBot(sim::PlayerSlot slot) {
    _watched = slot;
    pulseCellsUI->UpdateBarWithBotStats(GetPlayerBot(SimRunner::DefaultGame()->Verified(), slot));
    speedometer->SpectatorChangedTargetBot(slot);
    healthBarCanvasManager->SpectatorCameraChangedTarget(slot);
    actionLogsUIManager->ForceRemoveAllLogs();
}

void GameplayUICanvasManager::OnLostConnection(DisconnectCause cause) {
    // A disconnection that the client itself asked for needs no offer to reconnect.
    if (reconnectUI && cause != DisconnectCause::DisconnectByClientLogic) reconnectUI->SetActive(true);
}

void GameplayUICanvasManager::OnGameStartedFromReconnection() {
    if (reconnectUI) reconnectUI->SetActive(false);
}

}  // namespace tandor
