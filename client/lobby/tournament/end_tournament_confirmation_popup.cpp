/*
 * Ends the selected arena's tournament run after asking whether a race is in progress. Initialize
 * takes the run from the caches, and END RUN asks the backend for the run's active race before it
 * quits. Success leads home; a race in progress or a failed quit turns the buttons back on.
 */
#include "client/lobby/tournament/end_tournament_confirmation_popup.h"

#include "client/app/alert_service.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/backend/race_backend.h"
#include "client/backend/tournament_backend.h"
#include "client/screens/going_home.h"

namespace tandor {

Task<> EndTournamentConfirmationPopup::Initialize() {
    // A quit that went through leaves the buttons disabled, so a reopened popup needs them back.
    SetButtonsInteractable(true);
    const auto caches = ServiceLocator::Get<BackendCaches>();
    _currentTournament = caches->TournamentsData.GetTournamentByArenaId(caches->CurrentSelectedArena);
    return {};
}

Task<> EndTournamentConfirmationPopup::EndTournamentTriggeredAsync() {
    const Ref<EndTournamentConfirmationPopup> self = this;
    const auto races = ServiceLocator::Get<RaceBackend>();
    const auto tournaments = ServiceLocator::Get<TournamentBackend>();
    // A run that has just been ended leaves no arena selected, and so no run here to end: the popup may still open
    // from a lobby that is closing after the first END RUN.
    if (_currentTournament->id.empty()) co_return ShowChooseGameScreen();
    // Off during the requests, so that a second tap cannot start another quit.
    SetButtonsInteractable(false);
    const auto reply = co_await races->GetActiveRace(_currentTournament->id);
    // The popup may be destroyed while the request runs, and its members must not be touched after
    // that.
    if (!self) co_return;

    // Each layer of the reply may be absent, so they are tested from the outside in before the
    // status is read.
    if (reply.Data && reply.Data->data && reply.Data->data->status == RaceData::STATUS_IN_PROGRESS) {
        ServiceLocator::Get<AlertService>()->Show(
            "You have a race in progress. Once it's completed, you can quit the tournament.");
        SetButtonsInteractable(true);
        co_return;
    }
    tournaments->QuitTournament(_currentTournament->id, {*this, &EndTournamentConfirmationPopup::ShowChooseGameScreen},
                                {*this, [this] { SetButtonsInteractable(true); }});
}

void EndTournamentConfirmationPopup::ShowChooseGameScreen() {
    BackToHome();
}

void EndTournamentConfirmationPopup::SetButtonsInteractable(bool interactable) {
    endTournamentButton->SetInteractable(interactable);
    continueTournamentButton->SetInteractable(interactable);
}

}  // namespace tandor
