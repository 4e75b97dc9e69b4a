/*
 * Switches the spectator's views as the menu loads, an event is chosen, a race loads and a race
 * ends. The first controller persists across scenes, subscribes to the services and views and
 * registers itself; a later one finds it and destroys itself. Choosing an event fills the player
 * data before the waiting room opens. After a race it asks for the active live event, again while
 * the phase is still the race, and then shows the post-race view.
 */
#include "client/lobby/spectator/spectate_ui_controller.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/backend/transport/server_response_typed.h"
#include "client/content/racers/drivon_data.h"
#include "client/content/racers/drivon_wrapper.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/lobby/spectator/landing_screen_ui.h"
#include "client/lobby/spectator/post_race_sceen.h"
#include "client/lobby/spectator/pre_race_waiting_room.h"
#include "client/race/game_manager.h"
#include "client/race/race_dispatcher.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race/spectator/spectator_api_call_manager.h"
#include "platform/base/time.h"
#include "simulation/model/events.h"

namespace tandor {
namespace {

std::string ApiUrl() {
    return ServiceLocator::Get<EnvironmentSettingsProvider>()->GetAPIUrl();
}

}  // namespace

void SpectateUIController::OnCreate() {
    // Checked before anything is subscribed, so a surplus copy leaves no handlers behind.
    if (ServiceLocator::TryGet<SpectateUIController>()) {
        // Its views are never made.
        GetObject().SetActive(false);
        return GetObject().Destroy();
    }
    GetObject().MakePersistent();
    _apicallManager = GetObject().Add<SpectatorAPICallManager>();
    _spectateService = ServiceLocator::Get<SpectateService>();
    _spectateService->RaceLoaded.Subscribe(*this, &SpectateUIController::HideLoadingScreen);
    _spectateService->MenuLoaded.Subscribe(*this, &SpectateUIController::SetMenuState);
    landingScreenUI->OnShowPreraceScreen.Subscribe(*this, &SpectateUIController::ShowPreraceRoom);
    PreRaceContainer->ReturnToMainMenu.Subscribe(*this, &SpectateUIController::SetMenuState);
    RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(*this, &SpectateUIController::OnRaceEnded);
    ServiceLocator::Register<SpectateUIController>(*this);
    // The scene that this is made with is the menu that has just loaded.
    SetMenuState();
}

void SpectateUIController::OnDestroy() {
    // The surplus copy must not remove the registration of the one that stays.
    if (ServiceLocator::TryGet<SpectateUIController>().Get() == this) ServiceLocator::Unregister(*this);
}

// Sets all four views whatever was showing, since it is reached at creation, after a menu load and
// from a room timeout.
void SpectateUIController::SetMenuState() {
    landingScreenUI->Show();
    PostRaceSceen->HideUI();
    PreRaceContainer->Hide();
    HideLoadingScreen();
}

void SpectateUIController::HideLoadingScreen() {
    SpectatorRaceLoadingScreen->GetObject().SetActive(false);
}

void SpectateUIController::ShowPreraceRoom(std::shared_ptr<LiveEventData> liveEventData) {
    // Comes before Show, which starts the connection, so that the racers and the map are in place
    // by then. The event must not be null.
    FillParticipants(*liveEventData);
    PreRaceContainer->Show(liveEventData, ServiceLocator::Get<EnvironmentSettingsProvider>()->GetPhotonAppid());
    landingScreenUI->Hide();
}

void SpectateUIController::FillParticipants(const LiveEventData& liveEventData) {
    PlayersDataManager::Players players;
    for (const ParticipantsPreRaceData& participant : liveEventData.participantsPreRaceData) {
        auto player = std::make_shared<PlayerData>();
        player->playerHandle = participant.nickName;
        player->playfabId = participant.playerId;
        player->selectedMask = {.maskName = participant.customData.maskName.value_or(""),
                                .maskUrl = participant.customData.maskUrl.value_or("")};
        // A racer may come without a drivon; nothing is then added to the list or selected.
        if (participant.customData.drivon) {
            const auto racer = std::make_shared<DrivonWrapper>(*participant.customData.drivon);
            player->drivonDataList.push_back(racer);
            player->selectedDrivon = racer;
        }
        // Keyed by player id, so a repeated id keeps the last entry.
        players[participant.playerId] = std::move(player);
    }
    ServiceLocator::Get<PlayersDataManager>()->AddRoomOpponents(std::move(players));

    const auto& participants = liveEventData.participantsPreRaceData;
    // The first participant's arena picks the map for all; with no participants no map is selected
    // here.
    if (!participants.empty()) ServiceLocator::Get<GameManager>()->SelectMap(participants.front().customData.arenaId);
}

void SpectateUIController::OnRaceEnded(const sim::EventRaceEnded&) {
    StartRoutine(AskForThePostRace());
}

Routine SpectateUIController::AskForThePostRace() {
    // Also spaces out the readings, since OnPostRaceLiveEvent starts this routine again while the
    // phase is still the race.
    co_await Delay(RACE_END_WAIT_SECONDS);
    _apicallManager->StartRoutine(
        _apicallManager->GetActiveLiveEvent(ApiUrl(), {*this, &SpectateUIController::OnPostRaceLiveEvent}));
}

void SpectateUIController::OnPostRaceLiveEvent(const HttpResponse& response) {
    if (!response.Succeeded()) {
        return Log::Error("[SpectateUIController]::OnRaceEnded() => {0}", response.error);
    }
    const auto reply = ServerResponseTyped<LiveEventData>::Deserialize(response.body);
    // An error code or missing data gives an empty phase, which falls through to the last line.
    const std::string phase = reply.errorCode == 0 && reply.data ? reply.data->phase : "";
    if (phase == LiveEventData::PHASE_POSTRACE) return PostRaceSceen->ShowUI(reply.data->postraceEndAt);
    if (phase == LiveEventData::PHASE_RACE) {
        StartRoutine(AskForThePostRace());
        return;
    }
    // No post-race end is taken from the reply here, so the view runs for 3 seconds from now by
    // the device's clock and then goes back to the menu.
    PostRaceSceen->ShowUI(Time::Utc().UnixSeconds() + static_cast<std::int64_t>(RACE_END_WAIT_SECONDS));
}

}  // namespace tandor
