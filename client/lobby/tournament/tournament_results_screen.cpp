/*
 * Shows how the selected arena's run ended and, for a won run, polls for the reward. Initialize
 * reads the run and the arena from the caches, SetLayout picks the won or lost look, and
 * AwaitReward asks the backend again and again until the cached run has a rarity for ShowReward.
 * Hiding the screen or pressing the button stops that polling.
 */
#include "client/lobby/tournament/tournament_results_screen.h"

#include "client/app/databases/vexel_pod_database_settings.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/backend/tournament_backend.h"
#include "client/race/game_manager.h"
#include "client/screens/going_home.h"

namespace tandor {
namespace {

Ref<BackendCaches> Backend() {
    return ServiceLocator::Get<BackendCaches>();
}

std::shared_ptr<TournamentData> SelectedRun() {
    return Backend()->TournamentsData.GetTournamentByArenaId(Backend()->CurrentSelectedArena);
}

/// Empty until the last race is counted and the pod assigned.
std::string RewardRarity(const TournamentData& run) {
    // While a race is in progress, a package that is already present does not count yet.
    return !run.raceInProgress && run.rewardPackage ? run.rewardPackage->supplyPodRarity : "";
}

}  // namespace

void TournamentResultsScreen::OnCreate() {
    UIScreen::OnCreate();
    Log::Info("##6168## TournamentResultsScreen");
}

Task<> TournamentResultsScreen::Initialize() {
    Log::Info("##6168## TournamentResultsScreen.ShowUI");
    try {
        const auto run = SelectedRun();
        const auto arena = Backend()->TryGetArenaCatalog(Backend()->CurrentSelectedArena);
        // Thrown to reach the catch below, which logs it and goes home instead of leaving the
        // screen unfilled.
        if (!arena) throw std::runtime_error("The selected arena is not in the catalogue.");

        const TournamentRuleData rules = arena->GetTournamentRules();
        SetLayout(run->wins == rules.w);
        // The bar counts dnf with the losses: 1 loss and 1 dnf are passed as 2.
        winsAndLossesBar->Show(run->wins, run->losses + run->dnf, rules);
    } catch (const std::exception& error) {
        Log::Error("##6168## TournamentResultsScreen.ShowUI Exception {0}", error.what());
        SwitchToHome();
    }
    return {};
}

void TournamentResultsScreen::SetLayout(bool tournamentWon) {
    winLayout->SetActive(tournamentWon);
    loseLayout->SetActive(!tournamentWon);
    position->SetText(tournamentWon ? "1ST" : "2ND");
    buttonText->SetText(tournamentWon ? "COLLECT" : "GO BACK");

    rewardParentGO->SetActive(tournamentWon);
    rewardLoadingGO->SetActive(true);
    rewardDataParentGO->SetActive(false);
    // Ends a poll left from an earlier layout, so that a lost run has none and a won run has one.
    _awaitReward.Stop();
    if (tournamentWon) _awaitReward = StartRoutine(AwaitReward());

    // The bet panel needs both a multiplayer game and live event data; if one of them is lacking,
    // it is hidden.
    if (!ServiceLocator::Get<GameManager>()->IsMultiplayer() || !Backend()->LiveEventData) return watchAndBet->Hide();
    watchAndBet->Show();
    watchAndBet->Configure();
}

Routine TournamentResultsScreen::AwaitReward() {
    // A failed request may leave the arena's record empty, so the ids are taken once.
    const auto run = SelectedRun();
    while (true) {
        // A new source for each try, since one that is already complete would end the next wait at
        // once.
        const CompletionSource<> answered;
        ServiceLocator::Get<TournamentBackend>()->GetTournamentById(run->id, run->arenaId,
                                                                    {*this, [answered] { answered.Complete(); }});
        co_await answered.GetTask();

        if (GetTournamentByIdCallback()) co_return;
        co_await Delay(SECONDS_BETWEEN_TRIES);
    }
}

bool TournamentResultsScreen::GetTournamentByIdCallback() {
    // The request's callback carries no result, so the run is read again from the caches.
    const std::string rarity = RewardRarity(*SelectedRun());
    if (!rarity.empty()) ShowReward(rarity);
    return !rarity.empty();
}

void TournamentResultsScreen::ShowReward(const std::string& rarity) {
    rewardRarityText->SetLiteralText(ToUpper(rarity));
    rewardRarityText->color = VexelPodDatabaseSettings::GetColorByRarity(rarity);
    rewardRaritySprite->sprite = VexelPodDatabaseSettings::GetPodIconWithGlowByRarity(rarity);
    // Shown after the text, colour and icon are set, so that the loading view gives way to a
    // filled one.
    rewardDataParentGO->SetActive(true);
    rewardLoadingGO->SetActive(false);
}

Task<> TournamentResultsScreen::OnStartHide() {
    Log::Info("##6168## TournamentResultsScreen.HideUI");
    StopAllRoutines();
    return {};
}

void TournamentResultsScreen::ContinueButtonPressed() {
    Log::Info("##6168## TournamentResultsScreen.ContinueButtonPressed");
    StopAllRoutines();
    SwitchToHome();
}

}  // namespace tandor
