#pragma once

#include "client/backend/records/tournament_data.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/ui_screen.h"

namespace tandor {

/// Lets the player give up the tournament run of the selected arena.
class EndTournamentConfirmationPopup : public UIScreen<> {
public:
    Ref<BasicButton> endTournamentButton, continueTournamentButton;

    void EndTournamentTriggered() { EndTournamentTriggeredAsync(); }
    void ShowChooseGameScreen();

protected:
    Task<> Initialize() override;

private:
    Task<> EndTournamentTriggeredAsync();
    void SetButtonsInteractable(bool interactable);

    std::shared_ptr<TournamentData> _currentTournament;
};

void BuildLayout(EndTournamentConfirmationPopup& popup);

}  // namespace tandor
