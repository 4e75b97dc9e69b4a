/*
 * Runs the results popup in two phases. ShowLoadingResults stores the finishing rows and shows the
 * loading section with the continue button disabled. ShowPopupResults then enables the button,
 * waits for the rewards and for the rows' names and masks, and swaps the loading section for the
 * results.
 */
#include "client/race_view/results/race_result_popup_ui.h"

#include <map>

#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/app/utilities/ua_events_helper.h"
#include "client/backend/backend_caches.h"
#include "client/competition_view/tournaments/wins_and_losses_bar.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/race/game_manager.h"
#include "client/race_view/hud/log/action_logs_config.h"
#include "client/race_view/results/race_result_player_item.h"
#include "client/race_view/results/race_result_watch_and_bet.h"
#include "platform/base/log.h"

namespace tandor {
namespace {

// The row is taken by value, so the coroutine owns it across the download. Bots are not looked up,
// and a player without a record keeps the fallback name and mask set here.
Task<FinishPlayerData> WithNameAndMask(FinishPlayerData row) {
    const ActionLogsConfig names;
    const bool isBot = row.runtimePlayer.isBot;
    row.defaultMask = SpriteDatabaseManager::FindTexture(isBot ? "enemy" : "white_mask");
    row.playerName = (isBot               ? names.BotName
                      : row.isLocalPlayer ? names.LocalPlayerName
                                          : names.OpponentPlayerName)
                         .Name;

    const auto players = ServiceLocator::TryGet<PlayersDataManager>();
    const auto record =
        players && !isBot ? players->ContainsPlayerData(row.runtimePlayer.playfabId.value_or("")) : nullptr;
    if (!record) co_return row;

    row.playerName = record->playerHandle;
    // Without a selected mask the handle stays empty, and the row item shows the default mask
    // instead.
    if (record->selectedMask) {
        row.downloadedMask = co_await AvatarDownloadManager::LoadTextureWithReference(record->selectedMask->maskUrl);
    }
    co_return row;
}

}  // namespace

void RaceResultPopupUI::ShowLoadingResults(std::vector<FinishPlayerData> finishPlayerData, const std::string& arenaId) {
    SetActive(true);
    TurnOnOffResultSections(true);
    trackLogo->sprite = SpriteDatabaseManager::FindSpriteInCollection("circle_icon_" + arenaId, "Others");
    _finishPlayerData = std::move(finishPlayerData);

    continueButton->SetInteractable(false);
    title->SetActive(false);
    rewardsCaptionText->SetActive(false);
}

Task<> RaceResultPopupUI::ShowPopupResults(bool didWinRace, int currentWins, int currentLosses, ArenaCatalog arena,
                                           Callback<> closeCallback) {
    Log::Info("ShowPopupResults didWinRace={0} currentWins={1} currentLosses={2} ArenaId={3}", didWinRace, currentWins,
              currentLosses, arena.itemId);
    // Stored before the button is enabled, since the player may press it while the rewards are
    // still loading.
    _closeCallback = std::move(closeCallback);
    title->SetActive(didWinRace);
    continueButton->SetInteractable(true);

    // Only a won multiplayer race can earn rewards; otherwise the panels hide without asking the
    // backend.
    if (const auto game = ServiceLocator::TryGet<GameManager>(); didWinRace && game && game->IsMultiplayer()) {
        co_await ShowRewards();
    } else {
        HideRewards();
    }
    // The rows are built after the rewards settle, so the loading section stays up through the
    // pod's retries too.
    co_await SetPlayers();

    if (IsAlive()) {
        TurnOnOffResultSections(false);
        // Set after the sections are switched on; a free arena hides the standing within them.
        winLossSection->SetActive(!arena.free_to_play);
        tournamentResults->Show(currentWins, currentLosses, arena.GetTournamentRules());
    }
    // Outside the check above, so the match is reported even if the popup is gone by now.
    UAEventsHelper::MatchDone(arena.itemId);
}

// Waits for the pod first and the bets second. The caption appears if either brought something.
Task<> RaceResultPopupUI::ShowRewards() {
    const bool anyPod = co_await vexelPod->StartPoolingServerForRaceRewardPackage();
    if (!IsAlive()) co_return;

    bool betWon = false;
    if (ServiceLocator::Get<BackendCaches>()->LiveEventData) {
        watchAndBet->Show();
        betWon = co_await watchAndBet->Configure();
    } else {
        watchAndBet->Hide();
    }
    rewardsCaptionText->SetActive(betWon || anyPod);
}

void RaceResultPopupUI::HideRewards() {
    rewardsCaptionText->SetActive(false);
    watchAndBet->Hide();
    vexelPod->Hide();
}

Task<> RaceResultPopupUI::SetPlayers() {
    // Sorts the rows by position and keeps ties, which a plain map would drop: positions 2, 1, 2
    // come out as 1, 2, 2.
    std::multimap<int, FinishPlayerData> byPosition;
    for (const FinishPlayerData& row : _finishPlayerData) {
        FinishPlayerData complete = co_await WithNameAndMask(row);
        byPosition.emplace(row.positionInRace, std::move(complete));
    }
    if (!IsAlive()) co_return;

    // Builds the widgets of each new child, which SetUpItem needs.
    const auto build = [](Object& root) { BuildLayout(*root.Add<RaceResultPlayerItem>()); };
    for (auto& [position, row] : byPosition) {
        playerItemsParent->AddChild("Finisher", build)->Get<RaceResultPlayerItem>()->SetUpItem(std::move(row));
    }
}

void RaceResultPopupUI::TurnOnOffResultSections(bool isLoading) {
    for (const Ref<Object>& section : results) section->SetActive(!isLoading);
    loadingResults->SetActive(isLoading);
}

void RaceResultPopupUI::ContinueButtonTriggered() {
    // Hidden first, so the callback runs with the popup already inactive.
    HidePopup();
    ActionExtenstionHelpers::TryInvoke(_closeCallback);
}

}  // namespace tandor
