#pragma once

#include "client/backend/records/tournament_data.h"
#include "client/competition_view/tournaments/wins_and_losses_bar.h"
#include "client/race_view/results/race_result_watch_and_bet.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Closes a paid tournament run: whether it was won, its wins and losses, and the pod that a win has earned.
class TournamentResultsScreen : public UIScreen<> {
public:
    static constexpr double SECONDS_BETWEEN_TRIES = 1;

    Ref<Object> winLayout, loseLayout;
    Ref<WinsAndLosses_Bar> winsAndLossesBar;
    Ref<Object> rewardParentGO, rewardDataParentGO, rewardLoadingGO;
    Ref<ui::Label> rewardRarityText;
    Ref<ui::Image> rewardRaritySprite;
    Ref<RaceResultWatchAndBet> watchAndBet;
    Ref<ui::Label> position, buttonText;

    void ContinueButtonPressed();

protected:
    void OnCreate() override;
    Task<> Initialize() override;
    Task<> OnStartHide() override;

private:
    void SetLayout(bool tournamentWon);
    /// Asks until the backend has assigned the pod, pausing between answer and question so that a failing backend
    /// is not asked once a frame.
    Routine AwaitReward();
    /// After each answer: shows the pod once it is assigned, and says whether it was.
    bool GetTournamentByIdCallback();
    void ShowReward(const std::string& rarity);

    RoutineHandle _awaitReward;
};

void BuildLayout(TournamentResultsScreen& screen);

}  // namespace tandor
