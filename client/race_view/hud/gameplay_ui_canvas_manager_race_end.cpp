/*
 * Takes the player from the finish to the results and back to the menu. RaceFinished opens the
 * popup in its loading state, then ManageSubmitResultAPICall submits the result where needed,
 * reads the reward and starts WaitForTournament, which fills the popup. Its continue button loads
 * the menu. The steps share the backend's stored data rather than passing it on, so their order
 * matters.
 */
#include "client/app/audio/audio_manager.h"
#include "client/app/content/menu_loader.h"
#include "client/app/service_locator.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/backend/be_services_manager.h"
#include "client/race/ai/ai_win_rate_controller.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/hud/gameplay_ui_canvas_manager.h"
#include "client/race_view/results/race_result_popup_ui.h"
#include "simulation/model/sim_game.h"

namespace tandor {
namespace {

/// Enough to take any percentage down to 0.
constexpr int WIN_RATE_RESET = -9999;

Ref<BEServicesManager> Backend() {
    return ServiceLocator::Get<BEServicesManager>();
}

// Looked up afresh at each call, because a reading can put another object in the store; a pointer
// kept from before would still show the old record.
std::shared_ptr<TournamentData> StoredTournament() {
    return Backend()->TournamentsData.GetTournamentByArenaId(Backend()->CurrentSelectedArena);
}

/// An arena that the catalogue lacks has the default rules, so that its race can still be left.
ArenaCatalog CurrentArena() {
    const auto arena = Backend()->TryGetArenaCatalog(Backend()->CurrentSelectedArena);
    return arena ? *arena : ArenaCatalog{.itemId = Backend()->CurrentSelectedArena};
}

/// Whether the stored tournament was renewed.
Task<bool> ReadTournament() {
    const std::shared_ptr<TournamentData> before = StoredTournament();
    // Turns the backend's callback into something the coroutine can await. The callback holds its
    // own copy of the source and completes it when the answer comes.
    const CompletionSource<> answered;
    Backend()->GetTournamentById(before->id, Backend()->CurrentSelectedArena,
                                 {Backend(), [answered] { answered.Complete(); }});
    co_await answered.GetTask();
    // Compares pointers, not contents: a reading counts as good when the store now holds another
    // object, even one with equal values.
    co_return StoredTournament() != before;
}

// The rows come in the frame's order, not sorted by place; each carries its place, counted from 1.
// A racer without a player record still gets a row, with a default record.
std::vector<FinishPlayerData> FinishingList(const sim::SimFrame& frame) {
    std::vector<FinishPlayerData> rows;
    for (const sim::Bot& bot : frame.All<sim::Bot>()) {
        const sim::RuntimePlayer* record = frame.GetPlayerData(bot.PlayerId);
        rows.push_back({.positionInRace = bot.PositionInRace + 1,
                        .isLocalPlayer = bot.PlayerId == PlayersRefContainer::MainPlayerRef(),
                        .runtimePlayer = record ? *record : sim::RuntimePlayer()});
    }
    return rows;
}

}  // namespace

// A spectator has no result of its own: it neither submits one nor opens the results, for its own screens follow the
// live event to its end.
void GameplayUICanvasManager::RaceFinished(const sim::EventRaceEnded& event) {
    if (!ServiceLocator::ContainsInstanceOf<BEServicesManager>()) return;
    if (ServiceLocator::ContainsInstanceOf<SpectateService>()) return;

    const sim::SimFrame& frame = event.Game().Verified();
    raceResultPopup->ShowLoadingResults(FinishingList(frame), CurrentArena().itemId);

    const bool won = ServiceLocator::Get<RaceSceneSimulationManager>()->IsLocalPlayerWinner();
    ServiceLocator::Get<AIWinRateController>()->SetCurrentPercentage(won ? frame.Constants().AI_WIN_RATE_PERCENT_PER_WIN
                                                                         : WIN_RATE_RESET);
    // Not awaited, so the event handler returns at once while the popup goes on showing its
    // loading state.
    ManageSubmitResultAPICall(won);
}

Task<> GameplayUICanvasManager::ManageSubmitResultAPICall(bool playerWon) {
    // The relay's referee reports a race between players.
    if (!CurrentArena().IsPVP()) co_await Backend()->SubmitRaceResult(playerWon);
    co_await ReadRaceReward();
    StartRoutine(WaitForTournament(playerWon));
}

Task<> GameplayUICanvasManager::ReadRaceReward() {
    GenericAsyncResponse<RaceData> response;
    // Stops early only at a finished race. After the last try, the reward comes from the latest
    // answer if that succeeded, whatever its status; if it failed, the stored package is cleared,
    // so that no earlier race's reward stays behind.
    for (int tries = 0; tries < maxRetryCount; ++tries) {
        co_await TandorAwaiter::DelayAsync(1);
        response = co_await Backend()->GetRaceById();
        if (response.Success && response.Data.status == RaceData::STATUS_FINISHED) break;
    }
    Backend()->RaceWinRewardPackage = response.Success ? response.Data.rewardPackage : std::nullopt;
}

Routine GameplayUICanvasManager::WaitForTournament(bool playerWon) {
    int failures = 0;
    do {
        // A good reading sets the count back to 0, so two failures, a success and two more
        // failures do not end the wait, but three failures in a row do. The tournament is read at
        // least once, even if the stored one shows no race in progress.
        failures = co_await ReadTournament() ? 0 : failures + 1;
        co_await Delay(DELAY_IN_SECONDS);
    } while (StoredTournament()->raceInProgress && failures < MAX_FAILED_TOURNAMENT_READINGS);

    const std::shared_ptr<TournamentData> tournament = StoredTournament();
    // The popup takes a single number for losses: 2 losses and 1 dnf go in as 3.
    raceResultPopup->ShowPopupResults(playerWon, tournament->wins, tournament->losses + tournament->dnf, CurrentArena(),
                                      {*this, &GameplayUICanvasManager::RaceResultPopupContinueButtonHandler});
}

void GameplayUICanvasManager::RaceResultPopupContinueButtonHandler() {
    // The alpha test may have closed during the race.
    if (!Backend()->IsAlphaAvailable()) Backend()->EndAlphaPreview();
    ServiceLocator::Get<AudioManager>()->PlayMenuMusic();
    ServiceLocator::Get<MenuLoader>()->LoadMenuScene(/*isLoadFromRace=*/true);
}

}  // namespace tandor
